#include "CsvCells.h"

CellWriter::CellWriter(char separator)
{
    for (const char c : {separator, '"', '\n', '\r'})
        quoting_[static_cast<unsigned char>(c)] = true;
}

void CellWriter::AppendQuoted(std::string& line, std::string_view cell)
{
    line += '"';
    for (char c : cell) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

void AppendCell(std::string& line, std::string_view cell, char separator)
{
    CellWriter(separator).Append(line, cell);
}
