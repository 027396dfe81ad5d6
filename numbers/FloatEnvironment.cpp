#include "FloatEnvironment.h"

#include "Exceptions.h"

#include <cstdint>

thread_local bool FaultTestsDeferred = false;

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

// x87 control word: bits 0-5 mask the six exceptions, bits 8-9 select the
// precision (11 = 64-bit significand), bits 10-11 the rounding (00 = nearest).
std::uint16_t QuietControlWord(std::uint16_t control)
{
    return static_cast<std::uint16_t>((control & ~0x0F3F) | 0x033F);
}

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

// Only the x87 unit matters here: the conversions compute in it alone (the
// SSE unit's rounding and flags are the caller's, untouched), and reading
// its status word is the one test at the end.
QuietFloatScope::QuietFloatScope()
{
    asm volatile("fnstcw %0" : "=m"(savedControl_) : : "memory");
    const std::uint16_t control = QuietControlWord(savedControl_);
    if (control != savedControl_) {
        changed_ = true;
        asm volatile("fldcw %0" : : "m"(control) : "memory");
    }
}

QuietFloatScope::~QuietFloatScope()
{
    if (changed_)
        asm volatile("fldcw %0" : : "m"(savedControl_) : "memory");
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    if ((status & kFlagsWorthClearing) != 0)
        asm volatile("fnclex" : : : "memory");
}
