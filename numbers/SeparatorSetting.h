#pragma once

#include <optional>
#include <string>

// A separator setting as the C library gives it (a text in the locale's
// codeset) under the one-character rule: the character in UTF-8, the empty
// text for an empty setting, nothing when the setting cannot be read or is
// longer than one character.
std::optional<std::string> SeparatorFromSetting(const char* setting, const char* codeset);
