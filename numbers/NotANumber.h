#pragma once

#include "Exceptions.h"

#include <utility>

// The one rule for a field whose text is not a number: the calculation stops
// there and the user is told so. Used by the link solver and by the
// conversion and Fresnel zone windows.
//
// The order of events: body runs until a text fails to convert
// (EConvertError); what it wrote before that stays, the rest of it is
// skipped. Only then, with the failure handled and its catch left, inform()
// shows the message, so that whatever inform() itself raises (or a modal box
// it opens) is never taken for the conversion failure. Any other failure
// passes on untouched and informs nobody.
template <class Body, class Inform>
void SkipRestIfNotANumber(Body&& body, Inform&& inform)
{
    bool notANumber = false;
    try {
        std::forward<Body>(body)();
    } catch (const EConvertError&) {
        notANumber = true;
    }
    if (notANumber)
        std::forward<Inform>(inform)();
}
