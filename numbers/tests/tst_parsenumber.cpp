// Field texts to numbers: the accepted forms, the refused ones, the nearest
// value at every magnitude (checked against an exact reference), the borders
// of the range, and the floating-point state around a conversion.

#include "ExactReference.h"
#include "TestSupport.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"

#include <cfloat>
#include <cmath>
#include <random>

// Checks ParseNumber against expected values that do not come from ParseNumber itself: compiler
// literals, significands written in hexadecimal, and exact big-integer arithmetic. The table tests
// feed rows of texts to a checking function, which compares value and sign or, for a refusal, the
// whole message. Texts beside rounding borders are computed exactly and then cut to 25 digits, and
// random texts are judged by the exact reference. The last tests cover what a conversion shares
// with its caller: rounding and precision modes, pending exception flags and the process-wide
// separator record. Tests that change such state put it back before they compare.
class ParseNumberTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, not before each test, so a test that changes the floating-point modes has to
    // reset them itself, as callerEnvironmentRestored does.
    void initTestCase() { ResetArithmetic(); }

    void parse_data();
    void parse();
    void borders_data();
    void borders();
    void nearestOfRandomTexts();
    void refusal_data();
    void refusal();
    void callerEnvironmentRestored();
    void faultFlagsOfRefusalNotLeftPending();
    void readsTheProcessRecord();
};

