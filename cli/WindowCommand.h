#pragma once

#include "ExitCodes.h"

#include "numbers/FieldPort.h"

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The unit conversion and Fresnel zone windows from the command line:
// `spojomer-solve convert ...` and `spojomer-solve fresnel ...`. Each run is
// one press of the window's button on a window as the program starts, with
// the given texts typed into its fields; the results are the texts it writes.

// A field of the window as the command line names it: an option and a
// column for an input, a result line and a column for a result.
struct CommandField {
    const char* Field;
    std::string_view Name;
    std::string_view Unit;         // empty for none
    std::string_view InitialText;  // the field's text when the program starts
    std::string_view Meaning;      // for --help
};

// One button of the window: the fields it reads and writes, the latter in
// the order written, and its calculation.
struct WindowCalculation {
    std::vector<CommandField> Reads;
    std::vector<CommandField> Writes;
    std::function<void(TFieldPort&)> Run;
};

struct WindowCommand {
    std::string_view Name;  // "convert" or "fresnel"
    // The calculation is the one whose inputs are given; every input belongs
    // to one calculation.
    std::vector<WindowCalculation> Calculations;
    // An option without a value that chooses a calculation by itself (--erp).
    std::string_view Switch;
    std::size_t SwitchChooses = 0;
    std::string_view Summary;  // for --help: what the command does
};

const WindowCommand& ConvertCommand();
const WindowCommand& FresnelCommand();
// The command of that name; nullptr when there is none.
const WindowCommand* FindWindowCommand(std::string_view name);

// What one press of the button writes, and the messages it brings up: the
// information box's, then the error box's when a failure ended it.
struct WindowRun {
    std::map<std::string, std::string> Written;  // by field
    std::map<std::string, long double> Values;   // the numbers behind the texts, by field
    std::vector<std::string> Messages;
    bool Failed() const { return Written.empty() || !Messages.empty(); }
};
WindowRun RunCalculation(const WindowCalculation& calculation, const std::map<std::string, std::string>& typed);

// The rest of the command line after the command's name (argv[2] on).
// Writes to standard output; an EdgeError ends the run.
ExitCode RunWindowCommand(const WindowCommand& command, int argc, const char* const* argv);

// The text of `spojomer-solve NAME --help`.
std::string WindowCommandHelp(const WindowCommand& command);
