#pragma once

#include <stdexcept>
#include <string>

// The exit codes of spojomer-solve, as its manual page lists them.
enum ExitCode : int {
    ExitSolved = 0,      // every link solved without a message
    ExitLinkFailed = 1,  // some link brought up a message or wrote nothing; the output is complete
    ExitUsage = 2,       // the command line is not valid; nothing was written
    ExitInput = 3,       // the input cannot be read as a table of links; reading stopped there
    ExitOutput = 4,      // the output could not be written
};

// A failure at the program's edge that ends the run: its one-line message
// (without the program's name) and the exit code.
class EdgeError : public std::runtime_error {
public:
    EdgeError(ExitCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
    ExitCode Code() const { return code_; }

private:
    ExitCode code_;
};
