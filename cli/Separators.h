#pragma once

#include <optional>
#include <string>

// The separators given as options.
struct SeparatorOptions {
    std::optional<std::string> DecimalMark;
    std::optional<std::string> GroupMark;
    std::optional<std::string> FieldSeparator;
};

// Puts the marks given as options into the process's separators and gives
// the CSV field separator; an EdgeError with ExitUsage for a mark that does
// not fit.
char ApplySeparators(const SeparatorOptions& settings);
