#pragma once

#include "numbers/FieldPort.h"
#include "numbers/QuantityTable.h"

#include <array>
#include <span>
#include <string_view>

// The unit conversion window's calculations, one per button: power between
// W, dBW and dBm; ERP and EIRP from a transmit power and an antenna gain;
// antenna gain between dBd and dBi. Each reads its fields, computes and
// writes its results with four decimals, in the window's order.

// The window's fields, by objectName.
inline constexpr const char* WattsField = "Edit1";             // power, W
inline constexpr const char* DbwField = "Edit2";               // power, dBW
inline constexpr const char* DbmField = "Edit3";               // power, dBm
inline constexpr const char* TransmitPowerDbwField = "Edit4";  // transmit power, dBW
inline constexpr const char* AntennaGainDbiField = "Edit5";    // antenna gain, dBi
inline constexpr const char* DbdField = "Edit6";               // relative gain Gr, dBd
inline constexpr const char* DbiField = "Edit7";               // absolute gain Ga, dBi
inline constexpr const char* ErpDbwField = "Edit8";
inline constexpr const char* EirpDbwField = "Edit9";
inline constexpr const char* ErpWattsField = "Edit10";
inline constexpr const char* EirpWattsField = "Edit11";

enum class TConversion {
    WattsToDecibels,  // Button1: W to dBW and dBm
    DbwToWattsDbm,    // Button2: dBW to W and dBm
    DbmToWattsDbw,    // Button3: dBm to W and dBW
    ErpEirp,          // Button4: ERP and EIRP in dBW and W
    DbdToDbi,         // Button5
    DbiToDbd,         // Button6
};

// The window's quantities, each described once: the edit field, its names
// on the command line and in JSON, its unit, initial text and the Slovak
// name a screen reader announces. The window's layout and spojomer-solve's
// options, columns and initial texts come from here.
struct TConversionQuantity {
    const char* Field;
    std::string_view Name;  // option and column name, e.g. "dbm"; result line and JSON key
    std::string_view Unit;
    const char* InitialText;
    const char* AccessibleName;  // ends in the unit in brackets
    std::string_view Meaning;    // English, for --help
};
inline constexpr TConversionQuantity ConversionQuantities[] = {
    {WattsField, "watts", "W", "", "Výkon P [W]", "power in W"},
    {DbwField, "dbw", "dBW", "", "Výkon P [dBW]", "power in dBW"},
    {DbmField, "dbm", "dBm", "", "Výkon P [dBm]", "power in dBm"},
    {TransmitPowerDbwField, "power", "dBW", "", "Vysielací výkon [dBW]", "transmit power in dBW"},
    {AntennaGainDbiField, "gain", "dBi", "", "Zisk antény [dBi]", "antenna gain in dBi"},
    {DbdField, "dbd", "dBd", "", "Relatívny zisk Gr [dBd]", "relative antenna gain Gr in dBd"},
    {DbiField, "dbi", "dBi", "", "Absolútny zisk Ga [dBi]", "absolute antenna gain Ga in dBi"},
    {ErpDbwField, "erp-dbw", "dBW", "", "ERP [dBW]", "ERP in dBW"},
    {EirpDbwField, "eirp-dbw", "dBW", "", "EIRP [dBW]", "EIRP in dBW"},
    {ErpWattsField, "erp-watts", "W", "", "ERP [W]", "ERP in W"},
    {EirpWattsField, "eirp-watts", "W", "", "EIRP [W]", "EIRP in W"},
};
static_assert(AccessibleNamesEndInTheirUnits(ConversionQuantities));
const TConversionQuantity& ConversionQuantity(std::string_view field);

// What one conversion reads and writes, the latter in the order written.
struct TConversionFields {
    TConversion Conversion;
    std::array<const char*, 2> Reads;   // the second may be null
    std::array<const char*, 4> Writes;  // the later ones may be null
};
std::span<const TConversionFields> Conversions();

// Runs one conversion on the fields. A field that holds no number ends it
// with the conversion's own message (fields.Inform); the domain failure of a
// power in W not above 0 (Exception) and arithmetic faults (EMathError)
// leave it, with the fields written before them keeping their new texts.
void Convert(TConversion conversion, TFieldPort& fields);
