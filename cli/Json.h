#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces of spojomer-solve's JSON output.

// A JSON string, with the characters JSON requires escaped.
std::string JsonString(std::string_view text);

// A result: {"text": ..., "value": ..., "unit": ...}, the value the shortest
// decimal that reads back as the same extended number, whatever the locale.
std::string JsonResult(std::string_view text, long double value, std::string_view unit);

// A list of strings: ["...", "..."].
std::string JsonStrings(const std::vector<std::string>& texts);
