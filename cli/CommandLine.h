#pragma once

#include "FreshSolve.h"

#include <optional>
#include <string>

// What the command line asks for.
struct Settings {
    bool Help = false;
    bool Version = false;
    bool Json = false;
    std::optional<std::string> CsvPath;  // "-" for standard input
    TSolveMode Mode = DefaultMode;
    LinkTexts Given;  // quantities given as options
    std::optional<std::string> DecimalMark;
    std::optional<std::string> GroupMark;
    std::optional<std::string> FieldSeparator;
};

// Reads the arguments; an EdgeError with ExitUsage names the faulty one.
Settings ParseCommandLine(int argc, const char* const* argv);

// The text of --help.
std::string HelpText();
