#pragma once

#include "Extended.h"

// The physics shared by the link budget and the Fresnel zone calculator.

constexpr Extended SpeedOfLight = 300000000.0L;  // m/s
constexpr Extended HertzPerMegahertz = 1000000.0L;

// m, for a frequency in Hz.
Extended Wavelength(Extended hertz);

// The radius of the first Fresnel zone in the middle of a path, where it is
// widest: √(λ × length) ÷ 2, all in metres.
Extended FirstZoneMaxRadius(Extended wavelength, Extended pathLength);
