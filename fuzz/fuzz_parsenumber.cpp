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
//  (B) when the text has at most 15 significant digits and v is normal, v
//      reads back unchanged: ParseNumber(g) == v. v lies so close to the
//      text's decimal value that g writes exactly the text's digits, and both
//      texts convert to the nearest value.
//  (C) v is exact: the nearest extended value (ties to even) to D * 10^p, D
//      the integer of the mantissa digits and p the exponent less the digits
//      after the mark, checked against an exact reference; 0 when p <= -5120
//      (a divisor of 10^5120 or more gives 0 at once); negative, zero
//      included, exactly when the text has a minus sign.

#include "FuzzSupport.h"
#include "NumberSyntax.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/tests/ExactReference.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The decimal make-up of a text that ParseNumber accepted.
struct DecimalMakeUp {
    bool Negative = false;
    std::string Digits;         // the mantissa digits without leading zeros: D
    int SignificantDigits = 0;  // first non-zero mantissa digit to last non-zero one
    long long Scale = 0;        // exponent minus digits after the decimal mark: p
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
        makeUp.Negative = text[i++] == '-';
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
        makeUp.Digits = mantissa.substr(first);
        makeUp.SignificantDigits = static_cast<int>(mantissa.find_last_not_of('0') - first + 1);
    }
    makeUp.Scale = exponent - fractionDigits;
    return makeUp;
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
        Require(failure.Message() == "'" + text + "' is not a valid floating point value", "EConvertError carries its exact message",
                [&] { return Printable(text) + " -> " + Printable(failure.Message()); });
    } catch (const Exception& failure) {
        Fail("only EConvertError leaves ParseNumber", Printable(text) + " -> " + Printable(failure.Message()));
    } catch (...) {
        Fail("only EConvertError leaves ParseNumber", Printable(text) + " -> a foreign exception");
    }
    Require(CurrentFloatControl() == before, "ParseNumber restores the floating-point controls", [&] { return Printable(text); });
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
    Require(std::isfinite(v), "an accepted text gives a finite number", [&] { return Printable(text) + " -> " + Exact(v); });

    const DecimalMakeUp makeUp = MakeUpOf(text, separators.DecimalMark);
    auto valueDetails = [&] { return Printable(text) + " -> " + Exact(v); };
    Require(std::signbit(v) == makeUp.Negative, "(C) the value is negative exactly after a minus sign", valueDetails);
    if (makeUp.Scale <= -5120)
        Require(v == 0.0L, "(C) a divisor of 10^5120 or more gives 0", valueDetails);
    else
        Require(IsNearest(std::fabs(v), Decimal(makeUp.Digits, makeUp.Scale)), "(C) the value is the nearest extended value to the text",
                valueDetails);

    const std::string general = FormatGeneral(v, separators);
    const int kind = std::fpclassify(v);
    if (kind != FP_NORMAL && kind != FP_ZERO)
        return 0;

    long double readBack = 0.0L;
    Require(Parse(general, separators, readBack), "(A) the general form of an accepted number reads back",
            [&] { return Printable(text) + " -> " + Printable(general); });
    const std::string again = FormatGeneral(readBack, separators);
    Require(again == general, "(A) the general form reads back to a value that formats the same",
            [&] { return Printable(text) + " -> " + Printable(general) + " -> " + Exact(readBack) + " -> " + Printable(again); });

    if (makeUp.SignificantDigits <= 15)
        Require(readBack == v, "(B) a text of at most 15 digits reads back unchanged through FormatGeneral",
                [&] { return Printable(text) + " = " + Exact(v) + " -> " + Printable(general) + " -> " + Exact(readBack); });
    return 0;
}
