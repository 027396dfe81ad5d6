/*
 * Writes a cell as it is, or in quotes with each inner quote doubled where it could be misread, so
 * a"b becomes "a""b".
 */
#include "CsvCells.h"

namespace {

bool NeedsQuotes(std::string_view cell, char separator)
{
    // Has to come first, as front() and back() need a character.
    if (cell.empty())
        return false;
    if (cell.front() == ' ' || cell.back() == ' ')
        return true;
    for (const char c : cell)
        if (c == separator || c == '"' || c == '\n' || c == '\r')
            return true;
    return false;
}

}  // namespace

void AppendCell(std::string& line, std::string_view cell, char separator)
{
    if (!NeedsQuotes(cell, separator)) {
        line.append(cell);
        return;
    }
    line += '"';
    for (char c : cell) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}
