#pragma once

#include "ExitCodes.h"
#include "FreshSolve.h"
#include "RowSource.h"

#include <cstdio>
#include <string>

// Where the links of a table come from and how its cells are separated.
struct TableSource {
    int Fd = 0;
    std::string Name;  // for error messages, e.g. "links.csv" or "standard input"
    char Separator = ',';
    std::size_t ReadBytes = 1 << 16;  // the most one read from Fd takes
};

// How the output table is written.
struct TableOutput {
    std::FILE* Out = nullptr;
    char Separator = ',';
    bool Values = false;  // a column with the exact value of each result
};

// Between two messages of one link in the messages column: a vertical bar
// between blanks, which no message of the program contains.
inline constexpr const char* kMessageSeparator = " | ";

// Solves one link per row of a CSV table and writes the table with the
// results and the messages added, row by row: the header is checked before
// anything is written, and each row is checked whole before its line is
// written, so the output is always the header and whole rows. `defaults`
// holds the quantities given as options, for the columns the header lacks.
// A column "find" names the quantity sought in each row; where it is empty,
// or there is no such column, `mode` holds. Gives ExitSolved or
// ExitLinkFailed; an EdgeError ends the table early.
ExitCode SolveTable(const TableSource& source, TSolveMode mode, const LinkTexts& defaults, const TableOutput& output);

// The same, written to `out` with the source's separator, without values.
ExitCode SolveTable(const TableSource& source, TSolveMode mode, const LinkTexts& defaults, std::FILE* out);

// The same for rows from any source; `rows` gives the header first.
ExitCode SolveRows(RowSource& rows, TSolveMode mode, const LinkTexts& defaults, const TableOutput& output);
