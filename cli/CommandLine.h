#pragma once

#include "FreshSolve.h"

#include <optional>
#include <string>

// A quantity given as a range of values, one link per value: FROM, FROM +
// STEP, ... as far as TO, the texts as given.
struct SweepSetting {
    std::size_t Quantity = 0;  // index into Quantities()
    std::string From, To, Step;
    int Argument = 0;  // where it was given, for messages
};

// What the command line asks for.
struct Settings {
    bool Help = false;
    bool Version = false;
    bool Json = false;
    bool Values = false;                 // the results' exact values as well
    std::optional<std::string> CsvPath;  // "-" for standard input
    std::optional<SweepSetting> Sweep;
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
