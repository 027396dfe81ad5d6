#include "NumberText.h"

#include "DecimalDigits.h"
#include "FloatEnvironment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

// d1, the other digits after the decimal mark, "E" and the exponent E - 1,
// its magnitude padded with zeros to `width` digits.
std::string Scientific(const std::string& sign, const DecimalDigits& d, int width, const TNumberSeparators& separators)
{
    std::string text = sign + d.Digits.substr(0, 1);
    if (d.Digits.size() > 1)
        text += separators.DecimalMark + d.Digits.substr(1);
    text += 'E';
    const int exponent = d.Exponent - 1;
    if (exponent < 0)
        text += '-';
    std::string magnitude = std::to_string(std::abs(exponent));
    if (static_cast<int>(magnitude.size()) < width)
        magnitude.insert(0, static_cast<std::size_t>(width) - magnitude.size(), '0');
    return text + magnitude;
}

std::string Grouped(const std::string& integerDigits, const std::string& groupMark)
{
    if (groupMark.empty())
        return integerDigits;
    std::string text;
    const std::size_t count = integerDigits.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            text += groupMark;
        text += integerDigits[i];
    }
    return text;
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
    std::string special;
    if (SpecialText(v, special))
        return special;
    const int k = std::clamp(decimals, 0, 18);

    DecimalDigits d;
    if (v != 0.0L) {
        const EighteenDigits all = DecimalSignificand(std::fabs(v));
        d = RoundDigits(all, std::min(all.Exponent + k, 10));
    }
    if (d.Digits.empty()) {
        std::string text = "0";
        if (k > 0)
            text += separators.DecimalMark + std::string(static_cast<std::size_t>(k), '0');
        return text;
    }

    const std::string sign = std::signbit(v) ? "-" : "";
    const int e = d.Exponent;
    if (e > 10)
        return Scientific(sign, d, k <= 4 ? k : 0, separators);

    std::string integerDigits = "0";
    std::string rest = d.Digits;
    if (e > 0) {
        integerDigits = d.Digits.substr(0, static_cast<std::size_t>(std::min<int>(e, static_cast<int>(d.Digits.size()))));
        integerDigits.resize(static_cast<std::size_t>(e), '0');
        rest = d.Digits.size() > static_cast<std::size_t>(e) ? d.Digits.substr(static_cast<std::size_t>(e)) : "";
    }
    std::string text = sign + Grouped(integerDigits, separators.GroupMark);
    if (k > 0) {
        std::string fraction;
        if (e < 0)
            fraction.assign(static_cast<std::size_t>(std::min(-e, k)), '0');
        fraction += rest;
        fraction.resize(static_cast<std::size_t>(k), '0');
        text += separators.DecimalMark + fraction;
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
    std::string special;
    if (SpecialText(v, special))
        return special;
    if (v == 0.0L)
        return "0";

    const DecimalDigits d = RoundDigits(DecimalSignificand(std::fabs(v)), 15);
    const std::string sign = std::signbit(v) ? "-" : "";
    const int e = d.Exponent;
    if (e > 15 || e < -3)
        return Scientific(sign, d, 0, separators);
    if (e <= 0)
        return sign + "0" + separators.DecimalMark + std::string(static_cast<std::size_t>(-e), '0') + d.Digits;

    std::string integerDigits = d.Digits.substr(0, std::min<std::size_t>(static_cast<std::size_t>(e), d.Digits.size()));
    integerDigits.resize(static_cast<std::size_t>(e), '0');
    std::string text = sign + integerDigits;
    if (d.Digits.size() > static_cast<std::size_t>(e))
        text += separators.DecimalMark + d.Digits.substr(static_cast<std::size_t>(e));
    return text;
}
