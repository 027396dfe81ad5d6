#pragma once

// An exact reference for the conversions between decimal texts and extended
// numbers, of its own and independent of the C library: numbers of the form
// m * 2^a * 10^b with an unbounded integer m, compared exactly. Plain C++, so
// that the fuzz targets can use it as well as the tests.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class BigUnsigned {
public:
    explicit BigUnsigned(unsigned __int128 value = 0)
    {
        for (; value != 0; value >>= 64)
            limbs_.push_back(static_cast<std::uint64_t>(value));
    }

    // The integer of a string of decimal digits.
    static BigUnsigned FromDigits(const std::string& digits)
    {
        BigUnsigned result;
        for (char digit : digits)
            result.MultiplyAdd(10, static_cast<std::uint64_t>(digit - '0'));
        return result;
    }

    void MultiplyAdd(std::uint64_t factor, std::uint64_t addend)
    {
        unsigned __int128 carry = addend;
        for (std::uint64_t& limb : limbs_) {
            const unsigned __int128 product = static_cast<unsigned __int128>(limb) * factor + carry;
            limb = static_cast<std::uint64_t>(product);
            carry = product >> 64;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint64_t>(carry));
    }

    // 5^27 is the largest power of five below 2^63.
    void MultiplyByPowerOfFive(long long exponent)
    {
        constexpr std::uint64_t kFiveTo27 = 7450580596923828125ULL;
        for (; exponent >= 27; exponent -= 27)
            MultiplyAdd(kFiveTo27, 0);
        std::uint64_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= 5;
        MultiplyAdd(rest, 0);
    }

    // 10^n = 5^n * 2^n.
    void MultiplyByPowerOfTen(long long exponent)
    {
        if (limbs_.empty() || exponent <= 0)
            return;
        MultiplyByPowerOfFive(exponent);
        ShiftLeft(exponent);
    }

    void ShiftLeft(long long bits)
    {
        if (limbs_.empty() || bits <= 0)
            return;
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 64), 0u);
        const unsigned shift = static_cast<unsigned>(bits % 64);
        if (shift == 0)
            return;
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs_) {
            const std::uint64_t next = limb >> (64 - shift);
            limb = (limb << shift) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }

    // The decimal digits, without leading zeros ("0" for zero).
    std::string ToDigits() const
    {
        constexpr std::uint64_t kChunk = 10000000000000000000ULL;  // 10^19
        std::vector<std::uint64_t> rest = limbs_;
        std::string digits;
        while (!rest.empty()) {
            unsigned __int128 remainder = 0;
            for (std::size_t i = rest.size(); i-- > 0;) {
                const unsigned __int128 current = (remainder << 64) | rest[i];
                rest[i] = static_cast<std::uint64_t>(current / kChunk);
                remainder = current % kChunk;
            }
            while (!rest.empty() && rest.back() == 0)
                rest.pop_back();
            std::string chunk = std::to_string(static_cast<std::uint64_t>(remainder));
            if (!rest.empty())
                chunk.insert(0, 19 - chunk.size(), '0');
            digits.insert(0, chunk);
        }
        return digits.empty() ? "0" : digits;
    }

    friend int Compare(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

private:
    std::vector<std::uint64_t> limbs_;  // least significant first, no leading zero limb
};

// Mantissa * 2^Twos * 10^Tens, exactly.
struct ExactNumber {
    BigUnsigned Mantissa;
    long long Twos = 0;
    long long Tens = 0;
};

// -1, 0 or 1 as x is below, equal to or above y.
inline int Compare(ExactNumber x, ExactNumber y)
{
    const long long twos = std::min(x.Twos, y.Twos);
    const long long tens = std::min(x.Tens, y.Tens);
    x.Mantissa.ShiftLeft(x.Twos - twos);
    x.Mantissa.MultiplyByPowerOfTen(x.Tens - tens);
    y.Mantissa.ShiftLeft(y.Twos - twos);
    y.Mantissa.MultiplyByPowerOfTen(y.Tens - tens);
    return Compare(x.Mantissa, y.Mantissa);
}

// A finite extended magnitude >= 0 as significand * 2^exponent, read from its
// bits as the processor reads them (a pseudo-denormal counts as normal).
struct BinaryParts {
    std::uint64_t Significand = 0;
    long long Exponent = 0;
};

