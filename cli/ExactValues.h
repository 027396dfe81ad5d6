#pragma once

#include "ShortestDecimal.h"

#include "numbers/NumberText.h"

#include <string>
#include <string_view>

// What --values adds: a result's exact value, under its name with "-value"
// appended (a line "eirp-value: ...", a column "eirp-value").

inline std::string ValueName(std::string_view result)
{
    return std::string(result) + "-value";
}

// The shortest decimal that reads back as the same extended number, with the
// decimal mark of the numbers around it.
inline std::string ExactValueText(long double value)
{
    return ShortestDecimal(value, NumberSeparators().DecimalMark, 'E');
}
