#include "CsvCells.h"

void AppendCell(std::string& line, std::string_view cell, char separator)
{
    const bool quote = cell.find_first_of(std::string{separator, '"', '\n', '\r'}) != std::string_view::npos ||
                       (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
    if (!quote) {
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