void ParseNumberTest::parse_data()
{
    QTest::addColumn<QByteArray>("decimalMark");
    QTest::addColumn<QByteArray>("groupMark");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<long double>("expected");

    // The compiler's own conversion of a literal is the nearest value.
    auto row = [](const char* name, const char* decimal, const char* group, const std::string& text, long double expected) {
        QTest::newRow(name) << QByteArray(decimal) << QByteArray(group) << QByteArray::fromStdString(text) << expected;
    };
    row("whole number", ",", " ", "2400", 2400.0L);
    row("spaces around a minus", ",", " ", "  -57  ", -57.0L);
    row("plus sign", ",", " ", "+5", 5.0L);
    row("decimal mark", ",", " ", "2,5", 2.5L);
    row("mark first", ",", " ", ",5", 0.5L);
    row("mark last", ",", " ", "5,", 5.0L);
    // A mark with no digit on either side counts as zero, whereas a text with neither digit nor
    // mark, such as "E3", is refused.
    row("mark alone", ",", " ", ",", 0.0L);
    row("minus and mark", ",", " ", "-,", -0.0L);
    row("minus zero", ",", " ", "-0", -0.0L);
    row("leading zeros", ",", " ", "007,50", 7.5L);
    row("small e", ",", " ", "1e3", 1000.0L);
    row("capital E", ",", " ", "1E3", 1000.0L);
    row("exponent plus", ",", " ", "1E+3", 1000.0L);
    row("exponent minus", ",", " ", "1E-3", 0.001L);
    // An E with no digits after it, with or without a sign, counts as an exponent of zero.
    row("E without digits", ",", " ", "1E", 1.0L);
    row("E and sign without digits", ",", " ", "1E+", 1.0L);
    row("E minus without digits", ",", " ", "1e-", 1.0L);
    row("exponent then spaces", ",", " ", "2,5E2 ", 250.0L);
    row("mantissa and exponent digits", ",", " ", "12,5E-1", 1.25L);
    row("exponent reaching 500", ",", " ", "1E500", 1e500L);
    // 10^4999 is beyond the largest long double, so multiplying in floating point would be zero
    // times infinity, which is not a number. The result has to stay zero, with its sign.
    row("zero times a huge power", ",", " ", "0E4999", 0.0L);
    row("minus zero times a huge power", ",", " ", "-0E4999", -0.0L);
    // Too small a value becomes zero and is accepted; too large a value is refused.
    row("underflow to zero", ",", " ", "1E-4999", 0.0L);
    // 10^4000 written with 5120 digits after the mark: a divisor of 10^5120 gives 0 at once.
    const std::string tenToThe4000 = "1" + std::string(4000, '0');
    // 1119 zeros and the 4001 digits of 10^4000 make 5120 digits after the mark. The quotient
    // would be 10^-1120, well inside the range, so the zero comes from the size of the divisor
    // alone.
    row("divisor of 10^5120", ",", " ", "," + std::string(1119, '0') + tenToThe4000, 0.0L);
    row("divisor of 10^5120 with minus", ",", " ", "-," + std::string(1119, '0') + tenToThe4000, -0.0L);
    // One zero fewer makes 5119 digits after the mark, and 10^4000 / 10^5119 is computed as
    // 10^-1119.
    row("divisor just below 10^5120", ",", " ", "," + std::string(1118, '0') + tenToThe4000, 1e-1119L);
    row("denormal", ",", " ", "1E-4940", 1e-4940L);
    row("largest power of ten", ",", " ", "1E4932", 1e4932L);
    // The digits read as a whole number, 10^4932 - 1, still fit below the largest finite value of
    // about 1.19E4932, and the quotient is so close to 1 that it rounds to it.
    row("4932 digits after the mark", ",", " ", "," + std::string(4932, '9'), 1.0L);
    // Texts whose values the scaling in several rounded steps missed by 2 to 4 units.
    row("nearest at 3E-92", ",", " ", "3E-92", 0xfa4f9c6f955894d6p-368L);
    // Sixteen hexadecimal digits spell out all 64 bits of the significand, so the expected value
    // involves no decimal conversion.
    row("nearest at 55E-62", ",", " ", "55E-62", 0xe241c2aabc1c837cp-264L);
    row("nearest at 1E-162", ",", " ", "1E-162", 0xe65829b3046b0afap-602L);
    row("nearest at 1E502", ",", " ", "1E502", 0xc313d78699812510p1604L);
    row("nearest at 1E-2979", ",", " ", "1E-2979", 0xfbcff74f9fe8f8e2p-9960L);
    // Exactly halfway between two neighbours: the even significand wins.
    row("tie of 20 digits rounds down to even", ",", " ", "18446744073709551617", 18446744073709551616.0L);
    // From 2^64 = 18446744073709551616 upwards neighbours are 2 apart, so ...619 lies midway
    // between ...618 and ...620. Their significands are 2^63 + 1 and 2^63 + 2, and the even one
    // gives ...620.
    row("tie of 20 digits rounds up to even", ",", " ", "18446744073709551619", 18446744073709551620.0L);
    row("tie of a long text", ",", " ", "18446744073709551617," + std::string(30, '0'), 18446744073709551616.0L);
    // The single 1 at the 31st place after the mark lifts the value off the tie, so the last
    // digits of a long text must still count.
    row("just above a tie of a long text", ",", " ", "18446744073709551617," + std::string(30, '0') + "1", 18446744073709551618.0L);
    // The mantissa fits 64 bits exactly and only the multiplication by ten rounds. Neighbours
    // above 2^65 are 4 apart, so ...250 is midway between ...248 and ...252, and ...248 has the
    // even significand.
    row("tie of one scaling rounds down to even", ",", " ", "3689348814741910325E1", 36893488147419103248.0L);
    row("tie of one scaling rounds up to even", ",", " ", "3689348814741910327E1", 36893488147419103272.0L);
    row("one tenth rounds once", ",", " ", "0,1", 0.1L);
    row("19 digits rounds once", ",", " ", "1,234567890123456789", 1.234567890123456789L);
    // 10^27 is the largest power of ten that a 64-bit significand holds exactly, as 5^27 is below
    // 2^64 and 5^28 is not. Mantissa and power are both exact here, so a single division rounds
    // once.
    row("19 digits over 10^27", ",", " ", "1234567890123456789E-27", 1.234567890123456789e-9L);
    row("19 digits times 10^27", ",", " ", "9999999999999999999E27", 9999999999999999999e27L);
    row("largest 64-bit integer", ",", " ", "18446744073709551615", 18446744073709551615.0L);
    row("point pair", ".", ",", "2.5", 2.5L);
    row("point pair exponent", ".", ",", "-1.5e-2", -0.015L);
    row("empty group mark", ",", "", "1000,5", 1000.5L);
    row("two-byte decimal mark", "\xD9\xAB", " ",
        "2\xD9\xAB"
        "5",
        2.5L);
}

