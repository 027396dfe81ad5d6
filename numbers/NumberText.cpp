#include "NumberText.h"

#include "DecimalScaling.h"
#include "Exceptions.h"
#include "FloatEnvironment.h"

#include <cstddef>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void RaiseNotANumber(const std::string& text)
{
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

}  // namespace

Extended ParseNumber(const std::string& text)
{
    return ParseNumber(text, NumberSeparators());
}

// Reads the text byte by byte; the decimal mark, one character of possibly
// several UTF-8 bytes, is matched as a whole. Only the blank of code 32 counts
// as a space.
Extended ParseNumber(const std::string& text, const TNumberSeparators& separators)
{
    const QuietFloatScope quiet;

    const std::size_t end = text.size();
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < end && text[i] == ' ')
            ++i;
    };

    skipSpaces();
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The digits form an integer (exact up to 19 of them); f counts those after the mark.
    long double v = 0.0L;
    FloatBarrier(v);
    long long f = 0;
    bool taken = false;
    for (; i < end && IsDigit(text[i]); ++i) {
        v = v * 10.0L + static_cast<long double>(text[i] - '0');
        taken = true;
    }
    const std::string& mark = separators.DecimalMark;
    if (!mark.empty() && text.compare(i, mark.size(), mark) == 0) {
        i += mark.size();
        taken = true;
        for (; i < end && IsDigit(text[i]); ++i) {
            v = v * 10.0L + static_cast<long double>(text[i] - '0');
            ++f;
        }
    }
    if (!taken)
        RaiseNotANumber(text);

    // The exponent stops taking digits once it reaches 500; a digit left
    // over then makes the text fail below.
    long long x = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        for (; i < end && IsDigit(text[i]) && x < 500; ++i)
            x = x * 10 + (text[i] - '0');
        if (negativeExponent)
            x = -x;
    }

    skipSpaces();
    if (i != end)
        RaiseNotANumber(text);

    const long long p = x - f;
    if (p <= -5120)
        v = 0.0L;
    else
        v = ScaleByPowerOfTen(v, p);
    if (negative)
        v = -v;

    FloatBarrier(v);
    if (std::fetestexcept(FE_INVALID | FE_OVERFLOW) != 0)
        RaiseNotANumber(text);
    return v;
}
