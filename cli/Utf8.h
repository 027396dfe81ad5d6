#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The offset of the first byte that does not belong to well-formed UTF-8
// (no overlong forms, no surrogates, nothing above U+10FFFF); nothing when
// the whole text is well-formed.
std::optional<std::size_t> FirstInvalidUtf8Byte(std::string_view text);

// The text for an error line between quotes: control characters and bytes
// of malformed UTF-8 written as \xNN, quotes and backslashes escaped.
std::string Quoted(std::string_view text);