void ParseNumberTest::parse()
{
    QFETCH(QByteArray, decimalMark);
    QFETCH(QByteArray, groupMark);
    QFETCH(QByteArray, text);
    QFETCH(long double, expected);

    const long double value = ParseNumber(text.toStdString(), Separators(decimalMark.toStdString(), groupMark.toStdString())).Value();
    QCOMPARE(value, expected);
    // Zero and minus zero compare equal, so the sign needs a check of its own.
    QCOMPARE(std::signbit(value), std::signbit(expected));
}

namespace {

// A text of 25 significant digits just beside the exact number
// mantissa * 2^twos, below or above it; the number has more digits than that.
std::string TextBeside(unsigned __int128 mantissa, long long twos, bool above)
{
    // Works out all decimal digits of the number and keeps the first 25. Cutting the rest off
    // gives a text just below the number; raising the 25th digit by one gives a text just above
    // it.
    BigUnsigned exact(mantissa);
    long long tens = 0;
    if (twos >= 0) {
        exact.ShiftLeft(twos);
    } else {
        exact.MultiplyByPowerOfFive(-twos);  // m * 2^-k = m * 5^k * 10^-k
        tens = twos;
    }
    const std::string digits = exact.ToDigits();
    std::string kept = digits.substr(0, 25);
    // If only zeros were cut off, the text would equal the number instead of lying below it, and
    // the border rows would test a tie.
    if (digits.size() <= 25 || digits.find_first_not_of('0', 25) == std::string::npos)
        qFatal("the number has no digit beyond the 25th to leave out");
    if (above) {
        // Adds one to the last kept digit with carry: trailing nines become zeros and the digit
        // before them goes up, as 1299 becomes 1300. This relies on at least one kept digit not
        // being a nine.
        std::size_t i = kept.size();
        while (kept[--i] == '9')
            kept[i] = '0';
        ++kept[i];
    }
    // The mark goes after the first digit, so the exponent grows by the number of digits that
    // follow it: 12345 * 10^-7 has -7 + 5 - 1 = -3 and is written 1,2345E-3.
    const long long exponent = tens + static_cast<long long>(digits.size()) - 1;
    return kept.substr(0, 1) + "," + kept.substr(1) + "E" + std::to_string(exponent);
}

// All digits of the exact integer mantissa * 2^twos (twos >= 0), less `minus`.
std::string IntegerText(unsigned __int128 mantissa, long long twos, int minus)
{
    BigUnsigned exact(mantissa);
    exact.ShiftLeft(twos);
    std::string digits = exact.ToDigits();
    // Subtracts from the last digit backwards, with `minus` turning into the borrow after the
    // first step: 1000 less 1 gives 0999. The loop ends as soon as nothing is left to borrow.
    for (std::size_t i = digits.size(); minus > 0 && i-- > 0;) {
        const int digit = digits[i] - '0' - minus;
        minus = digit < 0 ? 1 : 0;
        digits[i] = static_cast<char>('0' + (digit + 10) % 10);
    }
    return digits;
}

// One more than a 64-bit integer can hold; the border rows need it and twice its value as exact
// mantissas.
constexpr unsigned __int128 kTwoTo64 = static_cast<unsigned __int128>(1) << 64;
const long double kLargestDenormal = std::nextafter(LDBL_MIN, 0.0L);
const long double kAboveSmallestNormal = std::nextafter(LDBL_MIN, 1.0L);
const long double kBelowLargest = std::nextafter(LDBL_MAX, 0.0L);

}  // namespace

