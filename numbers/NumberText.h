#pragma once

#include "Extended.h"

#include <string>
#include <string_view>

// The decimal and thousands separators of the user's regional settings,
// each one character in UTF-8 (a character may take several bytes).
struct TNumberSeparators {
    std::string DecimalMark = ".";
    std::string GroupMark = ",";  // empty: numbers are written without grouping
};

// The one record of the process, read by every conversion at the moment of the call.
TNumberSeparators& NumberSeparators();

// Fills NumberSeparators() from the numeric category of the environment
// (LC_ALL, then LC_NUMERIC, then LANG), through a locale object of its own:
// the process-wide C locale is neither used nor changed.
void LoadNumberSeparators();

// Field text to number; EConvertError "'<text>' is not a valid floating point value".
Extended ParseNumber(std::string_view text);
Extended ParseNumber(std::string_view text, const TNumberSeparators& separators);

// Grouped fixed form with at most ten significant digits and `decimals` (0..18) decimals.
std::string FormatGrouped(Extended value, int decimals);
std::string FormatGrouped(Extended value, int decimals, const TNumberSeparators& separators);
// The same into `text`, whose buffer a caller writing many numbers keeps.
void FormatGrouped(Extended value, int decimals, const TNumberSeparators& separators, std::string& text);

// At most fifteen significant digits, no grouping, no trailing zeros.
std::string FormatGeneral(Extended value);
std::string FormatGeneral(Extended value, const TNumberSeparators& separators);
// The same into `text`, whose buffer a caller writing many numbers keeps.
void FormatGeneral(Extended value, const TNumberSeparators& separators, std::string& text);
