#pragma once

#include "numbers/FieldPort.h"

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

// A field of the window as spojomer-solve names it.
struct TConversionQuantity {
    const char* Field;
    std::string_view Name;  // option and column name, e.g. "dbm"
    std::string_view Unit;
};
std::span<const TConversionQuantity> ConversionQuantities();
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
