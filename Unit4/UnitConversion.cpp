#include "UnitConversion.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/NumberText.h"

#include <stdexcept>

namespace {

// Gain of a half-wave dipole over an isotropic radiator, in dB.
constexpr Extended DipoleGain = 2.15264L;
// One milliwatt in watts, the reference of dBm.
constexpr Extended Milliwatt = 0.001L;
constexpr Extended MilliwattsPerWatt = 1000.0L;
constexpr Extended Ten = 10.0L;
constexpr Extended Zero = 0.0L;

// Null pointers fill the unused places after the used ones. ErpEirp lists only its two inputs as
// read, although it also reads back two of the fields it writes.
constexpr TConversionFields ConversionTable[] = {
    {TConversion::WattsToDecibels, {WattsField, nullptr}, {DbwField, DbmField, nullptr, nullptr}},
    {TConversion::DbwToWattsDbm, {DbwField, nullptr}, {WattsField, DbmField, nullptr, nullptr}},
    {TConversion::DbmToWattsDbw, {DbmField, nullptr}, {WattsField, DbwField, nullptr, nullptr}},
    {TConversion::ErpEirp, {TransmitPowerDbwField, AntennaGainDbiField}, {ErpDbwField, EirpDbwField, ErpWattsField, EirpWattsField}},
    {TConversion::DbdToDbi, {DbdField, nullptr}, {DbiField, nullptr, nullptr, nullptr}},
    {TConversion::DbiToDbd, {DbiField, nullptr}, {DbdField, nullptr, nullptr, nullptr}},
};

Extended Read(TFieldPort& fields, const char* name)
{
    return ParseNumber(fields.ReadField(name));
}

// Every result of the window is written with four decimals.
void Write(TFieldPort& fields, const char* name, Extended value)
{
    WriteGrouped(fields, name, value, 4);
}

// 10 × log10(x)
Extended Decibels(Extended x)
{
    return Ten * CommonLog(x);
}

// 10^(x/10)
Extended FromDecibels(Extended x)
{
    return PowerOf(Ten, x / Ten);
}

void WattsToDecibels(TFieldPort& fields)
{
    InformIfNotANumber(fields, "Do políčoka pre výkon vo \"W\" musíte zadať číslo!", [&] {
        const Extended p = Read(fields, WattsField);
        // Written as a negation so that a NaN is refused together with zero and negative values,
        // before the logarithm and before any write.
        if (!(p > Zero))
            RaiseDomainError("Výkon vo \"W\" musí byť kladné reálne číslo!");
        Write(fields, DbwField, Decibels(p));
        // 2 W is 2000 mW, so this gives 33,0103 after the 3,0103 dBW. The division can overflow
        // for a huge p, and the dBW text is then already in place.
        Write(fields, DbmField, Decibels(p / Milliwatt));
    });
}

void DbwToWattsDbm(TFieldPort& fields)
{
    InformIfNotANumber(fields, "Do políčoka pre výkon vo \"dBW\" musíte zadať číslo!", [&] {
        const Extended x = Read(fields, DbwField);
        Write(fields, WattsField, FromDecibels(x));
        // Goes through the power itself instead of adding 30: 20 dBW is 100 W, 100000 mW and so 50
        // dBm. A power that underflows to 0 therefore fails in the logarithm, after the watts were
        // written.
        Write(fields, DbmField, Decibels(FromDecibels(x) * MilliwattsPerWatt));
    });
}

void DbmToWattsDbw(TFieldPort& fields)
{
    InformIfNotANumber(fields, "Do políčka pre výkon vo \"dBm\" musíte zadať číslo!", [&] {
        const Extended y = Read(fields, DbmField);
        Write(fields, WattsField, FromDecibels(y) * Milliwatt);
        Write(fields, DbwField, Decibels(FromDecibels(y) * Milliwatt));
    });
}

// The powers in W come from the dBW texts as written, rounded to four
// decimals, which is what the user sees next to them.
void ErpEirp(TFieldPort& fields)
{
    InformIfNotANumber(fields, "Do políčka pre výkon vo \"dBW\" a zisk antény \"dBi\" musíte zadať čísla!", [&] {
        const Extended t = Read(fields, TransmitPowerDbwField);
        const Extended g = Read(fields, AntennaGainDbiField);
        Write(fields, ErpDbwField, (g + t) - DipoleGain);
        Write(fields, EirpDbwField, g + t);
        // The read-back fails once the written text has a group blank, from 1000 dBW on, and the
        // conversion then ends with the message above.
        const Extended erp = Read(fields, ErpDbwField);
        Write(fields, ErpWattsField, FromDecibels(erp));
        const Extended eirp = Read(fields, EirpDbwField);
        Write(fields, EirpWattsField, FromDecibels(eirp));
    });
}

void DbdToDbi(TFieldPort& fields)
{
    InformIfNotANumber(fields, "Do políčoka pre reletívny zisk \"Gr\" musíte zadať číslo!", [&] {
        const Extended gr = Read(fields, DbdField);
        Write(fields, DbiField, gr + DipoleGain);
    });
}

void DbiToDbd(TFieldPort& fields)
{
    InformIfNotANumber(fields, "Do políčoka pre absolútny zisk \"Ga\" musíte zadať číslo!", [&] {
        const Extended ga = Read(fields, DbiField);
        Write(fields, DbdField, ga - DipoleGain);
    });
}

}  // namespace

const TConversionQuantity& ConversionQuantity(std::string_view field)
{
    for (const TConversionQuantity& quantity : ConversionQuantities)
        if (field == quantity.Field)
            return quantity;
    throw std::logic_error("a field of the unit conversion without its quantity");
}

std::span<const TConversionFields> Conversions()
{
    return ConversionTable;
}

void Convert(TConversion conversion, TFieldPort& fields)
{
    switch (conversion) {
    case TConversion::WattsToDecibels: WattsToDecibels(fields); break;
    case TConversion::DbwToWattsDbm: DbwToWattsDbm(fields); break;
    case TConversion::DbmToWattsDbw: DbmToWattsDbw(fields); break;
    case TConversion::ErpEirp: ErpEirp(fields); break;
    case TConversion::DbdToDbi: DbdToDbi(fields); break;
    case TConversion::DbiToDbd: DbiToDbd(fields); break;
    }
}
