/*
 * Derives the wavelength from a frequency and the zone radius from wavelength and length.
 */
#include "RadioPath.h"

#include "Arithmetic.h"

Extended Wavelength(Extended hertz)
{
    return SpeedOfLight / hertz;
}

Extended FirstZoneMaxRadius(Extended wavelength, Extended pathLength)
{
    constexpr Extended Two = 2.0L;
    return SquareRoot(wavelength * pathLength) / Two;
}
