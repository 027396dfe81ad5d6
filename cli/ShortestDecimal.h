#pragma once

#include <string>
#include <string_view>

// The shortest decimal text that reads back as the same extended number
// (through ParseNumber, or any reader correctly rounding to the 64-bit
// significand): its digits are the fewest that do, written in fixed form
// from 0.0001 to below 10^15 in magnitude, as the general display format
// does, otherwise as d.ddd, the exponent mark and the power of ten (1.5e20).
// Finite values only.
std::string ShortestDecimal(long double value, std::string_view decimalMark, char exponentMark);
