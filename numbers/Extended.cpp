#include "Extended.h"

#include "FloatEnvironment.h"

// Each operation clears the flags, runs on operands the compiler must reload
// after the clearing, and tests the flags on a result it must have stored
// before the test. Inside a formula on its fast path the formula does both,
// once for all its operations.

Extended operator+(Extended a, Extended b)
{
    if (FaultTestsDeferred)
        return a.value_ + b.value_;
    long double x = a.value_;
    long double y = b.value_;
    ClearFlagsIfRaised(kFaultFlags);
    FloatBarrier(x, y);
    long double r = x + y;
    FloatBarrier(r);
    CheckFaults();
    return r;
}

Extended operator-(Extended a, Extended b)
{
    if (FaultTestsDeferred)
        return a.value_ - b.value_;
    long double x = a.value_;
    long double y = b.value_;
    ClearFlagsIfRaised(kFaultFlags);
    FloatBarrier(x, y);
    long double r = x - y;
    FloatBarrier(r);
    CheckFaults();
    return r;
}

Extended operator*(Extended a, Extended b)
{
    if (FaultTestsDeferred)
        return a.value_ * b.value_;
    long double x = a.value_;
    long double y = b.value_;
    ClearFlagsIfRaised(kFaultFlags);
    FloatBarrier(x, y);
    long double r = x * y;
    FloatBarrier(r);
    CheckFaults();
    return r;
}

Extended operator/(Extended a, Extended b)
{
    if (FaultTestsDeferred)
        return a.value_ / b.value_;
    long double x = a.value_;
    long double y = b.value_;
    ClearFlagsIfRaised(kFaultFlags);
    FloatBarrier(x, y);
    long double r = x / y;
    FloatBarrier(r);
    CheckFaults();
    return r;
}

// A sign change is exact and raises nothing.
Extended operator-(Extended a)
{
    return -a.value_;
}

// No operand of the program is ever a NaN, so plain comparisons raise nothing.
bool operator==(Extended a, Extended b)
{
    return a.value_ == b.value_;
}
bool operator!=(Extended a, Extended b)
{
    return a.value_ != b.value_;
}
bool operator<(Extended a, Extended b)
{
    return a.value_ < b.value_;
}
bool operator<=(Extended a, Extended b)
{
    return a.value_ <= b.value_;
}
bool operator>(Extended a, Extended b)
{
    return a.value_ > b.value_;
}
bool operator>=(Extended a, Extended b)
{
    return a.value_ >= b.value_;
}
