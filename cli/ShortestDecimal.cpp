/*
 * Has the C++ library write the number in scientific form, takes that text apart into sign, digits
 * and exponent, and sets the digits out again in fixed or exponent form with the marks the caller
 * wants.
 */
#include "ShortestDecimal.h"

#include <charconv>

std::string ShortestDecimal(long double value, std::string_view decimalMark, char exponentMark)
{
    // "-d.ddde+xx": the fewest digits that round-trip, from the C++ library.
    char scientific[64];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    const std::string_view text(scientific, static_cast<std::size_t>(written.ptr - scientific));
    const std::size_t e = text.find('e');
    int exponent = 0;
    const char* sign = text.data() + e + 1;  // "+" or "-"
    // from_chars accepts a minus but no plus, so the sign is passed over and applied by hand.
    std::from_chars(sign + 1, text.data() + text.size(), exponent);
    if (*sign == '-')
        exponent = -exponent;
    std::string digits;
    bool negative = false;
    for (const char c : text.substr(0, e)) {
        if (c == '-')
            negative = true;
        else if (c != '.')
            digits += c;
    }
    const auto count = static_cast<int>(digits.size());

    std::string out = negative ? "-" : "";
    if (exponent >= 0 && exponent < 15) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        out.append(digits, 0, whole);
        // 1500 arrives as digits 15 with exponent 3: four whole digits are needed, so two zeros
        // are added.
        if (digits.size() < whole)
            out.append(whole - digits.size(), '0');
        if (digits.size() > whole) {
            out += decimalMark;
            out.append(digits, whole);
        }
    } else if (exponent < 0 && exponent >= -4) {
        out += '0';
        out += decimalMark;
        // 0.00025 has exponent -4, which puts three zeros between the mark and 25.
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        out += digits[0];
        if (count > 1) {
            out += decimalMark;
            out.append(digits, 1);
        }
        out += exponentMark;
        out += std::to_string(exponent);
    }
    return out;
}
