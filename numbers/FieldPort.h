#pragma once

#include "Extended.h"
#include "NotANumber.h"
#include "NumberText.h"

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
    // A field's text read as a number (ParseNumber); a port that holds its
    // texts parses them where they are instead of handing out a copy.
    virtual Extended ReadNumber(const std::string& name) { return ParseNumber(ReadField(name)); }
    virtual void WriteField(const std::string& name, const std::string& text) = 0;
    // Writes a result: the text a window shows, and the number behind it for
    // a port that keeps that too (spojomer-solve's exact values).
    virtual void WriteResult(const std::string& name, const std::string& text, Extended) { WriteField(name, text); }
    // Writes a number in the general form (FormatGeneral); a port that keeps
    // its texts formats into a text's own buffer.
    virtual void WriteGeneral(const std::string& name, Extended value) { WriteField(name, FormatGeneral(value)); }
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

// Writes a result in the grouped form with that many decimals.
inline void WriteGrouped(TFieldPort& fields, const std::string& name, Extended value, int decimals)
{
    fields.WriteResult(name, FormatGrouped(value, decimals), value);
}
