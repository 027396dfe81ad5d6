#pragma once

// v * 10^p in extended precision, scaling the value step by step so that no
// huge factor is ever formed: first by 10^(|p| mod 32), then by 10^32,
// 10^64, ..., 10^4096 for each set bit of |p| / 32; multiplying when p > 0,
// dividing when p < 0. For |p| <= 27 this is one exact power of ten and a
// single rounding. The fault flags are left for the caller to test.
long double ScaleByPowerOfTen(long double v, long long p);
