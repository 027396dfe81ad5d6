#pragma once

#include <array>
#include <string>
#include <string_view>

// Appends one cell to a CSV line, quoted when it holds the separator, a
// quote, a line break, or blanks at either end.
void AppendCell(std::string& line, std::string_view cell, char separator);

// The same for the many cells of a table, with the bytes that need quotes
// looked up in a table made once for the separator.
class CellWriter {
public:
    explicit CellWriter(char separator);

    void Append(std::string& line, std::string_view cell) const
    {
        if (NeedsQuotes(cell))
            AppendQuoted(line, cell);
        else
            line.append(cell);
    }

private:
    bool NeedsQuotes(std::string_view cell) const
    {
        if (cell.empty())
            return false;
        if (cell.front() == ' ' || cell.back() == ' ')
            return true;
        for (const char c : cell)
            if (quoting_[static_cast<unsigned char>(c)])
                return true;
        return false;
    }
    static void AppendQuoted(std::string& line, std::string_view cell);

    std::array<bool, 256> quoting_{};
};
