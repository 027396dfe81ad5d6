#pragma once

// Whether a field text is a number, decided from its characters alone, without
// converting it: the fuzz targets' own statement of the number syntax, against
// which ParseNumber's acceptance is checked in both directions.
//
// A number is: blanks (code 32 only), an optional sign, decimal digits with at
// most one decimal mark among or around them (at least one digit, or the mark),
// an optional exponent ("E" or "e", an optional sign, digits), blanks. The
// exponent's digits are taken while their value is below 500; a digit left
// over makes the text no number. A text of that syntax is still no number when
// its digits alone (all mantissa digits as one integer, before the mark is
// applied) or its value lie beyond the largest finite extended number.

#include <cfloat>
#include <cstdio>
#include <string>

struct NumberSyntax {
    bool Matches = false;   // the characters follow the syntax
    bool Negative = false;  // a "-" before the digits
    std::string Digits;     // every mantissa digit, integer and fraction part, in order
    long long FractionDigits = 0;
    long long Exponent = 0;  // as read, sign applied; at most 4999 in magnitude
};

inline bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline NumberSyntax ReadNumberSyntax(const std::string& text, const std::string& decimalMark)
{
    NumberSyntax syntax;
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return syntax;  // empty, or blanks only
    const std::size_t end = text.find_last_not_of(' ') + 1;

    std::size_t i = begin;
    if (text[i] == '+' || text[i] == '-')
        syntax.Negative = text[i++] == '-';

    bool mantissa = false;
    while (i < end && IsDecimalDigit(text[i])) {
        syntax.Digits += text[i++];
        mantissa = true;
    }
    if (!decimalMark.empty() && text.compare(i, decimalMark.size(), decimalMark) == 0 && i + decimalMark.size() <= end) {
        i += decimalMark.size();
        mantissa = true;
        while (i < end && IsDecimalDigit(text[i])) {
            syntax.Digits += text[i++];
            ++syntax.FractionDigits;
        }
    }
    if (!mantissa)
        return syntax;

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        // Every digit but the last must leave the value below 500.
        long long value = 0;
        while (i < end && IsDecimalDigit(text[i])) {
            if (value >= 500)
                return syntax;
            value = value * 10 + (text[i++] - '0');
        }
        syntax.Exponent = negative ? -value : value;
    }
    syntax.Matches = i == end;
    return syntax;
}

// Where a decimal 0.D x 10^e lies against the largest finite extended number.
// Texts whose first 17 significant digits are those of the largest number
// (within about one part in 10^16 of it) are left undecided: there the answer
// depends on how the last bits are rounded.
enum class Magnitude { Fits, Beyond, AtTheBorder };

inline Magnitude CompareWithLargest(const std::string& significant, long long decimalExponent)
{
    static const std::string largestDigits = [] {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.40Le", LDBL_MAX);  // d.ddd...e+4932
        std::string digits;
        for (const char* p = buffer; *p != 'e'; ++p)
            if (IsDecimalDigit(*p))
                digits += *p;
        return digits;
    }();
    constexpr long long largestExponent = LDBL_MAX_10_EXP + 1;  // 0.1189... x 10^4933
    constexpr std::size_t undecidedDigits = 17;

    if (significant.empty() || decimalExponent < largestExponent)
        return Magnitude::Fits;
    if (decimalExponent > largestExponent)
        return Magnitude::Beyond;
    if (significant.compare(0, undecidedDigits, largestDigits, 0, undecidedDigits) == 0)
        return Magnitude::AtTheBorder;
    return significant < largestDigits ? Magnitude::Fits : Magnitude::Beyond;
}

// Beyond when the digits alone or the value are beyond the largest number.
inline Magnitude MagnitudeOf(const NumberSyntax& syntax)
{
    const std::size_t first = syntax.Digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Magnitude::Fits;  // zero, whatever its exponent
    const std::string significant = syntax.Digits.substr(first);
    const auto length = static_cast<long long>(significant.size());
    const Magnitude digits = CompareWithLargest(significant, length);
    const Magnitude value = CompareWithLargest(significant, length + syntax.Exponent - syntax.FractionDigits);
    if (digits == Magnitude::Beyond || value == Magnitude::Beyond)
        return Magnitude::Beyond;
    if (digits == Magnitude::AtTheBorder || value == Magnitude::AtTheBorder)
        return Magnitude::AtTheBorder;
    return Magnitude::Fits;
}

// What ParseNumber must do with a text: accept it, refuse it, or either.
enum class Verdict { Number, NotANumber, Either };

inline Verdict ExpectedVerdict(const std::string& text, const std::string& decimalMark)
{
    const NumberSyntax syntax = ReadNumberSyntax(text, decimalMark);
    if (!syntax.Matches)
        return Verdict::NotANumber;
    switch (MagnitudeOf(syntax)) {
    case Magnitude::Fits: return Verdict::Number;
    case Magnitude::Beyond: return Verdict::NotANumber;
    case Magnitude::AtTheBorder: break;
    }
    return Verdict::Either;
}
