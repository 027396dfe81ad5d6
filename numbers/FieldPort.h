#pragma once

#include "NotANumber.h"

#include <string>
#include <utility>

// How a computation reaches the fields of its window, or a plain table of
// texts: fields by their names, and the information box for a text that is
// not a number. The window's field texts are what the computation reads and
// writes; it keeps nothing of them.
class TFieldPort {
public:
    virtual ~TFieldPort() = default;
    virtual std::string ReadField(const std::string& name) = 0;
    virtual void WriteField(const std::string& name, const std::string& text) = 0;
    // Shows one conversion message; returns once the user has dismissed it.
    virtual void Inform(const std::string& message) = 0;
};

// Runs one span of a computation; a field text that is not a number skips
// the rest of the span and shows the span's message (NotANumber.h).
template <class Span>
void InformIfNotANumber(TFieldPort& fields, const char* message, Span&& span)
{
    SkipRestIfNotANumber(std::forward<Span>(span), [&] { fields.Inform(message); });
}
