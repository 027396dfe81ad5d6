#include "NumberText.h"

#include "DecimalDigits.h"
#include "FloatEnvironment.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// A text built in place, in a buffer of the most it can take, so that only
// the finished text becomes a string: a short one then needs no allocation.
class TextBuilder {
public:
    explicit TextBuilder(std::size_t most)
    {
        if (most > sizeof fixed_) {
            spill_.resize(most);
            data_ = spill_.data();
        }
    }
    TextBuilder(const TextBuilder&) = delete;
    TextBuilder& operator=(const TextBuilder&) = delete;

    void Put(char c) { data_[size_++] = c; }
    // The texts put here are a few bytes each, copied inline in two
    // overlapping pieces rather than by a call of the library's copy.
    void Put(std::string_view text)
    {
        const char* from = text.data();
        char* to = data_ + size_;
        const std::size_t n = text.size();
        if (n >= 8 && n <= 16) {
            CopyPiece<8>(to, from);
            CopyPiece<8>(to + n - 8, from + n - 8);
        } else if (n >= 4 && n < 8) {
            CopyPiece<4>(to, from);
            CopyPiece<4>(to + n - 4, from + n - 4);
        } else if (n > 0 && n < 4) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        } else if (n > 16) {
            PutLong(text);
            return;
        }
        size_ += n;
    }
    [[gnu::noinline]] void PutLong(std::string_view text)
    {
        std::memcpy(data_ + size_, text.data(), text.size());
        size_ += text.size();
    }
    void Fill(std::size_t count, char c)
    {
        std::memset(data_ + size_, c, count);
        size_ += count;
    }
    std::size_t Size() const { return size_; }
    // Cuts the text to `size` characters or fills it up to them with `c`.
    void Resize(std::size_t size, char c)
    {
        if (size > size_)
            Fill(size - size_, c);
        size_ = size;
    }
    std::string Text() const { return std::string(data_, size_); }
    void TextInto(std::string& text) const { text.assign(data_, size_); }

private:
    template <std::size_t N>
    static void CopyPiece(char* to, const char* from)
    {
        char piece[N];
        std::memcpy(piece, from, N);
        std::memcpy(to, piece, N);
    }

    char fixed_[96];
    std::string spill_;
    char* data_ = fixed_;
    std::size_t size_ = 0;
};

// The most either format writes: a sign, ten integer digits with nine group
// marks, the decimal mark and 18 decimals, or a scientific form with 18
// digits and an exponent of four digits, with room to spare.
std::size_t MostText(const TNumberSeparators& separators)
{
    return 48 + 9 * separators.GroupMark.size() + separators.DecimalMark.size();
}

// "NAN" and "INF" ("-INF"); nothing else of this program produces them.
// One look at the encoding clears every ordinary number: an exponent field
// below the largest with the integer bit set, or zero (zero and the
// denormals). The rest (infinities, NaNs, and the encodings the processor
// refuses as operands, which compare as NaNs) are told apart as numbers.
bool SpecialText(long double v, std::string& text)
{
    std::uint64_t significand;
    std::uint16_t exponentField;
    std::memcpy(&significand, &v, sizeof significand);
    std::memcpy(&exponentField, reinterpret_cast<const unsigned char*>(&v) + 8, sizeof exponentField);
    const unsigned exponent = exponentField & 0x7FFFu;
    if (exponent != 0x7FFF && (exponent == 0 || (significand >> 63) != 0)) [[likely]]
        return false;
    if (std::isnan(v)) {
        text = "NAN";
        return true;
    }
    if (std::isinf(v)) {
        text = v < 0 ? "-INF" : "INF";
        return true;
    }
    return false;
}

// Appends d1, the other digits after the decimal mark, "E" and the exponent
// E - 1, its magnitude padded with zeros to `width` digits.
void AppendScientific(TextBuilder& text, const DecimalDigits& d, int width, const TNumberSeparators& separators)
{
    const std::string_view digits = d.Text();
    text.Put(digits[0]);
    if (digits.size() > 1) {
        text.Put(separators.DecimalMark);
        text.Put(digits.substr(1));
    }
    text.Put('E');
    const int exponent = d.Exponent - 1;
    if (exponent < 0)
        text.Put('-');
    char magnitude[16];
    const auto written = std::to_chars(magnitude, magnitude + sizeof magnitude, std::abs(exponent));
    const auto length = static_cast<int>(written.ptr - magnitude);
    if (length < width)
        text.Fill(static_cast<std::size_t>(width - length), '0');
    text.Put(std::string_view(magnitude, static_cast<std::size_t>(length)));
}

