#include "FloatEnvironment.h"

#include "Exceptions.h"

#include <cstdint>

void RaiseFault(int flags)
{
    ResetArithmetic();
    if (flags & FE_INVALID)
        throw EInvalidOp();
    if (flags & FE_DIVBYZERO)
        throw EZeroDivide();
    throw EOverflow();
}

void SetQuietExtendedModes()
{
    // x87 control word: bits 0-5 mask the six exceptions, bits 8-9 select the
    // precision (11 = 64-bit significand), bits 10-11 the rounding (00 = nearest).
    std::uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    control = static_cast<std::uint16_t>((control & ~0x0F3F) | 0x033F);
    asm volatile("fldcw %0" : : "m"(control));

    // SSE: every exception masked, rounding to nearest, denormals kept.
    std::uint32_t mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    mxcsr = (mxcsr & 0x3F) | 0x1F80;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
}

void ResetArithmetic()
{
    SetQuietExtendedModes();
    std::feclearexcept(FE_ALL_EXCEPT);
}

QuietFloatScope::QuietFloatScope()
{
    std::fegetenv(&saved_);
    SetQuietExtendedModes();
    std::feclearexcept(FE_ALL_EXCEPT);
}

QuietFloatScope::~QuietFloatScope()
{
    std::fesetenv(&saved_);
    std::feclearexcept(FE_ALL_EXCEPT);
}
