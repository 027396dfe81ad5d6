#include "FresnelZone.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/NumberText.h"
#include "numbers/RadioPath.h"

namespace {

// Both results are written with four decimals.
constexpr int Decimals = 4;

// The number in a field, which must be greater than 0.
Extended ReadPositive(TFieldPort& fields, const char* name)
{
    const Extended value = ParseNumber(fields.ReadField(name));
    if (!(value > Extended(0.0L)))
        RaiseDomainError(FresnelInputsMessage);
    return value;
}

}  // namespace

void ComputeFresnelZone(TFieldPort& fields)
{
    InformIfNotANumber(fields, FresnelInputsMessage, [&] {
        const Extended l1 = ReadPositive(fields, FirstDistanceField);
        const Extended l2 = ReadPositive(fields, SecondDistanceField);
        const Extended f = ReadPositive(fields, ZoneFrequencyField);  // MHz
        const Extended n = ReadPositive(fields, ZoneNumberField);
        const Extended lambda = Wavelength(f * HertzPerMegahertz);
        WriteGrouped(fields, ZoneRadiusField, SquareRoot((lambda * (n * (l2 * l1))) / (l2 + l1)), Decimals);
        WriteGrouped(fields, ZoneMaxRadiusField, FirstZoneMaxRadius(lambda, l2 + l1), Decimals);
    });
}