void ParseNumberTest::borders_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<long double>("expected");

    auto row = [](const char* name, const std::string& text, long double expected) {
        QTest::newRow(name) << QByteArray::fromStdString(text) << true << expected;
    };
    auto refused = [](const char* name, const std::string& text) {
        // The expected value is only a filler here, since a refused text yields none to compare.
        QTest::newRow(name) << QByteArray::fromStdString(text) << false << 0.0L;
    };
    // The smallest denormal is 2^-16445, the smallest normal 2^-16382 = 2^63 * 2^-16445,
    // the largest finite (2^64 - 1) * 2^16320; halfway points as m * 2^e.
    row("half the smallest denormal, just below", TextBeside(1, -16446, false), 0.0L);
    // The halfway point is 2^-16446. A tie there would go to the even neighbour, zero, so only a
    // text above it reaches the smallest denormal.
    row("half the smallest denormal, just above", TextBeside(1, -16446, true), LDBL_TRUE_MIN);
    row("minus before half the smallest denormal", "-" + TextBeside(1, -16446, false), -0.0L);
    row("smallest denormal", "3,6451995318824746025E-4951", LDBL_TRUE_MIN);
    row("between the two smallest denormals, just below", TextBeside(3, -16446, false), LDBL_TRUE_MIN);
    row("between the two smallest denormals, just above", TextBeside(3, -16446, true), 2 * LDBL_TRUE_MIN);
    row("largest denormal", TextBeside(kTwoTo64 - 2, -16446, false), kLargestDenormal);
    // (2^64 - 1) * 2^-16446 is (2^63 - 1/2) * 2^-16445, midway between the largest denormal and
    // the smallest normal.
    row("below the smallest normal, just below", TextBeside(kTwoTo64 - 1, -16446, false), kLargestDenormal);
    row("below the smallest normal, just above", TextBeside(kTwoTo64 - 1, -16446, true), LDBL_MIN);
    row("smallest normal", "3,3621031431120935063E-4932", LDBL_MIN);
    row("above the smallest normal, just below", TextBeside(kTwoTo64 + 1, -16446, false), LDBL_MIN);
    row("above the smallest normal, just above", TextBeside(kTwoTo64 + 1, -16446, true), kAboveSmallestNormal);
    row("below the largest finite, just below", TextBeside(2 * kTwoTo64 - 3, 16319, false), kBelowLargest);
    row("below the largest finite, just above", TextBeside(2 * kTwoTo64 - 3, 16319, true), LDBL_MAX);
    row("largest finite", "1,18973149535723176502E4932", LDBL_MAX);
    // (2^65 - 1) * 2^16319 is (2^64 - 1/2) * 2^16320, half a unit above the largest finite value.
    // Below that point a text still rounds down to the largest.
    row("above the largest finite, just below", TextBeside(2 * kTwoTo64 - 1, 16319, false), LDBL_MAX);
    refused("above the largest finite, just above", TextBeside(2 * kTwoTo64 - 1, 16319, true));
    // 4933 digits: the digits alone are checked against the range.
    row("every digit of the overflow border less one", IntegerText(2 * kTwoTo64 - 1, 16319, 1), LDBL_MAX);
    // The even neighbour of this tie is 2^16384, which is out of range, so the exact border is
    // refused and not rounded down.
    refused("every digit of the overflow border, a tie", IntegerText(2 * kTwoTo64 - 1, 16319, 0));
    // The value is only about 0.12, but the digits without their mark already exceed the range,
    // and that is enough for a refusal.
    refused("digits alone beyond the range, scaled down", "," + IntegerText(2 * kTwoTo64 - 1, 16319, 0));
    refused("digits alone beyond the range, exponent down", "2" + std::string(4932, '0') + "E-1");
}

void ParseNumberTest::borders()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(long double, expected);

    const std::string whole = text.toStdString();
    try {
        const long double value = ParseNumber(whole, Separators(",", " ")).Value();
        QVERIFY2(accepted, ("accepted as " + ExactText(value)).c_str());
        QCOMPARE(value, expected);
        QCOMPARE(std::signbit(value), std::signbit(expected));
    } catch (const EConvertError& failure) {
        // Shows only the start of the text, which can run to thousands of digits.
        QVERIFY2(!accepted, whole.substr(0, 40).c_str());
        QCOMPARE(failure.Message(), "'" + whole + "' is not a valid floating point value");
    }
}

