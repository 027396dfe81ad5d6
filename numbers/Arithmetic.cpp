#include "Arithmetic.h"

#include "FloatEnvironment.h"

#include <cmath>
#include <cstdint>

namespace {

// log10(2) * log2(x) (common) or ln(2) * log2(x) (natural) as one x87 fyl2x,
// faulting at that operation: 0 divides by zero, a negative x is invalid.
long double CheckedLogarithm(long double x, bool common)
{
    const bool tested = !FaultTestsDeferred;
    if (tested)
        ClearFlagsIfRaised(kFaultFlags);
    FloatBarrier(x);
    long double r;
    if (common)
        asm volatile("fldlg2\n\tfldt %1\n\tfyl2x" : "=t"(r) : "m"(x) : "st(1)", "memory");
    else
        asm volatile("fldln2\n\tfldt %1\n\tfyl2x" : "=t"(r) : "m"(x) : "st(1)", "memory");
    FloatBarrier(r);
    if (tested)
        CheckFaults();
    return r;
}

long double NaturalLogarithm(long double x)
{
    return CheckedLogarithm(x, false);
}

// 2^y: the nearest whole number w of y and the fraction y - w (at most 1/2
// in magnitude, exact); f2xm1 gives 2^fraction - 1, and fscale applies 2^w.
// Overflow faults here; underflow gives a denormal number or 0.
long double PowerOfTwo(long double y)
{
    const bool tested = !FaultTestsDeferred;
    if (tested)
        ClearFlagsIfRaised(kFaultFlags);
    FloatBarrier(y);
    long double whole;
    asm volatile("frndint" : "=t"(whole) : "0"(y) : "memory");
    long double fraction = y - whole;
    long double r;
    asm volatile("f2xm1" : "=t"(r) : "0"(fraction) : "memory");
    r = r + 1.0L;
    asm volatile("fscale" : "=t"(r) : "0"(r), "u"(whole) : "memory");
    FloatBarrier(r);
    if (tested)
        CheckFaults();
    return r;
}

long double Log2OfE()
{
    long double r;
    asm("fldl2e" : "=t"(r));
    return r;
}

bool IsWhole(long double x)
{
    return std::nearbyint(x) == x;
}

}  // namespace

Extended CommonLog(Extended x)
{
    return CheckedLogarithm(x.Value(), true);
}

Extended PowerOf(Extended base, Extended exponent)
{
    if (exponent == 0.0L)
        return 1.0L;
    if (base == 0.0L && exponent > 0.0L)
        return 0.0L;

    const long double e = exponent.Value();
    if (IsWhole(e) && std::fabs(e) <= 2147483647.0L) {
        const auto n = static_cast<std::int32_t>(e);
        auto bits = static_cast<std::uint32_t>(n < 0 ? -static_cast<std::int64_t>(n) : n);
        Extended r = 1.0L;
        Extended s = base;
        while (bits != 0) {
            if (bits & 1u)
                r = r * s;
            bits >>= 1;
            if (bits != 0)
                s = s * s;
        }
        return n < 0 ? Extended(1.0L) / r : r;
    }

    const Extended t = exponent * Extended(NaturalLogarithm(base.Value()));
    const Extended y = t * Extended(Log2OfE());
    return PowerOfTwo(y.Value());
}

Extended SquareRoot(Extended x)
{
    long double v = x.Value();
    const bool tested = !FaultTestsDeferred;
    if (tested)
        ClearFlagsIfRaised(kFaultFlags);
    FloatBarrier(v);
    long double r;
    asm volatile("fsqrt" : "=t"(r) : "0"(v) : "memory");
    FloatBarrier(r);
    if (tested)
        CheckFaults();
    return r;
}
