#pragma once

#include "RowSource.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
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

    // The row of the record last returned.
    std::size_t Row() const override { return row_; }
    const std::string& Source() const override { return source_; }
    bool AsciiRecord() const override { return bytesSeen_ < 0x80; }

private:
    int Peek();  // the next byte, or -1 at the end
    void Take() { ++position_; }
    bool Fill();
    [[noreturn]] void Fail(std::size_t column, const std::string& what) const;
    static std::string TooLong();

    int fd_;
    std::string source_;
    char separator_;
    std::array<bool, 256> endsCell_{};  // the separator and the line breaks
    std::FILE* flushBeforeWaiting_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool started_ = false;
    std::size_t row_ = 0;
    unsigned char bytesSeen_ = 0;  // the bytes of the record, or-ed together
};
