#pragma once

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64, "numbers need the 80-bit x87 extended format (64-bit significand)");

// A real number in the 80-bit extended format. Every operation tests the
// processor's fault flags right after it runs: an invalid operation, a
// division by zero or an overflow resets the arithmetic and throws
// EInvalidOp, EZeroDivide or EOverflow at that very operation, so nothing
// after it takes effect. Underflow, denormal operands and inexact results
// are silent.
class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(long double value) : value_(value) {}
    constexpr long double Value() const { return value_; }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend Extended operator-(Extended a);

    friend bool operator==(Extended a, Extended b);
    friend bool operator!=(Extended a, Extended b);
    friend bool operator<(Extended a, Extended b);
    friend bool operator<=(Extended a, Extended b);
    friend bool operator>(Extended a, Extended b);
    friend bool operator>=(Extended a, Extended b);

private:
    long double value_ = 0.0L;
};