// Appends the integer digits with the group mark between groups of three.
void AppendGrouped(TextBuilder& text, std::string_view integerDigits, const std::string& groupMark)
{
    if (groupMark.empty()) {
        text.Put(integerDigits);
        return;
    }
    const std::size_t count = integerDigits.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            text.Put(groupMark);
        text.Put(integerDigits[i]);
    }
}

// The first `count` digits, filled up with "0" where the string is shorter.
void AppendFilled(TextBuilder& text, std::string_view digits, std::size_t count)
{
    const std::size_t taken = std::min(count, digits.size());
    text.Put(digits.substr(0, taken));
    text.Fill(count - taken, '0');
}

}  // namespace

std::string FormatGrouped(Extended value, int decimals)
{
    return FormatGrouped(value, decimals, NumberSeparators());
}

std::string FormatGrouped(Extended value, int decimals, const TNumberSeparators& separators)
{
    std::string text;
    FormatGrouped(value, decimals, separators, text);
    return text;
}

void FormatGrouped(Extended value, int decimals, const TNumberSeparators& separators, std::string& into)
{
    const QuietFloatScope quiet;
    const long double v = value.Value();
    if (SpecialText(v, into))
        return;
    const int k = std::clamp(decimals, 0, 18);

    DecimalDigits d;
    if (v != 0.0L) {
        const EighteenDigits all = DecimalSignificand(std::fabs(v));
        d = RoundDigits(all, std::min(all.Exponent + k, 10));
    }
    TextBuilder text(MostText(separators));
    if (d.Count == 0) {
        text.Put('0');
        if (k > 0) {
            text.Put(separators.DecimalMark);
            text.Fill(static_cast<std::size_t>(k), '0');
        }
        text.TextInto(into);
        return;
    }

    if (std::signbit(v))
        text.Put('-');
    const int e = d.Exponent;
    if (e > 10) {
        AppendScientific(text, d, k <= 4 ? k : 0, separators);
        text.TextInto(into);
        return;
    }

    const std::string_view digits = d.Text();
    std::size_t used = 0;  // digits of the string in the integer part
    if (e > 0) {
        char integerDigits[10];
        used = std::min<std::size_t>(static_cast<std::size_t>(e), digits.size());
        std::fill(std::copy_n(digits.begin(), used, integerDigits), integerDigits + e, '0');
        AppendGrouped(text, std::string_view(integerDigits, static_cast<std::size_t>(e)), separators.GroupMark);
    } else {
        text.Put('0');
    }
    if (k > 0) {
        text.Put(separators.DecimalMark);
        const std::size_t before = text.Size();
        if (e < 0)
            text.Fill(static_cast<std::size_t>(std::min(-e, k)), '0');
        text.Put(digits.substr(used));
        text.Resize(before + static_cast<std::size_t>(k), '0');
    }
    text.TextInto(into);
}

std::string FormatGeneral(Extended value)
{
    return FormatGeneral(value, NumberSeparators());
}

std::string FormatGeneral(Extended value, const TNumberSeparators& separators)
{
    std::string text;
    FormatGeneral(value, separators, text);
    return text;
}

void FormatGeneral(Extended value, const TNumberSeparators& separators, std::string& into)
{
    const QuietFloatScope quiet;
    const long double v = value.Value();
    if (SpecialText(v, into))
        return;
    if (v == 0.0L) {
        into.assign(1, '0');
        return;
    }

    const DecimalDigits d = RoundDigits(DecimalSignificand(std::fabs(v)), 15);
    const std::string_view digits = d.Text();
    TextBuilder text(MostText(separators));
    if (std::signbit(v))
        text.Put('-');
    const int e = d.Exponent;
    if (e > 15 || e < -3) {
        AppendScientific(text, d, 0, separators);
    } else if (e <= 0) {
        text.Put('0');
        text.Put(separators.DecimalMark);
        text.Fill(static_cast<std::size_t>(-e), '0');
        text.Put(digits);
    } else {
        AppendFilled(text, digits, static_cast<std::size_t>(e));
        if (digits.size() > static_cast<std::size_t>(e)) {
            text.Put(separators.DecimalMark);
            text.Put(digits.substr(static_cast<std::size_t>(e)));
        }
    }
    text.TextInto(into);
}
