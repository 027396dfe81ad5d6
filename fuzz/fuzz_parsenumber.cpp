// ParseNumber on arbitrary bytes. The first byte picks the separator pair,
// the rest is the field text.
//
// Checked for every input:
//  - the text is accepted exactly when it follows the number syntax and its
//    digits and value fit the extended range (NumberSyntax.h): a text of the
//    syntax that is refused and a text outside it that is accepted both break
//    the target; only texts within a part in 10^16 of the largest number are
//    left to either answer;
//  - the text either gives a finite number or raises EConvertError with the
//    message "'<text>' is not a valid floating point value"; nothing else
//    leaves ParseNumber;
//  - the caller's floating-point control bits are as before and no flag is
//    left pending.
//
// Checked for every accepted text with value v, where g = FormatGeneral(v):
//  (A) when v is 0 or a normal number (not denormal), g reads back to a value
//      that formats to g again. g holds at most 15 significant digits; reading
//      it back errs by far less than half a unit of its 15th digit, so the
//      18 digits of the read-back value round to the same 15.
//  (B) when the text is exact and g is too, v reads back unchanged:
//      ParseNumber(g) == v. "Exact" means: the mantissa digits, counted from
//      the first non-zero one to the last digit written, are at most 19 (so
//      they form an exact integer D), they hold at most 15 significant digits,
//      and the decimal scale (exponent minus digits after the mark) lies in
//      -27..27 (so 10^scale is exact). Such a text converts with one rounding
//      to the nearest value; v is then close enough to D * 10^scale that g
//      writes exactly D's significant digits, so g stands for the same decimal
//      value and, being exact as well, converts to the same nearest value.
//      Texts beyond these bounds convert through several roundings and may
//      differ from g's conversion in the last bits; only (A) holds for them.

#include "FuzzSupport.h"
#include "NumberSyntax.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The decimal make-up of a text that ParseNumber accepted.
struct DecimalMakeUp {
    int SignificantDigits = 0;  // first non-zero mantissa digit to last non-zero one
    int DigitsFromFirst = 0;    // first non-zero mantissa digit to last mantissa digit
    long long Scale = 0;        // exponent minus digits after the decimal mark
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

DecimalMakeUp MakeUpOf(const std::string& text, const std::string& decimalMark)
{
    DecimalMakeUp makeUp;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::string mantissa;
    long long fractionDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        mantissa += text[i];
    if (text.compare(i, decimalMark.size(), decimalMark) == 0) {
        i += decimalMark.size();
        for (; i < text.size() && IsDigit(text[i]); ++i, ++fractionDigits)
            mantissa += text[i];
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    const std::size_t first = mantissa.find_first_not_of('0');
    if (first != std::string::npos) {
        const std::size_t last = mantissa.find_last_not_of('0');
        makeUp.SignificantDigits = static_cast<int>(last - first + 1);
        makeUp.DigitsFromFirst = static_cast<int>(mantissa.size() - first);
    }
    makeUp.Scale = exponent - fractionDigits;
    return makeUp;
}

bool IsExact(const DecimalMakeUp& makeUp)
{
    return makeUp.DigitsFromFirst <= 19 && makeUp.SignificantDigits <= 15 && makeUp.Scale >= -27 &&
           makeUp.Scale <= 27;
}

// ParseNumber under the fuzzed pair; any failure but EConvertError with its
// exact message breaks the contract.
bool Parse(const std::string& text, const TNumberSeparators& separators, long double& value)
{
    const FloatControl before = CurrentFloatControl();
    bool accepted = false;
    try {
        value = ParseNumber(text, separators).Value();
        accepted = true;
    } catch (const EConvertError& failure) {
        Require(failure.Message() == "'" + text + "' is not a valid floating point value",
                "EConvertError carries its exact message",
                [&] { return Printable(text) + " -> " + Printable(failure.Message()); });
    } catch (const Exception& failure) {
        Fail("only EConvertError leaves ParseNumber", Printable(text) + " -> " + Printable(failure.Message()));
    } catch (...) {
        Fail("only EConvertError leaves ParseNumber", Printable(text) + " -> a foreign exception");
    }
    Require(CurrentFloatControl() == before, "ParseNumber restores the floating-point controls",
            [&] { return Printable(text); });
    Require(PendingFlags() == 0, "ParseNumber leaves no flag pending", [&] { return Printable(text); });
    return accepted;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ResetArithmetic();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const TNumberSeparators separators = SeparatorPair(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    long double v = 0.0L;
    const bool accepted = Parse(text, separators, v);
    const Verdict expected = ExpectedVerdict(text, separators.DecimalMark);
    if (expected != Verdict::Either)
        Require(accepted == (expected == Verdict::Number),
                accepted ? "a text outside the number syntax or range is refused"
                         : "a text of the number syntax within the range is accepted",
                [&] { return "'" + Printable(text) + "' with the mark '" + Printable(separators.DecimalMark) + "'"; });
    if (!accepted)
        return 0;
    Require(std::isfinite(v), "an accepted text gives a finite number",
            [&] { return Printable(text) + " -> " + Exact(v); });

    const std::string general = FormatGeneral(v, separators);
    const int kind = std::fpclassify(v);
    if (kind != FP_NORMAL && kind != FP_ZERO)
        return 0;

    long double readBack = 0.0L;
    Require(Parse(general, separators, readBack), "(A) the general form of an accepted number reads back",
            [&] { return Printable(text) + " -> " + Printable(general); });
    const std::string again = FormatGeneral(readBack, separators);
    Require(again == general, "(A) the general form reads back to a value that formats the same", [&] {
        return Printable(text) + " -> " + Printable(general) + " -> " + Exact(readBack) + " -> " + Printable(again);
    });

    if (IsExact(MakeUpOf(text, separators.DecimalMark)) && IsExact(MakeUpOf(general, separators.DecimalMark)))
        Require(readBack == v, "(B) an exact text of at most 15 digits reads back unchanged through FormatGeneral",
                [&] { return Printable(text) + " = " + Exact(v) + " -> " + Printable(general) + " -> " + Exact(readBack); });
    return 0;
}
