#include "FloatEnvironment.h"

#include "Exceptions.h"

#include <cstdint>

constinit thread_local bool FaultTestsDeferred = false;

void RaiseFault(int flags)
{
    ResetArithmetic();
    if (flags & FE_INVALID)
        throw EInvalidOp();
    if (flags & FE_DIVBYZERO)
        throw EZeroDivide();
    throw EOverflow();
}

namespace {

// SSE: every exception masked, rounding to nearest, denormals kept; the flags
// (bits 0-5) as they were.
std::uint32_t QuietMxcsr(std::uint32_t mxcsr)
{
    return (mxcsr & kAllFlagBits) | 0x1F80;
}

}  // namespace

void SetQuietExtendedModes()
{
    std::uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    control = QuietControlWord(control);
    asm volatile("fldcw %0" : : "m"(control));

    std::uint32_t mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    mxcsr = QuietMxcsr(mxcsr);
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
}

void ResetArithmetic()
{
    SetQuietExtendedModes();
    std::feclearexcept(FE_ALL_EXCEPT);
}
