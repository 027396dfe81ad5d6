#pragma once

// What the number core's tests share: long double in data tables and in
// QCOMPARE messages, exact comparisons that see the sign of zero, and a view
// of the processor's floating-point state.

#include "numbers/Extended.h"
#include "numbers/NumberText.h"

#include <QMetaType>
#include <QTest>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

Q_DECLARE_METATYPE(long double)

// Shortest text that reads back as the same long double, e.g. "0.1" or "1e+4932".
inline std::string ExactText(long double v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

namespace QTest {
template <>
inline char* toString<long double>(const long double& v)
{
    return qstrdup(ExactText(v).c_str());
}
}  // namespace QTest

// The same number, with the same sign for zeros.
inline bool SameNumber(long double a, long double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// How many representable values lie between a and b (both finite, same sign);
// gives up counting at `limit`.
inline int UlpsApart(long double a, long double b, int limit = 64)
{
    int steps = 0;
    while (a != b && steps < limit) {
        a = std::nextafter(a, b);
        ++steps;
    }
    return steps;
}

// The x87 control word, of which bits 0-5 mask the exceptions, bits 8-9 set
// the precision and bits 10-11 the rounding.
inline std::uint16_t X87ControlWord()
{
    std::uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    return control;
}

inline void SetX87ControlWord(std::uint16_t control)
{
    asm volatile("fldcw %0" : : "m"(control));
}

// The fault policy's control word bits: all masked, 64-bit significand, nearest.
inline constexpr std::uint16_t kPolicyControlBits = 0x033F;
inline constexpr std::uint16_t kControlBitsInUse = 0x0F3F;

// Every pending flag but the harmless inexact one.
inline int PendingFlags()
{
    return std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT);
}

inline TNumberSeparators Separators(std::string decimalMark, std::string groupMark)
{
    TNumberSeparators separators;
    separators.DecimalMark = std::move(decimalMark);
    separators.GroupMark = std::move(groupMark);
    return separators;
}

// The thousands separator of Slovak number texts: U+202F narrow no-break space.
inline constexpr const char* kNarrowNoBreakSpace = "\xE2\x80\xAF";
