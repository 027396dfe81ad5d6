#pragma once

#include "numbers/FieldPort.h"

#include <span>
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

// A field of the window as spojomer-solve names it, with the text it holds
// when the program starts.
struct TFresnelQuantity {
    const char* Field;
    std::string_view Name;  // option and column name, e.g. "l1"
    std::string_view Unit;  // empty for the zone number
    std::string_view InitialText;
    bool Input;
};
// The inputs in the order they are read, then the results in the order written.
std::span<const TFresnelQuantity> FresnelQuantities();

// Both for a field that holds no number and for a number that is not positive.
inline constexpr const char* FresnelInputsMessage = "Vstpné parametre musia byť kladné čísla!";

// Reads l1, l2, f and n up to the first that fails: a text that is not a
// number shows the message through fields.Inform, a number not above 0
// raises it as a domain failure (Exception); either way nothing is written.
// Arithmetic faults (EMathError) leave it, bn staying written when only bn
// max fails.
void ComputeFresnelZone(TFieldPort& fields);
