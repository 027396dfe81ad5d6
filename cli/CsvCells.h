#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Appends one cell to a CSV line, quoted when it holds the separator, a
// quote, a line break, or blanks at either end.
void AppendCell(std::string& line, std::string_view cell, char separator);

// A CSV line built cell by cell, quoted by the rules of AppendCell, for the
// many lines of a table: the buffer is kept from line to line, and a cell is
// copied and checked for what needs quotes eight bytes at a time, inline,
// where a string's append would call the library's copy for each cell.
class CsvLine {
public:
    explicit CsvLine(char separator);

    void Clear() { size_ = 0; }
    std::string_view Text() const { return {buffer_.data(), size_}; }

    // The cell and the separator after it.
    void Cell(std::string_view cell)
    {
        Append(cell);
        Put(separator_);
    }
    // The same for a cell known to hold no quote, line break or separator:
    // quoted only for a blank at either end.
    void PlainCell(std::string_view cell)
    {
        if (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '))
            Append(cell);
        else
            Put(cell);
        Put(separator_);
    }
    // The cell, quoted where needed.
    void Append(std::string_view cell)
    {
        const std::size_t n = cell.size();
        if (n == 0)
            return;
        Reserve(n);
        if (Copy<true>(cell, buffer_.data() + size_) == 0 && cell.front() != ' ' && cell.back() != ' ') [[likely]]
            size_ += n;
        else
            AppendChecked(cell);
    }
    // Text as it is.
    void Put(std::string_view text)
    {
        Reserve(text.size());
        Copy<false>(text, buffer_.data() + size_);
        size_ += text.size();
    }
    void Put(char c)
    {
        Reserve(1);
        buffer_[size_++] = c;
    }

private:
    static constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    static constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

    void Reserve(std::size_t more)
    {
        if (buffer_.size() - size_ < more) [[unlikely]]
            Grow(more);
    }
    void Grow(std::size_t more);

    // Nonzero when one of the eight bytes is below a blank, a quote or the
    // separator: one of them may need quotes, which AppendChecked finds out.
    std::uint64_t Suspect(std::uint64_t x) const
    {
        auto anyZero = [](std::uint64_t y) { return (y - kOnes) & ~y; };
        return ((x - kOnes * ' ') & ~x) | anyZero(x ^ (kOnes * '"')) | anyZero(x ^ separatorLanes_);
    }
    static std::uint64_t Load(const char* p, std::size_t size)
    {
        std::uint64_t x = 0;
        std::memcpy(&x, p, size);
        return x;
    }
    static void Store(char* p, std::uint64_t x, std::size_t size) { std::memcpy(p, &x, size); }

    // Copies the bytes to `to` and gives Suspect of them (when `check`, else 0): texts of eight
    // bytes or more as words, the last one overlapping the one before,
    // shorter ones as two overlapping halves or single bytes (the lanes of
    // the test they leave empty filled with letters).
    template <bool check>
    std::uint64_t Copy(std::string_view text, char* to) const
    {
        auto suspect = [this](std::uint64_t x) { return check ? Suspect(x) : 0; };
        const char* from = text.data();
        const std::size_t n = text.size();
        std::uint64_t seen = 0;
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8) {
                const std::uint64_t x = Load(from + i, 8);
                seen |= suspect(x);
                Store(to + i, x, 8);
            }
            const std::uint64_t x = Load(from + n - 8, 8);
            seen |= suspect(x);
            Store(to + n - 8, x, 8);
        } else if (n >= 4) {
            const std::uint64_t low = Load(from, 4);
            const std::uint64_t high = Load(from + n - 4, 4);
            seen = suspect(low | high << 32);
            Store(to, low, 4);
            Store(to + n - 4, high, 4);
        } else if (n > 0) {
            const std::uint64_t first = static_cast<unsigned char>(from[0]);
            const std::uint64_t middle = static_cast<unsigned char>(from[n / 2]);
            const std::uint64_t last = static_cast<unsigned char>(from[n - 1]);
            seen = suspect(first | middle << 8 | last << 16 | 0x6161616161000000ULL);
            to[0] = static_cast<char>(first);
            to[n / 2] = static_cast<char>(middle);
            to[n - 1] = static_cast<char>(last);
        }
        return seen & kHighs;
    }
    void AppendChecked(std::string_view cell);
    void AppendQuoted(std::string_view cell);

    char separator_;
    std::uint64_t separatorLanes_;
    std::array<bool, 256> quoting_{};
    std::vector<char> buffer_ = std::vector<char>(256);
    std::size_t size_ = 0;
};
