#pragma once

#include "numbers/FieldPort.h"
#include "numbers/QuantityTable.h"

#include <string_view>

// The Fresnel zone window's calculation: for a point of the path at l1 from
// the transmitting and l2 from the receiving antenna, the radius bn of the
// n-th Fresnel zone there and the maximum radius of the first zone, in the
// middle of the path, both written with four decimals.

// The window's fields, by objectName.
inline constexpr const char* FirstDistanceField = "Edit1";   // l1, m
inline constexpr const char* SecondDistanceField = "Edit2";  // l2, m
inline constexpr const char* ZoneFrequencyField = "Edit3";   // f, MHz
inline constexpr const char* ZoneNumberField = "Edit4";      // n, need not be whole
inline constexpr const char* ZoneMaxRadiusField = "Edit5";   // bn max, m
inline constexpr const char* ZoneRadiusField = "Edit6";      // bn, m

// The window's quantities, each described once: the edit field, its names
// on the command line and in JSON, its unit, initial text and the Slovak
// name a screen reader announces. The window's layout and spojomer-solve's
// options, columns and initial texts come from here.
struct TFresnelQuantity {
    const char* Field;
    std::string_view Name;  // option and column name, e.g. "l1"; result line and JSON key
    std::string_view Unit;  // empty for the zone number
    const char* InitialText;
    const char* AccessibleName;
    std::string_view Meaning;  // English, for --help
    bool Input;
};
// The inputs in the order they are read, then the results in the order written.
inline constexpr TFresnelQuantity FresnelQuantities[] = {
    {FirstDistanceField, "l1", "m", "", "Vzdialenosť l1 [m]", "l1, distance from the transmitting antenna to the point", true},
    {SecondDistanceField, "l2", "m", "", "Vzdialenosť l2 [m]", "l2, distance from the point to the receiving antenna", true},
    {ZoneFrequencyField, "frequency", "MHz", "2400", "Frekvencia [MHz]", "frequency", true},
    {ZoneNumberField, "zone", "", "1", "Číslo poradia FZ", "n, number of the Fresnel zone, need not be whole", true},
    {ZoneRadiusField, "zone-radius", "m", "", "Polomer n-tej Fresnelovej zóny bn [m]", "bn, radius of the n-th zone at the point", false},
    {ZoneMaxRadiusField, "first-fresnel-radius", "m", "", "Maximálny polomer 1. Fresnelovej zóny bnmax [m]",
     "bn max, maximum radius of the first zone", false},
};
static_assert(AccessibleNamesEndInTheirUnits(FresnelQuantities));

// Both for a field that holds no number and for a number that is not positive.
inline constexpr const char* FresnelInputsMessage = "Vstpné parametre musia byť kladné čísla!";

// Reads l1, l2, f and n up to the first that fails: a text that is not a
// number shows the message through fields.Inform, a number not above 0
// raises it as a domain failure (Exception); either way nothing is written.
// Arithmetic faults (EMathError) leave it, bn staying written when only bn
// max fails.
void ComputeFresnelZone(TFieldPort& fields);
