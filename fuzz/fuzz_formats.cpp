// FormatGrouped and FormatGeneral on every 80-bit pattern.
// Input: ten bytes of the value (little-endian, as in memory), one byte for
// the decimals of FormatGrouped (0..18), one byte for the separator pair;
// missing bytes count as 0.
//
// The patterns the processor refuses as operands (unnormals, pseudo-infinities,
// pseudo-NaNs) behave as NaNs and must be written "NAN"; pseudo-denormals are
// read as the equal normal number.
//
// Checked for every pattern:
//  - no crash, nothing thrown, controls and flags as before;
//  - "NAN", "INF", "-INF" for what is not finite;
//  - the rules' digit counts: FormatGeneral at most 15 significant digits,
//    FormatGrouped at most 10 and, in fixed form, exactly k decimals;
//  - both texts equal the texts built by the rules from the value's 18
//    digits: its exact decimal expansion rounded once to 18 digits, ties to
//    even (from the C library, and checked against an exact reference of our
//    own), then rounded half up at the kept digit. A digit one unit off
//    fails, and so do 18 digits of the formats' own one unit off;
//  - every finite general text, and every grouped text that holds no group
//    mark, reads back through ParseNumber to a value that formats to the same
//    text; a grouped text that holds the group mark is no number to
//    ParseNumber (EConvertError).

#include "FuzzSupport.h"

#include "numbers/Arithmetic.h"
#include "numbers/DecimalDigits.h"
#include "numbers/Exceptions.h"
#include "numbers/FloatEnvironment.h"
#include "numbers/tests/ExactReference.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

enum class Pattern { Finite, Infinity, NotANumber };

struct Decoded {
    Pattern Kind = Pattern::Finite;
    bool Negative = false;
    long double Value = 0.0L;      // the pattern as loaded
    long double Canonical = 0.0L;  // the same number in canonical encoding
};

Decoded Decode(const std::uint8_t (&bytes)[10])
{
    Decoded d;
    std::memcpy(&d.Value, bytes, 10);
    std::uint64_t significand;
    std::memcpy(&significand, bytes, 8);
    const unsigned signAndExponent = bytes[8] | (bytes[9] << 8);
    const unsigned exponent = signAndExponent & 0x7FFF;
    const bool integerBit = (significand >> 63) != 0;
    const std::uint64_t fraction = significand & ~(1ULL << 63);
    d.Negative = (signAndExponent & 0x8000) != 0;

    if (exponent == 0x7FFF) {
        d.Kind = integerBit && fraction == 0 ? Pattern::Infinity : Pattern::NotANumber;
    } else if (exponent != 0 && !integerBit) {
        d.Kind = Pattern::NotANumber;  // unnormal
    }
    d.Canonical = d.Value;
    if (exponent == 0 && integerBit) {  // pseudo-denormal: the same value with exponent 1
        std::uint8_t canonical[10];
        std::memcpy(canonical, bytes, 10);
        canonical[8] = 0x01;  // exponent 1; the sign stays in byte 9
        std::memcpy(&d.Canonical, canonical, 10);
    }
    return d;
}

// The 18 significant digits of a magnitude > 0 and E: the exact expansion
// rounded once, ties to even, with 10^(E-1) <= v < 10^E before a rounding up
// to 10^18.
struct Expansion {
    std::string Digits;
    int Exponent = 0;
};

Expansion Expand(long double magnitude, const std::string& what)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    Expansion e;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            e.Digits += *p;
    e.Exponent = std::atoi(p + 1) + 1;
    Require(AreEighteenDigits(magnitude, std::stoull(e.Digits), e.Exponent), "the reference's 18 digits are the exact ones",
            [&] { return what + " -> " + buffer; });
    return e;
}

struct Kept {
    std::string Digits;  // no trailing zero; empty: counts as zero
    int Exponent = 0;
};

// Keeps n digits, rounded up or cut as told, carrying to the left.
Kept Keep(const Expansion& e, int n, bool up)
{
    Kept k{"", e.Exponent};
    if (n < 0)
        return k;
    k.Digits = e.Digits.substr(0, static_cast<std::size_t>(n));
    if (up) {
        int i = n - 1;
        while (i >= 0 && k.Digits[static_cast<std::size_t>(i)] == '9')
            k.Digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            k.Digits = "1";
            ++k.Exponent;
        } else {
            ++k.Digits[static_cast<std::size_t>(i)];
        }
    }
    while (!k.Digits.empty() && k.Digits.back() == '0')
        k.Digits.pop_back();
    return k;
}