inline BinaryParts PartsOf(long double magnitude)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &magnitude, 10);
    BinaryParts parts;
    std::memcpy(&parts.Significand, bytes, 8);
    const int field = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    parts.Exponent = (field == 0 ? 1 : field) - 16383 - 63;
    return parts;
}

// The point halfway between two neighbouring magnitudes a and b.
inline ExactNumber Halfway(BinaryParts a, BinaryParts b)
{
    const long long low = std::min(a.Exponent, b.Exponent);
    const unsigned __int128 sum = (static_cast<unsigned __int128>(a.Significand) << (a.Exponent - low)) +
                                  (static_cast<unsigned __int128>(b.Significand) << (b.Exponent - low));
    return {BigUnsigned(sum), low - 1, 0};
}

// Where the magnitudes that round to the finite v >= 0 begin and end; each end
// belongs to v when v's significand is even (ties to even). Beyond the largest
// finite value lies the next power of two, where rounding reaches infinity.
struct RoundingInterval {
    ExactNumber Low;  // unused for v = 0, whose interval reaches down to 0
    ExactNumber High;
    bool EndsIncluded = false;
};

inline RoundingInterval IntervalOf(long double v)
{
    const BinaryParts parts = PartsOf(v);
    RoundingInterval interval;
    if (v == LDBL_MAX)  // halfway to 2^64 * 2^e
        interval.High = {BigUnsigned((static_cast<unsigned __int128>(parts.Significand) << 1) + 1), parts.Exponent - 1, 0};
    else
        interval.High = Halfway(parts, PartsOf(std::nextafter(v, HUGE_VALL)));
    if (v != 0.0L)
        interval.Low = Halfway(PartsOf(std::nextafter(v, 0.0L)), parts);
    interval.EndsIncluded = (parts.Significand & 1) == 0;
    return interval;
}

// Whether v >= 0 is the nearest extended value to x, ties to even.
inline bool IsNearest(long double v, const ExactNumber& x)
{
    const RoundingInterval interval = IntervalOf(v);
    const int high = Compare(x, interval.High);
    if (high > 0 || (high == 0 && !interval.EndsIncluded))
        return false;
    if (v == 0.0L)
        return true;
    const int low = Compare(x, interval.Low);
    return low > 0 || (low == 0 && interval.EndsIncluded);
}

// Whether x rounds beyond the largest finite value (to infinity).
inline bool RoundsBeyondLargest(const ExactNumber& x)
{
    const RoundingInterval interval = IntervalOf(LDBL_MAX);
    const int high = Compare(x, interval.High);
    return high > 0 || (high == 0 && !interval.EndsIncluded);
}

// The decimal number of a digit string and a power of ten.
inline ExactNumber Decimal(const std::string& digits, long long powerOfTen)
{
    return {BigUnsigned::FromDigits(digits), 0, powerOfTen};
}

// Whether s (10^17 <= s < 10^18) and e are the 18 significant digits and the
// decimal exponent of the magnitude v > 0: the exact expansion rounded once to
// 18 digits, ties to even, with 10^(e-1) <= v < 10^e before a rounding up to
// 10^18, which gives 10^17 and e + 1.
inline bool AreEighteenDigits(long double v, std::uint64_t s, int e)
{
    if (s < 100000000000000000ULL || s >= 1000000000000000000ULL)
        return false;
    const BinaryParts parts = PartsOf(v);
    const ExactNumber x{BigUnsigned(parts.Significand), parts.Exponent, 0};
    const bool even = s % 2 == 0;
    // Halfway to the next 18-digit number above, and to the one below.
    const ExactNumber high{BigUnsigned(2 * static_cast<unsigned __int128>(s) + 1), -1, e - 18};
    const int above = Compare(x, high);
    if (above > 0 || (above == 0 && !even))
        return false;
    const ExactNumber low = s == 100000000000000000ULL
                                ? ExactNumber{BigUnsigned(2 * static_cast<unsigned __int128>(1000000000000000000ULL) - 1), -1, e - 19}
                                : ExactNumber{BigUnsigned(2 * static_cast<unsigned __int128>(s) - 1), -1, e - 18};
    const int below = Compare(x, low);
    return below > 0 || (below == 0 && (s == 100000000000000000ULL || even));
}
