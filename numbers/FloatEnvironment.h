#pragma once

// The processor's floating-point state as the number core uses it: the
// fault flags tested after each operation, the barriers that pin an
// operation between the clearing and the testing of those flags, and the
// quiet state that the conversions between texts and numbers run in.

#include <cfenv>
#include <cstdint>

// The exceptions that end a calculation; underflow, denormal operands and
// inexact results are silent.
inline constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The six exception flags (the five of <cfenv> and the denormal operand)
// share their bit positions, 0 to 5, in the x87 status word, in the SSE
// control register and in the FE_* constants.
inline constexpr std::uint32_t kAllFlagBits = 0x3F;
static_assert((FE_ALL_EXCEPT & ~kAllFlagBits) == 0 && FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08);

// Makes the compiler treat the value as read and rewritten in memory right
// here: an operation on it can neither be folded at compile time, nor moved
// before an earlier flag clearing, nor past a later flag test.
[[gnu::always_inline]] inline void FloatBarrier(long double& value)
{
    asm volatile("" : "+m"(value) : : "memory");
}

[[gnu::always_inline]] inline void FloatBarrier(long double& a, long double& b)
{
    asm volatile("" : "+m"(a), "+m"(b) : : "memory");
}

// The same for values the x87 unit holds in its registers, st(0) and st(1):
// they stay there, where the barrier above stores and reloads them, which an
// 80-bit value pays for with a stall. Ordered as every asm volatile is, among
// the flag clearings and tests.
[[gnu::always_inline]] inline void FloatRegisterBarrier(long double& value)
{
    asm volatile("" : "+t"(value));
}

[[gnu::always_inline]] inline void FloatRegisterBarrier(long double& a, long double& b)
{
    asm volatile("" : "+t"(a), "+u"(b));
}

// The fault flags raised, in either unit, since they were last cleared.
[[gnu::always_inline]] inline int RaisedFaultFlags()
{
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    std::uint32_t mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr) : : "memory");
    return static_cast<int>((status | mxcsr) & static_cast<std::uint32_t>(kFaultFlags));
}

// Clears every exception flag of both units when any flag of `mask` is
// raised in either. Reading the flags is cheap; clearing them is not (the C
// library's feclearexcept stores and reloads the whole x87 environment, and
// even fnclex costs more than the arithmetic it guards), and the inexact
// flag, raised by nearly every operation, need not be cleared: nothing
// tests it.
[[gnu::always_inline]] inline void ClearFlagsIfRaised(std::uint32_t mask)
{
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    std::uint32_t mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr) : : "memory");
    if (((status | mxcsr) & mask) == 0)
        return;
    asm volatile("fnclex" : : : "memory");
    if ((mxcsr & kAllFlagBits) != 0) {
        mxcsr &= ~kAllFlagBits;
        asm volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
    }
}

// Every flag but the inexact one, which any rounding raises.
inline constexpr std::uint32_t kFlagsWorthClearing = kAllFlagBits & ~static_cast<std::uint32_t>(FE_INEXACT);

// Set while a formula runs on the fast path (Formula.h): the operations of
// Extended and the mathematical functions then leave the flags alone, and the
// formula clears them once before and tests them once after.
extern constinit thread_local bool FaultTestsDeferred [[gnu::tls_model("initial-exec")]];

// Puts the given pending fault flags into effect: resets the arithmetic and
// throws EInvalidOp, EZeroDivide or EOverflow (in that order of precedence).
[[noreturn]] void RaiseFault(int flags);

// Throws the fault of any fault flag raised since the fault flags were last
// cleared.
[[gnu::always_inline]] inline void CheckFaults()
{
    const int flags = RaisedFaultFlags();
    if (flags != 0) [[unlikely]]
        RaiseFault(flags);
}

// 64-bit significand, rounding to nearest, every exception masked in
// hardware: the x87 control word and the SSE control register as the
// fault policy wants them. Leaves the flags alone.
void SetQuietExtendedModes();

// Puts the fault policy in force: 64-bit significand, rounding to nearest,
// every exception masked in hardware (faults are found by testing the flags
// after each operation), and every pending flag cleared.
void ResetArithmetic();

// x87 control word: bits 0-5 mask the six exceptions, bits 8-9 select the
// precision (11 = 64-bit significand), bits 10-11 the rounding (00 = nearest).
[[gnu::always_inline]] inline std::uint16_t QuietControlWord(std::uint16_t control)
{
    return static_cast<std::uint16_t>((control & ~0x0F3F) | 0x033F);
}

// For the duration of a conversion between text and number: the x87 unit
// in the quiet extended modes; at the end (also when a failure leaves) the
// caller's modes back, with every x87 flag but the inexact one cleared.
// Under the fault policy the modes are already the quiet ones and are left
// alone. Only the x87 unit matters: the conversions compute in it alone (the
// SSE unit's rounding and flags are the caller's, untouched), and reading its
// status word is the one test at the end. Inline, as every conversion opens one.
class QuietFloatScope {
public:
    [[gnu::always_inline]] QuietFloatScope()
    {
        asm volatile("fnstcw %0" : "=m"(savedControl_) : : "memory");
        const std::uint16_t control = QuietControlWord(savedControl_);
        if (control != savedControl_) {
            changed_ = true;
            asm volatile("fldcw %0" : : "m"(control) : "memory");
        }
    }
    [[gnu::always_inline]] ~QuietFloatScope()
    {
        if (changed_)
            asm volatile("fldcw %0" : : "m"(savedControl_) : "memory");
        std::uint16_t status;
        asm volatile("fnstsw %0" : "=am"(status) : : "memory");
        if ((status & kFlagsWorthClearing) != 0)
            asm volatile("fnclex" : : : "memory");
    }
    QuietFloatScope(const QuietFloatScope&) = delete;
    QuietFloatScope& operator=(const QuietFloatScope&) = delete;

private:
    std::uint16_t savedControl_;
    bool changed_ = false;
};
