#pragma once

// The processor's floating-point state as the number core uses it: the
// fault flags tested after each operation, the barriers that pin an
// operation between the clearing and the testing of those flags, and the
// quiet state that the conversions between texts and numbers run in.

#include <cfenv>

// The exceptions that end a calculation; underflow, denormal operands and
// inexact results are silent.
inline constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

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

// Puts the given pending fault flags into effect: resets the arithmetic and
// throws EInvalidOp, EZeroDivide or EOverflow (in that order of precedence).
[[noreturn]] void RaiseFault(int flags);

// Throws the fault of any fault flag raised since the flags were last cleared.
inline void CheckFaults()
{
    const int flags = std::fetestexcept(kFaultFlags);
    if (flags != 0)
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

// For the duration of a conversion between text and number: saves the
// floating-point environment, sets the quiet extended modes, clears the flags;
// at the end (also when a failure leaves) restores the environment with every
// flag cleared.
class QuietFloatScope {
public:
    QuietFloatScope();
    ~QuietFloatScope();
    QuietFloatScope(const QuietFloatScope&) = delete;
    QuietFloatScope& operator=(const QuietFloatScope&) = delete;

private:
    std::fenv_t saved_;
};