// Random texts over the whole range, with up to 40 digits and every place of
// the mark, each checked against the exact reference; a text is refused only
// when its value rounds beyond the largest finite.
void ParseNumberTest::nearestOfRandomTexts()
{
    // The fixed seed gives the same texts on every run, so a failure can be repeated and the two
    // counts checked at the end do not depend on luck.
    std::mt19937_64 random(11);
    auto below = [&](std::uint64_t bound) { return static_cast<long long>(random() % bound); };
    int refusals = 0;
    int denormals = 0;
    for (int n = 0; n < 3000; ++n) {
        // n / 4 changes only after all four magnitude ranges have had a turn, so each range meets
        // both long texts and texts of at most 19 digits, which always fit a 64-bit integer.
        const long long count = 1 + below((n / 4) % 2 == 0 ? 40 : 19);
        // The first digit is never zero, so the leading digit really stands at the chosen
        // magnitude and the value is never zero.
        std::string digits(1, static_cast<char>('1' + below(9)));
        while (static_cast<long long>(digits.size()) < count)
            digits += static_cast<char>('0' + below(10));
        // Ranges from -1 to count: 0 puts the mark before all digits, count puts it after the
        // last.
        const long long markAt = below(count + 2) - 1;  // -1: no mark
        const long long afterMark = markAt < 0 ? 0 : count - markAt;
        // Around 10^magnitude: near 1, anywhere, at the top of the range, at its bottom.
        const long long magnitudes[] = {below(61) - 30, below(9900) - 4960, 4928 + below(6), -4952 + below(23)};
        const long long magnitude = magnitudes[n % 4];
        // Places the first digit at 10^magnitude whatever the length and the mark: for 1,23 and
        // magnitude 5 this is 5 - 2 + 2 = 5, the text 1,23E5.
        const long long exponent = magnitude - (count - 1) + afterMark;
        // An exponent beyond 4999 is refused for its form, as the 1E5000 row shows, which would
        // say nothing about the value.
        if (exponent < -4999 || exponent > 4999)
            continue;

        const bool negative = below(2) == 1;
        std::string text = negative ? "-" : "";
        text += markAt < 0 ? digits
                           : digits.substr(0, static_cast<std::size_t>(markAt)) + "," + digits.substr(static_cast<std::size_t>(markAt));
        text += "E" + std::to_string(exponent);
        const ExactNumber exact = Decimal(digits, exponent - afterMark);

        long double value = 0.0L;
        try {
            value = ParseNumber(text, Separators(",", " ")).Value();
        } catch (const EConvertError&) {
            QVERIFY2(RoundsBeyondLargest(exact), text.c_str());
            ++refusals;
            continue;
        }
        // Holds for results of zero too: a negative text that underflows must give minus zero.
        QVERIFY2(std::signbit(value) == negative, text.c_str());
        const long double magnitudeValue = std::fabs(value);
        QVERIFY2(IsNearest(magnitudeValue, exact), (text + " -> " + ExactText(value)).c_str());
        // The reference tells a neighbour apart.
        if (magnitudeValue < LDBL_MAX)
            QVERIFY2(!IsNearest(std::nextafter(magnitudeValue, HUGE_VALL), exact), text.c_str());
        // Counts zeros as well, since they also come from below the normal range.
        if (magnitudeValue < LDBL_MIN)
            ++denormals;
    }
    // The range was crossed at both ends.
    QVERIFY(refusals > 0);
    QVERIFY(denormals > 0);
}

void ParseNumberTest::refusal_data()
{
    QTest::addColumn<QByteArray>("decimalMark");
    QTest::addColumn<QByteArray>("groupMark");
    QTest::addColumn<QByteArray>("text");

    auto row = [](const char* name, const char* decimal, const char* group, const std::string& text) {
        QTest::newRow(name) << QByteArray(decimal) << QByteArray(group) << QByteArray::fromStdString(text);
    };
    row("letters", ",", " ", "abc");
    row("other decimal separator", ",", " ", "2.5");
    // The group mark is not accepted in a text to be read, although it is one of the two
    // separators passed in.
    row("group mark", ",", " ", "1 000");
    row("empty text", ",", " ", "");
    row("spaces only", ",", " ", "   ");
    row("sign only", ",", " ", "-");
    row("tab before", ",", " ", "\t5");
    row("no-break space before", ",", " ",
        "\xC2\xA0"
        "5");
    row("blank after the sign", ",", " ", "- 5");
    row("two signs", ",", " ", "+-5");
    row("two decimal marks", ",", " ", "1,2,3");
    row("exponent without mantissa", ",", " ", "E3");
    row("sign then exponent only", ",", " ", "-E3");
    row("blank before the exponent", ",", " ", "1 E3");
    row("overflow", ",", " ", "1E4933");
    row("overflow at the last power", ",", " ", "1E4999");
    row("exponent digit left over", ",", " ", "1E5000");
    // 1E-4999 is accepted as zero, so this refusal is due to the exponent's limit and not to the
    // smallness of the value.
    row("negative exponent digit left over", ",", " ", "1E-5000");
    row("hexadecimal", ",", " ", "0x10");
    row("infinity word", ",", " ", "INF");
    row("nan word", ",", " ", "NAN");
    row("comma with point pair", ".", ",", "2,5");
    row("group mark of point pair", ".", ",", "1,000");
    row("blank with empty group mark", ",", "", "1 000");
    // Only the whole two-byte sequence is a mark; its first byte alone is a foreign character.
    row("first byte of a two-byte mark", "\xD9\xAB", " ",
        "2\xD9"
        "5");
    row("digits too many for the range", ",", " ", std::string(5000, '9'));
}

