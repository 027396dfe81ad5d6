#include "CsvReader.h"

#include "ExitCodes.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

CsvReader::CsvReader(int fd, std::string source, char separator, std::FILE* flushBeforeWaiting, std::size_t readBytes)
    : fd_(fd), source_(std::move(source)), separator_(separator), flushBeforeWaiting_(flushBeforeWaiting), buffer_(readBytes)
{
    for (const char c : {separator, '\n', '\r'})
        endsCell_[static_cast<unsigned char>(c)] = true;
}

bool CsvReader::Fill()
{
    if (atEnd_)
        return false;
    if (flushBeforeWaiting_ != nullptr)
        std::fflush(flushBeforeWaiting_);
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            position_ = 0;
            end_ = static_cast<std::size_t>(got);
            return true;
        }
        if (got == 0) {
            atEnd_ = true;
            return false;
        }
        if (errno != EINTR)
            throw EdgeError(ExitInput, "cannot read " + source_ + ": " + std::strerror(errno));
    }
}

int CsvReader::Peek()
{
    if (position_ == end_ && !Fill())
        return -1;
    return static_cast<unsigned char>(buffer_[position_]);
}

void CsvReader::Fail(std::size_t column, const std::string& what) const
{
    throw EdgeError(ExitInput, source_ + ", row " + std::to_string(row_) + ", column " + std::to_string(column) + ": " + what);
}

bool CsvReader::Next(std::vector<std::string>& cells)
{
    if (!started_) {
        started_ = true;
        // A byte order mark, as spreadsheets write before UTF-8.
        static const unsigned char bom[] = {0xEF, 0xBB, 0xBF};
        std::size_t matched = 0;
        while (matched < 3 && Peek() == bom[matched]) {
            Take();
            ++matched;
        }
        if (matched != 0 && matched != 3)
            throw EdgeError(ExitInput, source_ + ", row 1, column 1: not valid UTF-8 (a broken byte order mark)");
    }

    for (;;) {
        if (Peek() == -1)
            return false;
        ++row_;
        unsigned char seen = 0;
        std::size_t count = 0;
        std::size_t bytes = 0;
        bool quoted = false;
        for (;;) {
            // The cells' strings are kept from row to row, so that a long
            // table reuses their memory.
            if (count == cells.size())
                cells.emplace_back();
            std::string& cell = cells[count++];
            cell.clear();
            const std::size_t column = count;
            int c = Peek();
            if (c == '"') {
                quoted = true;
                Take();
                for (;;) {
                    c = Peek();
                    if (c == -1)
                        Fail(column, "a quoted cell is not closed at the end of the input");
                    Take();
                    if (c == '"') {
                        if (Peek() != '"')
                            break;
                        Take();
                    }
                    cell += static_cast<char>(c);
                    seen |= static_cast<unsigned char>(c);
                    if (++bytes > MaxRecordBytes)
                        Fail(column, TooLong());
                }
                c = Peek();
                if (c != separator_ && c != '\n' && c != '\r' && c != -1)
                    Fail(column, "text after the closing quote of a quoted cell");
            } else {
                // The cell's bytes within the buffer are taken at once.
                while (c != separator_ && c != '\n' && c != '\r' && c != -1) {
                    const char* const start = buffer_.data() + position_;
                    const char* const stop = buffer_.data() + end_;
                    const char* p = start;
                    while (p != stop && !endsCell_[static_cast<unsigned char>(*p)])
                        seen |= static_cast<unsigned char>(*p++);
                    const auto taken = static_cast<std::size_t>(p - start);
                    bytes += taken;
                    if (bytes > MaxRecordBytes)
                        Fail(column, TooLong());
                    cell.append(start, taken);
                    position_ += taken;
                    c = Peek();
                }
            }
            if (c == separator_) {
                Take();
                ++bytes;
                continue;
            }
            if (c == '\r') {
                Take();
                if (Peek() == '\n')
                    Take();
            } else if (c == '\n') {
                Take();
            }
            break;
        }
        cells.resize(count);
        bytesSeen_ = seen;
        // An empty line is a row of the table but holds no record.
        if (count == 1 && bytes == 0 && !quoted)
            continue;
        return true;
    }
}

std::string CsvReader::TooLong()
{
    return "the row is longer than " + std::to_string(MaxRecordBytes) + " bytes";
}
