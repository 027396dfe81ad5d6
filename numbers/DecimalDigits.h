#pragma once

#include <cstddef>
#include <string_view>

// The decimal digits of a value as both display formats build them.
struct DecimalDigits {
    char Digits[20] = {};   // d1 d2 ..., d1 not zero, no trailing zero
    std::size_t Count = 0;  // 0: the value counts as zero
    int Exponent = 0;       // E with 10^(E-1) <= value < 10^E, after rounding

    std::string_view Text() const { return {Digits, Count}; }
};

// The 18 significant digits of a finite magnitude > 0, s = d1...d18 with
// 10^17 <= s < 10^18, and its decimal exponent E: the exact decimal expansion
// of the value rounded once to 18 digits, ties to even; a rounding up to
// 10^18 gives 10^17 and E + 1. Runs under the caller's rounding, which must
// be to nearest (the formats run it inside a QuietFloatScope).
struct EighteenDigits {
    unsigned long long Significand = 0;
    int Exponent = 0;
};
EighteenDigits DecimalSignificand(long double magnitude);

// Keeps `keep` digits of the 18, rounding half up at that position with the
// carry to the left, and drops trailing zeros. Below 0 digits, the value
// counts as zero; 18 or more keep all of them.
DecimalDigits RoundDigits(const EighteenDigits& digits, int keep);
