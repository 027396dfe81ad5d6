#include "Extended.h"

#include "FloatEnvironment.h"

// Each operation clears the flags, runs on operands the compiler must reload
// after the clearing, and tests the flags on a result it must have stored
// before the test. (Inside a formula on its fast path the formula does both,
// once for all its operations, and the inline operation of Extended.h runs.)

Extended Extended::TestedSum(Extended a, Extended b)
{
    long double x = a.value_;
    long double y = b.value_;
    ClearFlagsIfRaised(kFaultFlags);
    FloatBarrier(x, y);
    long double r = x + y;
    FloatBarrier(r);
    CheckFaults();
    return r;
}

Extended Extended::TestedDifference(Extended a, Extended b)
{
    long double x = a.value_;
    long double y = b.value_;
    ClearFlagsIfRaised(kFaultFlags);
    FloatBarrier(x, y);
    long double r = x - y;
    FloatBarrier(r);
    CheckFaults();
    return r;
}

Extended Extended::TestedProduct(Extended a, Extended b)
{
    long double x = a.value_;
    long double y = b.value_;
    ClearFlagsIfRaised(kFaultFlags);
    FloatBarrier(x, y);
    long double r = x * y;
    FloatBarrier(r);
    CheckFaults();
    return r;
}

Extended Extended::TestedQuotient(Extended a, Extended b)
{
    long double x = a.value_;
    long double y = b.value_;
    ClearFlagsIfRaised(kFaultFlags);
    FloatBarrier(x, y);
    long double r = x / y;
    FloatBarrier(r);
    CheckFaults();
    return r;
}
