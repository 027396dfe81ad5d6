#pragma once

// What the fuzz targets share: the separator pairs they run under, the way a
// broken property is reported, and a view of the floating-point state.

#include "numbers/NumberText.h"

#include <cfenv>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The separator pairs, chosen by one input byte: Slovak with a plain blank
// and with U+202F as it comes from the C library, the point pair, a comma with
// no grouping, a comma with U+00A0, the Swiss point with U+2019, and the
// multi-byte decimal marks U+066B (Arabic) and U+00B7 (middle dot), the
// latter with U+00A0, whose first byte it shares.
inline constexpr int kSeparatorPairs = 8;

inline TNumberSeparators SeparatorPair(unsigned char choice)
{
    switch (choice % kSeparatorPairs) {
    case 0: return {",", " "};
    case 1: return {",", "\xE2\x80\xAF"};
    case 2: return {".", ","};
    case 3: return {",", ""};
    case 4: return {",", "\xC2\xA0"};
    case 5: return {".", "\xE2\x80\x99"};
    case 6: return {"\xD9\xAB", "\xE2\x80\x99"};
    default: return {"\xC2\xB7", "\xC2\xA0"};
    }
}

// AddressSanitizer keeps freed memory in quarantine to catch a use after
// free; a run of these targets frees a few kilobytes, so 16 MB still spans
// thousands of runs, while the default 256 MB made every allocation touch a
// fresh page (a fifth of the solver target's time went to page faults).
// Defined here, not inline: each target is one translation unit, and the
// sanitizer runtime only sees a strong definition.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}

// The text with every byte outside printable ASCII written as \xNN.
inline std::string Printable(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            out += buffer;
        }
    }
    return out;
}

// A broken property: says which, with the details, and stops the run so
// that libFuzzer keeps the input as a finding.
[[noreturn]] inline void Fail(const char* property, const std::string& details)
{
    std::fprintf(stderr, "\n*** property broken: %s\n    %s\n", property, details.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void Require(bool holds, const char* property, const std::string& details)
{
    if (!holds)
        Fail(property, details);
}

// The same with details that are put together only when the property breaks,
// for checks that run on every input.
template <typename Details>
requires std::invocable<Details&>
inline void Require(bool holds, const char* property, Details&& details)
{
    if (!holds)
        Fail(property, details());
}

// A decimal text of a long double with the 21 digits that tell it apart
// from its neighbours.
inline std::string Exact(long double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", v);
    return buffer;
}

// The control bits of the x87 control word and of MXCSR, which a conversion
// must leave as it found them.
struct FloatControl {
    std::uint16_t X87 = 0;
    std::uint32_t Sse = 0;
    bool operator==(const FloatControl&) const = default;
};

inline FloatControl CurrentFloatControl()
{
    FloatControl state;
    asm volatile("fnstcw %0" : "=m"(state.X87));
    std::uint32_t mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    state.Sse = mxcsr & ~0x3Fu;
    return state;
}

// Every pending flag but the harmless inexact one.
inline int PendingFlags()
{
    return std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT);
}