// Keeps n digits of the 18, half up; all 18 when n is 18 or more.
Kept Rounded(const Expansion& e, int n)
{
    if (n < 0)
        return Kept{"", e.Exponent};
    return Keep(e, std::min(n, 18), n < 18 && e.Digits[static_cast<std::size_t>(n)] >= '5');
}

std::string ScientificText(bool negative, const Kept& k, int width, const TNumberSeparators& s)
{
    std::string text = negative ? "-" : "";
    text += k.Digits[0];
    if (k.Digits.size() > 1)
        text += s.DecimalMark + k.Digits.substr(1);
    text += 'E';
    const int exponent = k.Exponent - 1;
    if (exponent < 0)
        text += '-';
    std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    while (static_cast<int>(magnitude.size()) < width)
        magnitude.insert(magnitude.begin(), '0');
    return text + magnitude;
}

std::string IntegerPart(const Kept& k)
{
    std::string integer = k.Digits.substr(0, static_cast<std::size_t>(std::min<int>(k.Exponent, static_cast<int>(k.Digits.size()))));
    integer.resize(static_cast<std::size_t>(k.Exponent), '0');
    return integer;
}

std::string GeneralText(bool negative, const Kept& k, const TNumberSeparators& s)
{
    const int e = k.Exponent;
    if (e > 15 || e < -3)
        return ScientificText(negative, k, 0, s);
    const std::string sign = negative ? "-" : "";
    if (e <= 0)
        return sign + "0" + s.DecimalMark + std::string(static_cast<std::size_t>(-e), '0') + k.Digits;
    std::string text = sign + IntegerPart(k);
    if (static_cast<int>(k.Digits.size()) > e)
        text += s.DecimalMark + k.Digits.substr(static_cast<std::size_t>(e));
    return text;
}

std::string GroupedText(bool negative, const Kept& k, int decimals, const TNumberSeparators& s)
{
    const std::string zeroFraction = decimals > 0 ? s.DecimalMark + std::string(static_cast<std::size_t>(decimals), '0') : "";
    if (k.Digits.empty())
        return "0" + zeroFraction;
    const int e = k.Exponent;
    if (e > 10)
        return ScientificText(negative, k, decimals <= 4 ? decimals : 0, s);
    std::string integer = e > 0 ? IntegerPart(k) : "0";
    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            grouped += s.GroupMark;
        grouped += integer[i];
    }
    std::string text = (negative ? "-" : "") + grouped;
    if (decimals > 0) {
        std::string fraction(static_cast<std::size_t>(e < 0 ? std::min(-e, decimals) : 0), '0');
        fraction += e > 0 ? (static_cast<int>(k.Digits.size()) > e ? k.Digits.substr(static_cast<std::size_t>(e)) : "") : k.Digits;
        fraction.resize(static_cast<std::size_t>(decimals), '0');
        text += s.DecimalMark + fraction;
    }
    return text;
}

// Significant digits (first non-zero to last non-zero) of a number text, and
// the digits after its decimal mark, ignoring group marks and the exponent.
struct DigitCount {
    int Significant = 0;
    int Decimals = -1;  // -1: no decimal mark
};

DigitCount CountDigits(const std::string& text, const TNumberSeparators& s)
{
    std::string mantissa = text.substr(0, text.find('E'));
    DigitCount count;
    const std::size_t mark = mantissa.find(s.DecimalMark);
    std::string digits;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mark != std::string::npos && i == mark)
            count.Decimals = 0;
        if (mantissa[i] >= '0' && mantissa[i] <= '9') {
            digits += mantissa[i];
            if (count.Decimals >= 0)
                ++count.Decimals;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos)
        count.Significant = static_cast<int>(digits.find_last_not_of('0') - first + 1);
    return count;
}

// Both formats under the caller's controls, which they must leave as found.
template <typename Format>
std::string Formatted(Format&& format, const std::string& what)
{
    const FloatControl before = CurrentFloatControl();
    std::string text;
    try {
        text = format();
    } catch (...) {
        Fail("the formats raise nothing", what);
    }
    Require(CurrentFloatControl() == before, "the formats restore the floating-point controls", what);
    Require(PendingFlags() == 0, "the formats leave no flag pending", what);
    return text;
}

// The text reads back to a value that formats to the same text.
template <typename Format>
void RequireReadBack(const std::string& text, const TNumberSeparators& s, Format&& format, const std::string& what)
{
    long double back = 0.0L;
    try {
        back = ParseNumber(text, s).Value();
    } catch (const Exception& failure) {
        Fail("a written number reads back", what + " -> " + Printable(text) + ": " + Printable(failure.Message()));
    }
    const std::string again = format(back);
    Require(again == text, "a written number reads back to a value that formats the same",
            what + " -> " + Printable(text) + " -> " + Exact(back) + " -> " + Printable(again));
}

