#include "CsvCells.h"

#include <cstdint>
#include <cstring>

namespace {

bool NeedsQuotesByTable(std::string_view cell, const std::array<bool, 256>& quoting)
{
    if (cell.empty())
        return false;
    if (cell.front() == ' ' || cell.back() == ' ')
        return true;
    for (const char c : cell)
        if (quoting[static_cast<unsigned char>(c)])
            return true;
    return false;
}

void AppendQuotedTo(std::string& line, std::string_view cell)
{
    line += '"';
    for (char c : cell) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

std::array<bool, 256> QuotingBytes(char separator)
{
    std::array<bool, 256> quoting{};
    for (const char c : {separator, '"', '\n', '\r'})
        quoting[static_cast<unsigned char>(c)] = true;
    return quoting;
}

}  // namespace

CsvLine::CsvLine(char separator)
    : separator_(separator), separatorLanes_(kOnes * static_cast<unsigned char>(separator)), quoting_(QuotingBytes(separator))
{}

void CsvLine::Grow(std::size_t more)
{
    buffer_.resize(2 * (size_ + more));
}

// The cell, copied already, is either taken as it is or quoted.
void CsvLine::AppendChecked(std::string_view cell)
{
    if (!NeedsQuotesByTable(cell, quoting_)) {
        size_ += cell.size();
        return;
    }
    AppendQuoted(cell);
}

void CsvLine::AppendQuoted(std::string_view cell)
{
    std::size_t quotes = 0;
    for (const char c : cell)
        quotes += c == '"' ? 1 : 0;
    Reserve(cell.size() + quotes + 2);
    buffer_[size_++] = '"';
    for (const char c : cell) {
        if (c == '"')
            buffer_[size_++] = '"';
        buffer_[size_++] = c;
    }
    buffer_[size_++] = '"';
}

void AppendCell(std::string& line, std::string_view cell, char separator)
{
    if (NeedsQuotesByTable(cell, QuotingBytes(separator)))
        AppendQuotedTo(line, cell);
    else
        line.append(cell);
}
