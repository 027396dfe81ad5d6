#include "DecimalDigits.h"

#include "DecimalScaling.h"

#include <cmath>

EighteenDigits DecimalSignificand(long double magnitude)
{
    // First guess from the binary exponent: magnitude lies in [2^(e2-1), 2^e2).
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    int e = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398119521L)) + 1;

    constexpr long double kLow = 1e17L;
    constexpr long double kHigh = 1e18L;
    long double s = 0.0L;
    // The guess is off by one at most; the bound only guards against a loop.
    for (int attempt = 0; attempt < 8; ++attempt) {
        s = std::nearbyint(ScaleByPowerOfTen(magnitude, 18LL - e));
        if (s < kLow)
            --e;
        else if (s > kHigh)
            ++e;
        else
            break;
    }
    if (s >= kHigh)
        return {100000000000000000ULL, e + 1};
    return {static_cast<unsigned long long>(s), e};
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
