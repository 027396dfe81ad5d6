#pragma once
// Pieces of the command line's own messages, worded alike wherever they are refused.

#include "ExitCodes.h"

#include <cstddef>
#include <string>
#include <string_view>

// Where on the command line something was found: "(argument 3)".
inline std::string Where(int index)
{
    return "(argument " + std::to_string(index) + ")";
}

// A faulty command line: exit status 2 with the message.
[[noreturn]] inline void Refuse(const std::string& message)
{
    throw EdgeError(ExitUsage, message);
}

inline std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// "1 cell", "3 cells".
inline std::string Count(std::size_t n, const std::string& thing)
{
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}
