/*
 * Computes two Fresnel zone radii from four texts read through a field port and writes them back
 * as text. All four inputs are read and checked before the first write, so a bad input leaves both
 * results as they were. The table of quantities lists the fields in the same order as the
 * calculation uses them; keep the two in step.
 */
#include "FresnelZone.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/NumberText.h"
#include "numbers/RadioPath.h"

namespace {

constexpr TFresnelQuantity QuantityTable[] = {
    {FirstDistanceField, "l1", "m", "", true},
    {SecondDistanceField, "l2", "m", "", true},
    {ZoneFrequencyField, "frequency", "MHz", "2400", true},
    {ZoneNumberField, "zone", "", "1", true},
    {ZoneRadiusField, "zone-radius", "m", "", false},
    {ZoneMaxRadiusField, "first-fresnel-radius", "m", "", false},
};

// The number in a field, which must be greater than 0.
Extended ReadPositive(TFieldPort& fields, const char* name)
{
    const Extended value = ParseNumber(fields.ReadField(name));
    if (!(value > Extended(0.0L)))
        RaiseDomainError(FresnelInputsMessage);
    return value;
}

void Write(TFieldPort& fields, const char* name, Extended value)
{
    fields.WriteField(name, FormatGrouped(value, 4));
}

}  // namespace

std::span<const TFresnelQuantity> FresnelQuantities()
{
    return QuantityTable;
}

void ComputeFresnelZone(TFieldPort& fields)
{
    InformIfNotANumber(fields, FresnelInputsMessage, [&] {
        const Extended l1 = ReadPositive(fields, FirstDistanceField);
        const Extended l2 = ReadPositive(fields, SecondDistanceField);
        const Extended f = ReadPositive(fields, ZoneFrequencyField);  // MHz
        const Extended n = ReadPositive(fields, ZoneNumberField);
        const Extended lambda = Wavelength(f * HertzPerMegahertz);
        // For 1000 m, 3000 m, 2400 MHz and n = 1, lambda is 0.125 m and bn = √93.75 = 9.6825 m.
        Write(fields, ZoneRadiusField, SquareRoot((lambda * (n * (l2 * l1))) / (l2 + l1)));
        Write(fields, ZoneMaxRadiusField, FirstZoneMaxRadius(lambda, l2 + l1));
    });
}
