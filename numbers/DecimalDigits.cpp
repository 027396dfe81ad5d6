#include "DecimalDigits.h"

#include "ClassicLocale.h"
#include "FloatEnvironment.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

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

}  // namespace

EighteenDigits DecimalSignificand(long double magnitude)
{
    // The C library writes the exact decimal expansion of the value rounded
    // once to 18 significant digits, ties to even (the caller runs this under
    // rounding to nearest), as "d.ddddddddddddddddde[+-]x", carry included.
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

DecimalDigits RoundDigits(const EighteenDigits& digits, int keep)
{
    DecimalDigits result;
    result.Exponent = digits.Exponent;
    if (keep < 0)
        return result;

    std::string text = std::to_string(digits.Significand);
    if (keep < static_cast<int>(text.size())) {
        const bool roundUp = text[static_cast<std::size_t>(keep)] >= '5';
        text.resize(static_cast<std::size_t>(keep));
        if (roundUp) {
            int i = keep - 1;
            while (i >= 0 && text[static_cast<std::size_t>(i)] == '9') {
                text[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i < 0) {
                text.assign(1, '1');
                ++result.Exponent;
            } else {
                ++text[static_cast<std::size_t>(i)];
            }
        }
    }
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    result.Digits = text;
    return result;
}
