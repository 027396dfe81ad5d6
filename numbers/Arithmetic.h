#pragma once

#include "Extended.h"
#include "FloatEnvironment.h"  // ResetArithmetic(), which puts the fault policy in force

// log10(x) as log10(2) * log2(x) in one x87 operation.
// EZeroDivide for 0, EInvalidOp below 0.
Extended CommonLog(Extended x);

// base raised to exponent; whole exponents up to 2^31-1 by repeated squaring,
// others through e^(exponent * ln base).
Extended PowerOf(Extended base, Extended exponent);

// Correctly rounded square root; EInvalidOp below 0, -0 gives -0.
Extended SquareRoot(Extended x);