void ParseNumberTest::refusal()
{
    QFETCH(QByteArray, decimalMark);
    QFETCH(QByteArray, groupMark);
    QFETCH(QByteArray, text);

    const std::string whole = text.toStdString();
    try {
        const Extended value = ParseNumber(whole, Separators(decimalMark.toStdString(), groupMark.toStdString()));
        QFAIL(("accepted as " + ExactText(value.Value())).c_str());
    } catch (const EConvertError& failure) {
        QCOMPARE(failure.Message(), "'" + whole + "' is not a valid floating point value");
    }
}

void ParseNumberTest::callerEnvironmentRestored()
{
    // A caller that rounds upwards at a 53-bit significand still gets the
    // nearest extended value, and gets its own modes back.
    std::fesetround(FE_UPWARD);
    // Read after the rounding mode is set, so that the word already carries upward rounding and
    // the later comparison covers both modes.
    const std::uint16_t callerControl = (X87ControlWord() & ~0x0300) | 0x0200;  // 53-bit significand
    SetX87ControlWord(callerControl);

    // 0.1 rounds up to the nearest 64-bit significand, 0.7 down.
    const long double tenth = ParseNumber("0,1", Separators(",", " ")).Value();
    const long double sevenTenths = ParseNumber("0,7", Separators(",", " ")).Value();
    const std::uint16_t afterwards = X87ControlWord();
    const int rounding = std::fegetround();
    // Comes before the comparisons, because a failing one leaves the function and would hand
    // upward rounding and short precision to the tests that follow.
    ResetArithmetic();

    QCOMPARE(tenth, 0.1L);
    // This value exposes leaked upward rounding, since its nearest neighbour lies below 0.7; for
    // 0.1 rounding upwards and to nearest agree.
    QCOMPARE(sevenTenths, 0.7L);
    QCOMPARE(afterwards, callerControl);
    QCOMPARE(rounding, FE_UPWARD);
}

void ParseNumberTest::faultFlagsOfRefusalNotLeftPending()
{
    // The three calls reach the range's ends differently: by scaling, by the digits alone, and by
    // an accepted underflow. A flag left set would stay until cleared and could fault a later,
    // unrelated x87 instruction once its exception is unmasked.
    QVERIFY_THROWS_EXCEPTION(EConvertError, ParseNumber("1E4933", Separators(",", " ")));
    QCOMPARE(PendingFlags(), 0);
    QVERIFY_THROWS_EXCEPTION(EConvertError, ParseNumber(std::string(5000, '9'), Separators(",", " ")));
    QCOMPARE(PendingFlags(), 0);
    ParseNumber("1E-4999", Separators(",", " "));
    QCOMPARE(PendingFlags(), 0);
    QCOMPARE(X87ControlWord() & kControlBitsInUse, kPolicyControlBits);
}

void ParseNumberTest::readsTheProcessRecord()
{
    // The record belongs to the whole process, so the results are gathered first and compared only
    // after it has been put back.
    const TNumberSeparators saved = NumberSeparators();
    NumberSeparators() = Separators(",", " ");
    const long double comma = ParseNumber("2,5").Value();
    NumberSeparators() = Separators(".", ",");
    const long double point = ParseNumber("2.5").Value();
    // The refusal is caught into a bool because a failing check macro would return at once and
    // skip the restoring below.
    const bool commaRefused = [] {
        try {
            ParseNumber("2,5");
            return false;
        } catch (const EConvertError&) {
            return true;
        }
    }();
    NumberSeparators() = saved;

    QCOMPARE(comma, 2.5L);
    QCOMPARE(point, 2.5L);
    QVERIFY(commaRefused);
}

QTEST_APPLESS_MAIN(ParseNumberTest)
#include "tst_parsenumber.moc"
