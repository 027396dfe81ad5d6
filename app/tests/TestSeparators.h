#pragma once

// The two separator pairs the window tests run their worked examples with:
// a decimal comma with a space between groups (as the examples are written),
// and a decimal point with a comma between groups.

#include "numbers/NumberText.h"

#include <QString>

inline void UseSeparators(bool pointAndComma)
{
    NumberSeparators() = pointAndComma ? TNumberSeparators{".", ","} : TNumberSeparators{",", " "};
}

// A text as it appears with the decimal point and a comma between groups,
// from the same text written with a decimal comma and a space between groups.
inline QString WithPointAndComma(QString text)
{
    for (QChar& c : text) {
        if (c == u',')
            c = u'.';
        else if (c == u' ')
            c = u',';
    }
    return text;
}
