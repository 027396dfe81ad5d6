#pragma once

#include "ExitCodes.h"
#include "FreshSolve.h"

#include <cstdio>
#include <string>

// Where the links of a table come from and how its cells are separated.
struct TableSource {
    int Fd = 0;
    std::string Name;  // for error messages, e.g. "links.csv" or "standard input"
    char Separator = ',';
    std::size_t ReadBytes = 1 << 16;  // the most one read from Fd takes
};

// Solves one link per row of a CSV table and writes the table with the
// results and the messages added, row by row: the header is checked before
// anything is written, and each row is checked whole before its line is
// written, so the output is always the header and whole rows. `defaults`
// holds the quantities given as options, for the columns the header lacks.
// Gives ExitSolved or ExitLinkFailed; an EdgeError ends the table early.
ExitCode SolveTable(const TableSource& source, TSolveMode mode, const LinkTexts& defaults, std::FILE* out);
