#include "DecimalDigits.h"

#include "ClassicLocale.h"
#include "FloatEnvironment.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// The same number in the canonical encoding. The processor reads a
// pseudo-denormal (exponent field 0 with the integer bit set) as the equal
// normal number, but the C library's formatting would drop its integer bit;
// an addition of zero, which the barrier keeps from being folded away, gives
// the canonical encoding and leaves every other positive value as it is.
long double Canonical(long double magnitude)
{
    FloatBarrier(magnitude);
    magnitude += 0.0L;
    FloatBarrier(magnitude);
    return magnitude;
}

// The C library writes the exact decimal expansion of the value rounded once
// to 18 significant digits, ties to even (the caller runs this under rounding
// to nearest), as "d.ddddddddddddddddde[+-]x", carry included.
EighteenDigits DigitsFromLibrary(long double magnitude)
{
    char text[48];
    const int savedErrno = errno;
    {
        const ClassicLocaleScope classic;
        std::snprintf(text, sizeof text, "%.17Le", Canonical(magnitude));
    }
    errno = savedErrno;

    EighteenDigits digits;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.Significand = digits.Significand * 10 + static_cast<unsigned>(*p - '0');
    digits.Exponent = std::atoi(p + 1) + 1;
    return digits;
}

// 10^0 to 10^19, each below 2^64.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k)
        powers[k] = powers[k - 1] * 10;
    return powers;
}();

// v / 10^n and whether the remainder reaches half of 10^n, for n from 0
// to 19: one function for each n, whose constant divisor the compiler turns
// into a multiplication, where a division by a variable takes tens of cycles.
struct RoundedQuotient {
    std::uint64_t Value;
    bool RoundUp;
};
template <std::size_t N>
RoundedQuotient DividedByPowerOfTen(std::uint64_t v)
{
    constexpr std::uint64_t unit = kPowersOfTen[N];
    return {v / unit, v % unit >= unit / 2};
}
template <std::size_t... N>
constexpr auto Dividers(std::index_sequence<N...>)
{
    return std::array<RoundedQuotient (*)(std::uint64_t), sizeof...(N)>{&DividedByPowerOfTen<N>...};
}
constexpr auto kDividers = Dividers(std::make_index_sequence<kPowersOfTen.size()>());

constexpr std::uint64_t kLow = 100000000000000000ULL;    // 10^17
constexpr std::uint64_t kHigh = 1000000000000000000ULL;  // 10^18

// 5^0 to 5^27, each below 2^63.
constexpr std::array<std::uint64_t, 28> kPowersOfFive = [] {
    std::array<std::uint64_t, 28> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k)
        powers[k] = powers[k - 1] * 5;
    return powers;
}();

// The same digits, for the magnitudes that the program's quantities have
// (10^-9 <= v < 10^18), in integer arithmetic several times faster than
// through the C library: v = m * 2^b with a 64-bit m, and v * 10^k =
// m * 5^k * 2^(b+k) with m * 5^k below 2^127 for k <= 27, so the product is
// exact and a shift with the bits shifted out gives the rounding. False
// outside that range.
bool DigitsByExactScaling(long double magnitude, EighteenDigits& digits)
{
    if (!(magnitude >= 1e-9L && magnitude < 1e18L))
        return false;
    // The encoding itself: a 64-bit significand with its integer bit and a
    // 15-bit exponent with bias 16383, so magnitude = m * 2^(exponent - 16383 - 63).
    std::uint64_t m = 0;
    std::uint16_t exponentField = 0;
    std::memcpy(&m, &magnitude, sizeof m);
    std::memcpy(&exponentField, reinterpret_cast<const unsigned char*>(&magnitude) + sizeof m, sizeof exponentField);
    if ((m >> 63) == 0)
        return false;
    const int binaryExponent = (exponentField & 0x7FFF) - 16383 + 1;  // magnitude = (m / 2^64) * 2^binaryExponent
    const int b = binaryExponent - 64;

    // The guess of E is right or one too small: floor((binaryExponent - 1) *
    // log10(2)) + 1, with log10(2) as 78913 / 2^18, exact enough for the
    // exponents of this range.
    int e = (((binaryExponent - 1) * 78913) >> 18) + 1;
    for (int attempt = 0; attempt < 2; ++attempt, ++e) {
        const int k = 18 - e;
        if (k < 0 || k > 27)
            return false;
        const unsigned __int128 product = static_cast<unsigned __int128>(m) * kPowersOfFive[static_cast<std::size_t>(k)];
        const int shift = b + k;  // v * 10^k = product * 2^shift, here below 2^64
        unsigned __int128 integer = 0;
        bool above = false;  // the part shifted out: above a half
        bool half = false;   // exactly a half
        if (shift >= 0) {
            integer = product << shift;
        } else if (shift > -127) {
            integer = product >> -shift;
            // The bits shifted out, moved to the top: a half is the top bit alone.
            const unsigned __int128 rest = product << (128 + shift);
            const unsigned __int128 halfway = static_cast<unsigned __int128>(1) << 127;
            above = rest > halfway;
            half = rest == halfway;
        }
        if (integer >= kHigh)
            continue;  // E is one more
        if (integer < kLow)
            return false;  // cannot happen with the guess; leave it to the library
        if (above || (half && (integer & 1) != 0))
            ++integer;
        if (integer == kHigh)
            digits = {kLow, e + 1};
        else
            digits = {static_cast<std::uint64_t>(integer), e};
        return true;
    }
    return false;
}

