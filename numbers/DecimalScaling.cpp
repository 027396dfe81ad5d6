#include "DecimalScaling.h"

#include <array>
#include <cstddef>

namespace {

// 10^0 to 10^27 are exact in the 64-bit significand (5^27 < 2^64); each is
// formed from the one before by an exact multiplication. The rest are the
// nearest extended values.
constexpr std::array<long double, 32> kSmallPowers = [] {
    std::array<long double, 32> powers{};
    powers[0] = 1.0L;
    for (int k = 1; k <= 27; ++k)
        powers[k] = powers[k - 1] * 10.0L;
    powers[28] = 1e28L;
    powers[29] = 1e29L;
    powers[30] = 1e30L;
    powers[31] = 1e31L;
    return powers;
}();

static_assert(kSmallPowers[27] == 1e27L);

// 10^(32 * 2^i).
constexpr std::array<long double, 8> kLargePowers = {
    1e32L, 1e64L, 1e128L, 1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L,
};

}  // namespace

long double ScaleByPowerOfTen(long double v, long long p)
{
    const bool divide = p < 0;
    unsigned long long m = divide ? 0ULL - static_cast<unsigned long long>(p) : static_cast<unsigned long long>(p);

    auto apply = [&](long double factor) {
        v = divide ? v / factor : v * factor;
    };

    apply(kSmallPowers[m & 31]);
    m >>= 5;
    // From 10^8192 on, four steps of 10^4096 already take any non-zero
    // finite value beyond the range (to infinity, or to 0 when dividing).
    if (m >= 256) {
        for (int i = 0; i < 4; ++i)
            apply(kLargePowers[7]);
        m &= 255;
    }
    for (std::size_t i = 0; m != 0; ++i, m >>= 1)
        if (m & 1)
            apply(kLargePowers[i]);
    return v;
}