// A text with the group mark is no number: ParseNumber refuses it, with the
// conversion failure and nothing else.
void RequireRefused(const std::string& text, const TNumberSeparators& s, const std::string& what)
{
    bool refused = false;
    try {
        (void)ParseNumber(text, s);
    } catch (const EConvertError&) {
        refused = true;
    } catch (...) {
        Fail("a grouped text is refused by EConvertError alone", what + " -> " + Printable(text));
    }
    Require(refused, "a grouped text with the group mark is refused", [&] { return what + " -> " + Printable(text); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ResetArithmetic();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t input[12] = {};
    std::memcpy(input, data, std::min<std::size_t>(size, sizeof input));
    std::uint8_t bytes[10];
    std::memcpy(bytes, input, 10);
    const int decimals = input[10] % 19;
    const TNumberSeparators s = SeparatorPair(input[11]);

    const Decoded d = Decode(bytes);
    char hex[64];
    std::snprintf(hex, sizeof hex, "pattern %02X%02X:%02X%02X%02X%02X%02X%02X%02X%02X, %d decimals", bytes[9], bytes[8], bytes[7], bytes[6],
                  bytes[5], bytes[4], bytes[3], bytes[2], bytes[1], bytes[0], decimals);
    const std::string what = hex + std::string(", marks '") + Printable(s.DecimalMark) + "' '" + Printable(s.GroupMark) + "'";

    const std::string general = Formatted([&] { return FormatGeneral(d.Value, s); }, what);
    const std::string grouped = Formatted([&] { return FormatGrouped(d.Value, decimals, s); }, what);

    if (d.Kind != Pattern::Finite) {
        const std::string expected = d.Kind == Pattern::NotANumber ? "NAN" : (d.Negative ? "-INF" : "INF");
        Require(general == expected, "FormatGeneral writes NAN, INF, -INF", what + " -> " + Printable(general));
        Require(grouped == expected, "FormatGrouped writes NAN, INF, -INF", what + " -> " + Printable(grouped));
        return 0;
    }

    const DigitCount generalCount = CountDigits(general, s);
    Require(generalCount.Significant <= 15, "FormatGeneral keeps at most 15 significant digits", what + " -> " + Printable(general));
    const DigitCount groupedCount = CountDigits(grouped, s);
    Require(groupedCount.Significant <= 10, "FormatGrouped keeps at most 10 significant digits", what + " -> " + Printable(grouped));
    if (grouped.find('E') == std::string::npos)
        Require(groupedCount.Decimals == (decimals > 0 ? decimals : -1), "FormatGrouped writes exactly k decimals",
                what + " -> " + Printable(grouped));

    std::string generalExpected = "0";
    std::string groupedExpected = GroupedText(false, Kept{}, decimals, s);
    if (d.Canonical != 0.0L) {
        const Expansion e = Expand(std::fabs(d.Canonical), what);
        // The digits both formats start from, before their own rounding hides a unit of the 18th.
        EighteenDigits found;
        {
            const QuietFloatScope quiet;
            found = DecimalSignificand(std::fabs(d.Value));
        }
        Require(std::to_string(found.Significand) == e.Digits && found.Exponent == e.Exponent, "the formats' 18 digits are the exact ones",
                [&] {
                    return what + " = " + Exact(d.Canonical) + " -> " + std::to_string(found.Significand) + "E" +
                           std::to_string(found.Exponent) + ", expected " + e.Digits + "E" + std::to_string(e.Exponent);
                });
        const Kept general15 = Rounded(e, 15);
        generalExpected = GeneralText(d.Negative && !general15.Digits.empty(), general15, s);
        const Kept groupedN = Rounded(e, std::min(e.Exponent + decimals, 10));
        groupedExpected = GroupedText(d.Negative && !groupedN.Digits.empty(), groupedN, decimals, s);
    }
    Require(general == generalExpected, "FormatGeneral follows the rules on the exact digits",
            [&] { return what + " = " + Exact(d.Canonical) + " -> " + Printable(general) + ", expected " + Printable(generalExpected); });
    Require(grouped == groupedExpected, "FormatGrouped follows the rules on the exact digits",
            [&] { return what + " = " + Exact(d.Canonical) + " -> " + Printable(grouped) + ", expected " + Printable(groupedExpected); });

    RequireReadBack(
        general, s, [&](long double v) { return FormatGeneral(v, s); }, what);
    if (s.GroupMark.empty() || grouped.find(s.GroupMark) == std::string::npos)
        RequireReadBack(
            grouped, s, [&](long double v) { return FormatGrouped(v, decimals, s); }, what);
    else
        RequireRefused(grouped, s, what);
    return 0;
}