// The eight decimal digits of v < 10^8, leading zeros included, as the
// values 0 to 9 in the eight bytes of the result, the first digit in the
// lowest byte (first in memory). The two halves of four digits, then the
// four pairs, then the eight digits are split at once in the lanes of one
// word: a lane's quotient by 100 (below 10^4) is (lane * 10486) >> 20, by 10
// (below 100) (lane * 103) >> 10, both exact in those ranges, and no lane's
// product reaches into the next.
std::uint64_t EightDigits(std::uint64_t v)
{
    const std::uint64_t halves = v / 10000 | (v % 10000) << 32;
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007FULL;
    const std::uint64_t pairs = hundreds | (halves - hundreds * 100) << 16;
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
    return tens | (pairs - tens * 10) << 8;
}

constexpr std::uint64_t kAsciiZeros = 0x3030303030303030ULL;

// The digits of 0 < kept < 10^16 without the leading and trailing zeros.
void WriteDigits(std::uint64_t kept, DecimalDigits& result)
{
    const std::uint64_t first = EightDigits(kept / 100000000);
    const std::uint64_t second = EightDigits(kept % 100000000);
    const int leading = first != 0 ? __builtin_ctzll(first) / 8 : 8 + __builtin_ctzll(second) / 8;
    const int trailing = second != 0 ? __builtin_clzll(second) / 8 : 8 + __builtin_clzll(first) / 8;
    // The trailing zeros become the zero bytes after the digits.
    std::uint64_t firstText = first + kAsciiZeros;
    std::uint64_t secondText = second + kAsciiZeros;
    if (trailing >= 8) {
        secondText = 0;
        firstText &= ~0ULL >> (8 * (trailing - 8));
    } else {
        secondText &= ~0ULL >> (8 * trailing);
    }
    char text[32] = {};
    std::memcpy(text, &firstText, 8);
    std::memcpy(text + 8, &secondText, 8);
    std::memcpy(result.Digits, text + leading, 16);
    result.Count = static_cast<std::size_t>(16 - leading - trailing);
}

}  // namespace

EighteenDigits DecimalSignificand(long double magnitude)
{
    EighteenDigits digits;
    if (DigitsByExactScaling(magnitude, digits))
        return digits;
    return DigitsFromLibrary(magnitude);
}

DecimalDigits RoundDigits(const EighteenDigits& digits, int keep)
{
    DecimalDigits result;
    result.Exponent = digits.Exponent;
    if (keep < 0)
        return result;

    // Whole numbers, without a digit string: the significand has `size`
    // digits (18, fewer only where a test gives a smaller one), and keeping
    // `keep` of them is a division by 10^(size - keep), rounding half up on
    // the remainder.
    unsigned long long kept = digits.Significand;
    int size = 18;
    if (kept < kLow) {
        size = 1;
        while (kept >= kPowersOfTen[static_cast<std::size_t>(size)])
            ++size;
    }
    if (keep < size) {
        const RoundedQuotient quotient = kDividers[static_cast<std::size_t>(size - keep)](kept);
        kept = quotient.Value;
        if (quotient.RoundUp && ++kept == kPowersOfTen[static_cast<std::size_t>(keep)]) {
            kept = 1;  // the carry ran out of d1
            ++result.Exponent;
        }
    }
    if (kept == 0)
        return result;
    if (kept < 10000000000000000ULL) {  // 10^16: all that the formats keep
        WriteDigits(kept, result);
        return result;
    }
    while (kept % 10 == 0)
        kept /= 10;

    // Two digits at a time.
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    // Written backwards to the middle of the buffer, so that a copy of the
    // whole size of Digits from the first digit on stays inside it: a copy of
    // a constant size, which needs no call.
    constexpr std::size_t kDigitsSize = sizeof result.Digits;
    char text[2 * kDigitsSize] = {};
    char* const end = text + kDigitsSize;
    char* begin = end;
    for (; kept >= 100; kept /= 100) {
        begin -= 2;
        std::memcpy(begin, kPairs + static_cast<std::size_t>(kept % 100) * 2, 2);
    }
    if (kept >= 10) {
        begin -= 2;
        std::memcpy(begin, kPairs + kept * 2, 2);
    } else {
        *--begin = static_cast<char>('0' + kept);
    }
    result.Count = static_cast<std::size_t>(end - begin);
    std::memcpy(result.Digits, begin, kDigitsSize);
    return result;
}
