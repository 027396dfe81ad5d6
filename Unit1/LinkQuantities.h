#pragma once

#include "numbers/QuantityTable.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The main window's quantities, each described once: the edit field that
// holds it, the solver's name for it, its unit and initial text, its names
// on the command line and in JSON, and the Slovak name a screen reader
// announces for its field. The window's layout table, the solver's field
// names, spojomer-solve's options, columns and initial texts and the fields'
// accessible names come from here.

// The quantity sought by the main window (one radio button each).
enum class TSolveMode {
    smZiskVA,          // the transmitting antenna's gain
    smVzdialenost,     // the distance
    smZiskPA,          // the receiving antenna's gain
    smPrijimanyVykon,  // the received power
};

struct TLinkQuantity {
    const char* Field;        // objectName of the main window's edit field
    std::string_view Solver;  // the solver's name (TLinkState)
    std::string_view Unit;
    const char* InitialText;             // the field's text when the program starts
    std::string_view Name;               // option and CSV column of spojomer-solve; result line and JSON key
    const char* AccessibleName;          // Slovak, ends in the unit in brackets
    std::string_view Meaning;            // English, for --help
    bool Input;                          // an option of spojomer-solve; the others are results only
    std::optional<TSolveMode> SoughtAs;  // the four quantities that can be sought
};

// Inputs in the order of the link (transmitter, path, receiver, frequency),
// then the results the solver writes after the sought quantity.
inline constexpr TLinkQuantity LinkQuantities[] = {
    {"Edit3", "Pv", "dBm", "17", "transmit-power", "Vysielací výkon [dBm]", "transmit power", true, std::nullopt},
    {"Edit2", "TkVA", "dB", "2", "transmit-cable-loss", "Tlmenie kábla VA [dB]", "cable loss at the transmitter", true, std::nullopt},
    {"Edit1", "GVA", "dBi", "5", "transmit-antenna-gain", "Zisk VA [dBi]", "transmit antenna gain", true, TSolveMode::smZiskVA},
    {"Edit4", "L", "m", "", "distance", "Vzdialenosť VA - PA, L [m]", "distance between antennas", true, TSolveMode::smVzdialenost},
    {"Edit6", "GPA", "dBi", "15", "receive-antenna-gain", "Zisk PA [dBi]", "receive antenna gain", true, TSolveMode::smZiskPA},
    {"Edit7", "TkPA", "dB", "2", "receive-cable-loss", "Tlmenie kábla PA [dB]", "cable loss at the receiver", true, std::nullopt},
    {"Edit8", "Pp", "dBm", "-57", "received-power", "Prijímaný výkon [dBm]", "received power", true, TSolveMode::smPrijimanyVykon},
    {"Edit9", "f", "MHz", "2400", "frequency", "Frekvencia [MHz]", "frequency", true, std::nullopt},
    {"Edit10", "EIRP", "dBm", "", "eirp", "EIRP [dBm]", "effective isotropic radiated power", false, std::nullopt},
    {"Edit5", "TS", "dB", "", "propagation-loss", "Tlmenie šírením, TS [dB]", "free-space propagation loss", false, std::nullopt},
    {"Edit11", "b1max", "m", "", "first-fresnel-radius", "Maximálny polomer 1. Fresnelovej zóny, b1max [m]",
     "maximum radius of the first Fresnel zone", false, std::nullopt},
};

// The quantities given to the solver, the first ones of the table.
inline constexpr std::size_t LinkInputCount = [] {
    std::size_t count = 0;
    for (const TLinkQuantity& quantity : LinkQuantities)
        count += quantity.Input ? 1 : 0;
    return count;
}();

// The quantity the solver calls `solver`; a name not in the table does not compile where a constant is needed.
consteval const TLinkQuantity& LinkQuantityOf(std::string_view solver)
{
    for (const TLinkQuantity& quantity : LinkQuantities)
        if (quantity.Solver == solver)
            return quantity;
    throw "no such quantity";
}

// The quantity held by a field of the main window; a field without one does not compile.
consteval const TLinkQuantity& LinkQuantityInField(std::string_view field)
{
    return QuantityInField(LinkQuantities, field);
}

static_assert(AccessibleNamesEndInTheirUnits(LinkQuantities));
