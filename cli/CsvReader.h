#pragma once

#include "RowSource.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Reads a CSV table record by record from a file descriptor, holding no more
// than one record and one read buffer: quoted cells ("" for a quote inside,
// separators and line breaks allowed), lines ending in LF, CRLF or CR, a
// UTF-8 byte order mark at the start skipped. A record longer than
// MaxRecordBytes, a quoted cell that is not closed, text after a closing
// quote and a failed read are EdgeErrors with ExitInput, naming the row and
// the column. Rows are counted as a spreadsheet does: the first record is
// row 1, an empty line is a row too.
class CsvReader final : public RowSource {
public:
    static constexpr std::size_t MaxRecordBytes = 1 << 20;

    static constexpr std::size_t ReadBytes = 1 << 16;

    // `source` names the input in error messages. `flushBeforeWaiting`, when
    // given, is flushed before every read from the input, so that what has
    // been written goes out before the reader may have to wait. `readBytes`
    // is the most one read takes.
    CsvReader(int fd, std::string source, char separator, std::FILE* flushBeforeWaiting = nullptr, std::size_t readBytes = ReadBytes);

    // The next non-empty record into `cells`; false at the end of the input.
    bool Next(std::vector<std::string>& cells) override;
    // The same as views of the reader's own bytes.
    bool NextViews(std::vector<std::string_view>& cells) override;

    // The row of the record last returned.
    std::size_t Row() const override { return row_; }
    const std::string& Source() const override { return source_; }
    bool AsciiRecord() const override { return asciiRecord_; }
    bool PlainRecord() const override { return plainRecord_; }

private:
    int Peek();  // the next byte, or -1 at the end
    void Take() { ++position_; }
    bool Fill();  // reads on, keeping the record being read
    void SkipByteOrderMark();
    bool SplitPlainRecord(unsigned char& seen);
    void MakeViews(std::vector<std::string_view>& cells) const;
    [[noreturn]] void Fail(std::size_t column, const std::string& what) const;
    static std::string TooLong();

    int fd_;
    std::string source_;
    char separator_;
    std::array<bool, 256> endsRun_{};  // the separator, the line breaks and the quote
    std::FILE* flushBeforeWaiting_;
    std::size_t readBytes_;
    // The record being read is kept whole from recordStart_ on, its unquoted
    // cells where they are; quoted cells, without their quotes, in quoted_.
    std::vector<char> buffer_;
    std::size_t recordStart_ = 0;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    struct Span {
        bool Quoted;
        std::size_t Offset;  // from recordStart_, or in quoted_
        std::size_t Size;
    };
    std::vector<Span> spans_;
    std::string quoted_;
    std::vector<std::string_view> views_;  // for Next
    bool atEnd_ = false;
    bool started_ = false;
    std::size_t row_ = 0;
    bool asciiRecord_ = false;
    bool plainRecord_ = false;  // no quoted cell, no quote inside a cell
};
