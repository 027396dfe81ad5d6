/*
 * Turns an extended number into text, either grouped with a fixed number of decimals or in a short
 * general form. Both reduce the magnitude to a rounded digit string and a decimal exponent E, read
 * as 0.d1d2... times 10^E, and lay the digits out with the given separators. Only the magnitude is
 * converted, so the sign is written separately, and NaN and the infinities leave early as words.
 */
#include "NumberText.h"

#include "DecimalDigits.h"
#include "FloatEnvironment.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// "NAN" and "INF" ("-INF"); nothing else of this program produces them.
bool SpecialText(long double v, std::string& text)
{
    if (std::isnan(v)) {
        text = "NAN";
        return true;
    }
    if (std::isinf(v)) {
        text = v < 0 ? "-INF" : "INF";
        return true;
    }
    return false;
}

// Appends d1, the other digits after the decimal mark, "E" and the exponent
// E - 1, its magnitude padded with zeros to `width` digits.
void AppendScientific(std::string& text, const DecimalDigits& d, int width, const TNumberSeparators& separators)
{
    // Needs at least one digit; both callers have dealt with zero before. Digits "125" with
    // Exponent 13 and width 4 give "1.25E0012".
    text += d.Digits[0];
    if (d.Digits.size() > 1) {
        text += separators.DecimalMark;
        text.append(d.Digits, 1);
    }
    text += 'E';
    const int exponent = d.Exponent - 1;
    if (exponent < 0)
        text += '-';
    char magnitude[16];
    const auto written = std::to_chars(magnitude, magnitude + sizeof magnitude, std::abs(exponent));
    const auto length = static_cast<int>(written.ptr - magnitude);
    if (length < width)
        text.append(static_cast<std::size_t>(width - length), '0');
    text.append(magnitude, written.ptr);
}

// Appends the integer digits with the group mark between groups of three.
void AppendGrouped(std::string& text, std::string_view integerDigits, const std::string& groupMark)
{
    if (groupMark.empty()) {
        text += integerDigits;
        return;
    }
    const std::size_t count = integerDigits.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Counts from the right: seven digits get a mark before indexes 1 and 4, as in 1,234,567.
        // The test i > 0 keeps six digits from starting with a mark.
        if (i > 0 && (count - i) % 3 == 0)
            text += groupMark;
        text += integerDigits[i];
    }
}

// The first `count` digits, filled up with "0" where the string is shorter.
void AppendFilled(std::string& text, const std::string& digits, std::size_t count)
{
    const std::size_t taken = std::min(count, digits.size());
    text.append(digits, 0, taken);
    text.append(count - taken, '0');
}

}  // namespace

std::string FormatGrouped(Extended value, int decimals)
{
    return FormatGrouped(value, decimals, NumberSeparators());
}

std::string FormatGrouped(Extended value, int decimals, const TNumberSeparators& separators)
{
    const QuietFloatScope quiet;
    const long double v = value.Value();
    std::string text;
    if (SpecialText(v, text))
        return text;
    const int k = std::clamp(decimals, 0, 18);

    DecimalDigits d;
    if (v != 0.0L) {
        const EighteenDigits all = DecimalSignificand(std::fabs(v));
        // Keeps the E integer digits and k decimals, ten digits at most: 1234.567 with k = 2 has E
        // = 4 and keeps six, giving 1234.57. For a tiny value the count can be zero or negative.
        d = RoundDigits(all, std::min(all.Exponent + k, 10));
    }
    // Returns before the sign is written, so negative zero shows as plain 0.00.
    if (d.Digits.empty()) {
        text += '0';
        if (k > 0) {
            text += separators.DecimalMark;
            text.append(static_cast<std::size_t>(k), '0');
        }
        return text;
    }

    if (std::signbit(v))
        text += '-';
    const int e = d.Exponent;
    if (e > 10) {
        // The number of decimals also sets the exponent's width up to 4: with k = 4 an exponent of
        // 12 is written E0012, with k = 5 it is E12.
        AppendScientific(text, d, k <= 4 ? k : 0, separators);
        return text;
    }

    std::size_t used = 0;  // digits of the string in the integer part
    if (e > 0) {
        // E is 1 to 10 here, so ten characters suffice. Digits "12" with E = 4 are filled up to
        // 1200.
        char integerDigits[10];
        used = std::min<std::size_t>(static_cast<std::size_t>(e), d.Digits.size());
        std::fill(std::copy_n(d.Digits.begin(), used, integerDigits), integerDigits + e, '0');
        AppendGrouped(text, std::string_view(integerDigits, static_cast<std::size_t>(e)), separators.GroupMark);
    } else {
        text += '0';
    }
    if (k > 0) {
        text += separators.DecimalMark;
        const std::size_t before = text.size();
        // Zeros between the mark and the first digit: 0.0025 has E = -2 and gets two.
        if (e < 0)
            text.append(static_cast<std::size_t>(std::min(-e, k)), '0');
        text.append(d.Digits, used);
        // Brings the decimals to exactly k. 1234567.891 with k = 6 has only three decimals within
        // its ten digits; zeros fill the rest.
        text.resize(before + static_cast<std::size_t>(k), '0');
    }
    return text;
}

std::string FormatGeneral(Extended value)
{
    return FormatGeneral(value, NumberSeparators());
}

std::string FormatGeneral(Extended value, const TNumberSeparators& separators)
{
    const QuietFloatScope quiet;
    const long double v = value.Value();
    std::string text;
    if (SpecialText(v, text))
        return text;
    if (v == 0.0L)
        return "0";

    const DecimalDigits d = RoundDigits(DecimalSignificand(std::fabs(v)), 15);
    if (std::signbit(v))
        text += '-';
    const int e = d.Exponent;
    // The plain form covers 0.0001 (E = -3) up to fifteen integer digits; 0.00001 becomes 1E-5 and
    // 10^15 becomes 1E15.
    if (e > 15 || e < -3) {
        AppendScientific(text, d, 0, separators);
    } else if (e <= 0) {
        text += '0';
        text += separators.DecimalMark;
        text.append(static_cast<std::size_t>(-e), '0');
        text += d.Digits;
    } else {
        AppendFilled(text, d.Digits, static_cast<std::size_t>(e));
        if (d.Digits.size() > static_cast<std::size_t>(e)) {
            text += separators.DecimalMark;
            text.append(d.Digits, static_cast<std::size_t>(e));
        }
    }
    return text;
}
