#include "CsvCells.h"

#include <array>

namespace {

// The bytes that make a cell need quotes: the separator, a quote and the line
// breaks, one lookup a byte. The table of the separator last asked for is kept.
const std::array<bool, 256>& QuotingBytes(char separator)
{
    thread_local std::array<bool, 256> bytes = {};
    thread_local int tableSeparator = -1;
    const auto key = static_cast<unsigned char>(separator);
    if (tableSeparator != key) {
        bytes.fill(false);
        for (const char c : {separator, '"', '\n', '\r'})
            bytes[static_cast<unsigned char>(c)] = true;
        tableSeparator = key;
    }
    return bytes;
}

bool NeedsQuotes(std::string_view cell, char separator)
{
    if (cell.empty())
        return false;
    if (cell.front() == ' ' || cell.back() == ' ')
        return true;
    const std::array<bool, 256>& quoting = QuotingBytes(separator);
    for (const char c : cell)
        if (quoting[static_cast<unsigned char>(c)])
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
