#include "NumberText.h"

#include "ClassicLocale.h"
#include "Exceptions.h"
#include "FloatEnvironment.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the decimal mark, of one or more bytes, stands at `at`; compared
// here rather than by the library's comparison, which costs a call.
bool StartsWithMark(std::string_view text, std::size_t at, const std::string& mark)
{
    const std::size_t size = mark.size();
    if (size == 0 || text.size() - at < size)
        return false;
    for (std::size_t k = 0; k < size; ++k)
        if (text[at + k] != mark[k])
            return false;
    return true;
}

[[noreturn]] void RaiseNotANumber(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// The largest finite value has 4933 integer digits: an integer of fewer
// digits is below it, one of more digits beyond it.
constexpr std::size_t kLargestFiniteDigits = 4933;

// The nearest extended value to a decimal text of the form "<digits>e<exponent>"
// (ties to even; infinity beyond the range, a denormal or 0 below it), read by
// the C library under the "C" locale. Runs under rounding to nearest.
long double NearestValue(const std::string& canonical)
{
    const int savedErrno = errno;
    const long double value = strtold_l(canonical.c_str(), nullptr, ClassicLocale());
    errno = savedErrno;
    return value;
}

// 10^0 to 10^27, each exact in the 64-bit significand (5^27 < 2^64).
constexpr std::array<long double, 28> kExactPowersOfTen = [] {
    std::array<long double, 28> powers{};
    powers[0] = 1.0L;
    for (std::size_t k = 1; k < powers.size(); ++k)
        powers[k] = powers[k - 1] * 10.0L;
    return powers;
}();

// The common short texts, faster than through the C library and as exact:
// up to 19 digits form an exact integer (below 2^64) and 10^|p| is exact for
// |p| <= 27, so one multiplication or division rounds once, to the nearest
// value.
long double ScaledExactly(unsigned long long integer, long long p)
{
    long double value = static_cast<long double>(integer);
    long double power = kExactPowersOfTen[static_cast<std::size_t>(p < 0 ? -p : p)];
    FloatRegisterBarrier(value, power);
    value = p < 0 ? value / power : value * power;
    FloatRegisterBarrier(value);
    return value;
}

}  // namespace

Extended ParseNumber(std::string_view text)
{
    return ParseNumber(text, NumberSeparators());
}

// Reads the text byte by byte; the decimal mark, one character of possibly
// several UTF-8 bytes, is matched as a whole. Only the blank of code 32 counts
// as a space. The text is checked here; its value is D * 10^p, D the integer
// of all mantissa digits and p the exponent less the digits after the mark,
// correctly rounded: by one exact scaling for short texts, by the C library
// from a canonical text "<D>e<p>" for all others.
Extended ParseNumber(std::string_view text, const TNumberSeparators& separators)
{
    const QuietFloatScope quiet;

    const std::size_t end = text.size();
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < end && text[i] == ' ')
            ++i;
    };

    skipSpaces();
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The digits of D are those of the integer part and of the fraction;
    // f counts the latter. Read once: D without its leading zeros, its
    // number of digits and, up to 19 of them, its value.
    std::size_t significant = 0;
    unsigned long long integer = 0;
    auto takeDigits = [&] {
        if (significant == 0)
            while (i < end && text[i] == '0')
                ++i;
        for (; i < end; ++i) {
            const unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
            if (digit > 9)
                break;
            if (significant < 19)
                integer = integer * 10 + digit;
            ++significant;
        }
    };
    const std::size_t integerFrom = i;
    takeDigits();
    const std::size_t integerTo = i;
    std::size_t fractionFrom = i;
    std::size_t fractionTo = i;
    bool taken = integerTo != integerFrom;
    if (StartsWithMark(text, i, separators.DecimalMark)) {
        i += separators.DecimalMark.size();
        taken = true;
        fractionFrom = i;
        takeDigits();
        fractionTo = i;
    }
    if (!taken)
        RaiseNotANumber(text);
    const auto f = static_cast<long long>(fractionTo - fractionFrom);

    // The exponent stops taking digits once it reaches 500; a digit left
    // over then makes the text fail below.
    long long x = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        for (; i < end && IsDigit(text[i]) && x < 500; ++i)
            x = x * 10 + (text[i] - '0');
        if (negativeExponent)
            x = -x;
    }

    skipSpaces();
    if (i != end)
        RaiseNotANumber(text);

    auto forEachDigit = [&](auto&& take) {
        for (std::size_t k = integerFrom; k < integerTo; ++k)
            take(text[k]);
        for (std::size_t k = fractionFrom; k < fractionTo; ++k)
            take(text[k]);
    };

    // A divisor of 10^5120 or more gives 0 at once.
    const long long p = x - f;
    long double v = 0.0L;
    if (significant <= 19 && p >= -27 && p <= 27) {
        if (significant != 0)
            v = ScaledExactly(integer, p);
    } else {
        std::string digits;
        digits.reserve(significant);
        forEachDigit([&](char c) {
            if (!digits.empty() || c != '0')
                digits += c;
        });
        // D itself beyond the largest finite value is not a number, whatever
        // the scale: the digits are taken as one number before they are scaled.
        if (digits.size() > kLargestFiniteDigits || (digits.size() == kLargestFiniteDigits && std::isinf(NearestValue(digits))))
            RaiseNotANumber(text);
        if (!digits.empty() && p > -5120) {
            v = NearestValue(digits + 'e' + std::to_string(p));
            if (std::isinf(v))
                RaiseNotANumber(text);
        }
    }
    return negative ? -v : v;
}
