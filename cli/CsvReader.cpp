#include "CsvReader.h"

#include "ExitCodes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

CsvReader::CsvReader(int fd, std::string source, char separator, std::FILE* flushBeforeWaiting, std::size_t readBytes)
    : fd_(fd), source_(std::move(source)), separator_(separator), flushBeforeWaiting_(flushBeforeWaiting), readBytes_(readBytes),
      buffer_(readBytes)
{
    for (const char c : {separator, '\n', '\r', '"'})
        endsRun_[static_cast<unsigned char>(c)] = true;
}

// The bytes of the record being read go to the front of the buffer (the
// buffer grows when they fill it), and one read appends after them.
bool CsvReader::Fill()
{
    if (atEnd_)
        return false;
    const std::size_t kept = end_ - recordStart_;
    if (kept != 0 && recordStart_ != 0)
        std::memmove(buffer_.data(), buffer_.data() + recordStart_, kept);
    position_ -= recordStart_;
    recordStart_ = 0;
    end_ = kept;
    if (buffer_.size() - end_ < readBytes_)
        buffer_.resize(std::max(2 * buffer_.size(), end_ + readBytes_));
    if (flushBeforeWaiting_ != nullptr)
        std::fflush(flushBeforeWaiting_);
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data() + end_, readBytes_);
        if (got > 0) {
            end_ += static_cast<std::size_t>(got);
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
    // The cast keeps the byte 0xFF apart from -1 and lets bytes above 0x7F compare equal to those
    // of the byte order mark.
    return static_cast<unsigned char>(buffer_[position_]);
}

void CsvReader::Fail(std::size_t column, const std::string& what) const
{
    throw EdgeError(ExitInput, source_ + ", row " + std::to_string(row_) + ", column " + std::to_string(column) + ": " + what);
}

// A byte order mark, as spreadsheets write before UTF-8.
void CsvReader::SkipByteOrderMark()
{
    static const unsigned char bom[] = {0xEF, 0xBB, 0xBF};
    std::size_t matched = 0;
    for (; matched < 3; ++matched) {
        recordStart_ = position_;
        if (Peek() != bom[matched])
            break;
        Take();
    }
    if (matched != 0 && matched != 3)
        throw EdgeError(ExitInput, source_ + ", row 1, column 1: not valid UTF-8 (a broken byte order mark)");
}

bool CsvReader::Next(std::vector<std::string>& cells)
{
    if (!NextViews(views_))
        return false;
    cells.resize(views_.size());
    for (std::size_t i = 0; i < views_.size(); ++i)
        cells[i].assign(views_[i]);
    return true;
}

bool CsvReader::NextViews(std::vector<std::string_view>& cells)
{
    if (!started_) {
        started_ = true;
        SkipByteOrderMark();
    }

    for (;;) {
        recordStart_ = position_;
        if (Peek() == -1)
            return false;
        ++row_;
        unsigned char seen = 0;
        if (SplitPlainRecord(seen)) {
            // An empty line is a row of the table but holds no record.
            if (spans_.size() == 1 && spans_[0].Size == 0)
                continue;
            asciiRecord_ = seen < 0x80;
            plainRecord_ = true;
            MakeViews(cells);
            return true;
        }
        spans_.clear();
        quoted_.clear();
        std::size_t bytes = 0;
        bool quoted = false;  // a quoted cell, or a quote inside a cell
        for (;;) {
            const std::size_t column = spans_.size() + 1;
            int c = Peek();
            if (c == '"') {
                quoted = true;
                Take();
                const std::size_t from = quoted_.size();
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
                    quoted_ += static_cast<char>(c);
                    seen |= static_cast<unsigned char>(c);
                    if (++bytes > MaxRecordBytes)
                        Fail(column, TooLong());
                }
                spans_.push_back({true, from, quoted_.size() - from});
                c = Peek();
                if (c != separator_ && c != '\n' && c != '\r' && c != -1)
                    Fail(column, "text after the closing quote of a quoted cell");
            } else {
                // The cell's bytes within the buffer are taken at once, up to
                // a quote inside the cell, which is the cell's too.
                const std::size_t from = position_ - recordStart_;
                while (c != separator_ && c != '\n' && c != '\r' && c != -1) {
                    const char* const start = buffer_.data() + position_;
                    const char* const stop = buffer_.data() + end_;
                    const char* p = start;
                    while (p != stop && !endsRun_[static_cast<unsigned char>(*p)])
                        seen |= static_cast<unsigned char>(*p++);
                    auto taken = static_cast<std::size_t>(p - start);
                    if (p != stop && *p == '"') {
                        quoted = true;
                        ++taken;
                    }
                    bytes += taken;
                    if (bytes > MaxRecordBytes)
                        Fail(column, TooLong());
                    position_ += taken;
                    c = Peek();
                }
                spans_.push_back({false, from, position_ - recordStart_ - from});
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
        // An empty line is a row of the table but holds no record.
        if (spans_.size() == 1 && bytes == 0 && !quoted)
            continue;
        asciiRecord_ = seen < 0x80;
        plainRecord_ = !quoted;
        MakeViews(cells);
        return true;
    }
}

// The common record at once: one the buffer holds up to its line end, with
// no quote and no more than MaxRecordBytes, its cells split at the
// separators in one pass over its bytes. Anything else (and a CR at the end
// of what was read, which may be followed by an LF not yet read) is left as
// it is to the reading byte by byte above, which gives the same record or
// the error.
bool CsvReader::SplitPlainRecord(unsigned char& seen)
{
    const char* const record = buffer_.data() + recordStart_;
    const char* const stop = buffer_.data() + end_;
    const char* p = record;
    const char* cell = p;
    unsigned char bytes = 0;
    spans_.clear();
    for (;; ++p) {
        if (p == stop)
            return false;
        const auto c = static_cast<unsigned char>(*p);
        if (!endsRun_[c]) {
            bytes |= c;
            continue;
        }
        if (c == '"')
            return false;
        spans_.push_back({false, static_cast<std::size_t>(cell - record), static_cast<std::size_t>(p - cell)});
        if (c == static_cast<unsigned char>(separator_)) {
            cell = p + 1;
            continue;
        }
        if (static_cast<std::size_t>(p - record) > MaxRecordBytes)
            return false;
        if (c == '\r' && ++p != stop && *p == '\n')
            ++p;
        else if (c == '\r' && p == stop)
            return false;
        else if (c == '\n')
            ++p;
        break;
    }
    seen = bytes;
    position_ = static_cast<std::size_t>(p - buffer_.data());
    return true;
}

void CsvReader::MakeViews(std::vector<std::string_view>& cells) const
{
    cells.resize(spans_.size());
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        const Span& span = spans_[i];
        cells[i] = span.Quoted ? std::string_view(quoted_.data() + span.Offset, span.Size)
                               : std::string_view(buffer_.data() + recordStart_ + span.Offset, span.Size);
    }
}

std::string CsvReader::TooLong()
{
    return "the row is longer than " + std::to_string(MaxRecordBytes) + " bytes";
}
