#pragma once

#include "FloatEnvironment.h"

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64, "numbers need the 80-bit x87 extended format (64-bit significand)");

// A real number in the 80-bit extended format. Every operation tests the
// processor's fault flags right after it runs: an invalid operation, a
// division by zero or an overflow resets the arithmetic and throws
// EInvalidOp, EZeroDivide or EOverflow at that very operation, so nothing
// after it takes effect. Underflow, denormal operands and inexact results
// are silent.
//
// Inside a formula on its fast path (Formula.h) an operation is the bare
// x87 instruction, inline; the formula clears the flags before and tests
// them after. Elsewhere the tested operation is a call.
class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(long double value) : value_(value) {}
    constexpr long double Value() const { return value_; }

    friend Extended operator+(Extended a, Extended b) { return FaultTestsDeferred ? Extended(a.value_ + b.value_) : TestedSum(a, b); }
    friend Extended operator-(Extended a, Extended b)
    {
        return FaultTestsDeferred ? Extended(a.value_ - b.value_) : TestedDifference(a, b);
    }
    friend Extended operator*(Extended a, Extended b) { return FaultTestsDeferred ? Extended(a.value_ * b.value_) : TestedProduct(a, b); }
    friend Extended operator/(Extended a, Extended b) { return FaultTestsDeferred ? Extended(a.value_ / b.value_) : TestedQuotient(a, b); }
    // A sign change is exact and raises nothing.
    friend Extended operator-(Extended a) { return -a.value_; }

    // No operand of the program is ever a NaN, so plain comparisons raise nothing.
    friend bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
    friend bool operator!=(Extended a, Extended b) { return a.value_ != b.value_; }
    friend bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }
    friend bool operator<=(Extended a, Extended b) { return a.value_ <= b.value_; }
    friend bool operator>(Extended a, Extended b) { return a.value_ > b.value_; }
    friend bool operator>=(Extended a, Extended b) { return a.value_ >= b.value_; }

private:
    // Each operation with the flags cleared before it and tested after it.
    static Extended TestedSum(Extended a, Extended b);
    static Extended TestedDifference(Extended a, Extended b);
    static Extended TestedProduct(Extended a, Extended b);
    static Extended TestedQuotient(Extended a, Extended b);

    long double value_ = 0.0L;
};
