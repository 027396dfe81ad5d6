// Field texts to numbers: the accepted forms, the refused ones, the exact
// conversion of short texts, and the floating-point state around a conversion.

#include "TestSupport.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"

class ParseNumberTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ResetArithmetic(); }

    void parse_data();
    void parse();
    void largestPowerOfTen();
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
    QTest::addColumn<int>("ulps");  // beyond 19 digits or 10^27 the last bit may differ

    auto row = [](const char* name, const char* decimal, const char* group, const std::string& text,
                  long double expected, int ulps = 0) {
        QTest::newRow(name) << QByteArray(decimal) << QByteArray(group) << QByteArray::fromStdString(text) << expected
                            << ulps;
    };
    row("whole number", ",", " ", "2400", 2400.0L);
    row("spaces around a minus", ",", " ", "  -57  ", -57.0L);
    row("plus sign", ",", " ", "+5", 5.0L);
    row("decimal mark", ",", " ", "2,5", 2.5L);
    row("mark first", ",", " ", ",5", 0.5L);
    row("mark last", ",", " ", "5,", 5.0L);
    row("mark alone", ",", " ", ",", 0.0L);
    row("minus and mark", ",", " ", "-,", -0.0L);
    row("minus zero", ",", " ", "-0", -0.0L);
    row("leading zeros", ",", " ", "007,50", 7.5L);
    row("small e", ",", " ", "1e3", 1000.0L);
    row("capital E", ",", " ", "1E3", 1000.0L);
    row("exponent plus", ",", " ", "1E+3", 1000.0L);
    row("exponent minus", ",", " ", "1E-3", 0.001L);
    row("E without digits", ",", " ", "1E", 1.0L);
    row("E and sign without digits", ",", " ", "1E+", 1.0L);
    row("E minus without digits", ",", " ", "1e-", 1.0L);
    row("exponent then spaces", ",", " ", "2,5E2 ", 250.0L);
    row("mantissa and exponent digits", ",", " ", "12,5E-1", 1.25L);
    row("exponent reaching 500", ",", " ", "1E500", 1e500L, 2);
    row("zero times a huge power", ",", " ", "0E4999", 0.0L);
    row("minus zero times a huge power", ",", " ", "-0E4999", -0.0L);
    row("underflow to zero", ",", " ", "1E-4999", 0.0L);
    // 10^4000 written with 5120 digits after the mark: a divisor of 10^5120 gives 0 at once.
    const std::string tenToThe4000 = "1" + std::string(4000, '0');
    row("divisor of 10^5120", ",", " ", "," + std::string(1119, '0') + tenToThe4000, 0.0L);
    row("divisor of 10^5120 with minus", ",", " ", "-," + std::string(1119, '0') + tenToThe4000, -0.0L);
    row("divisor just below 10^5120", ",", " ", "," + std::string(1118, '0') + tenToThe4000, 1e-1119L, 8);
    row("denormal", ",", " ", "1E-4940", 1e-4940L, 2);
    row("one tenth rounds once", ",", " ", "0,1", 0.1L);
    row("19 digits rounds once", ",", " ", "1,234567890123456789", 1.234567890123456789L);
    row("19 digits over 10^27", ",", " ", "1234567890123456789E-27", 1.234567890123456789e-9L);
    row("19 digits times 10^27", ",", " ", "9999999999999999999E27", 9999999999999999999e27L);
    row("largest 64-bit integer", ",", " ", "18446744073709551615", 18446744073709551615.0L);
    row("point pair", ".", ",", "2.5", 2.5L);
    row("point pair exponent", ".", ",", "-1.5e-2", -0.015L);
    row("empty group mark", ",", "", "1000,5", 1000.5L);
    row("two-byte decimal mark", "\xD9\xAB", " ", "2\xD9\xAB" "5", 2.5L);
}

void ParseNumberTest::parse()
{
    QFETCH(QByteArray, decimalMark);
    QFETCH(QByteArray, groupMark);
    QFETCH(QByteArray, text);
    QFETCH(long double, expected);
    QFETCH(int, ulps);

    const long double value =
        ParseNumber(text.toStdString(), Separators(decimalMark.toStdString(), groupMark.toStdString())).Value();
    if (ulps == 0)
        QCOMPARE(value, expected);
    else
        QVERIFY2(UlpsApart(value, expected) <= ulps, ExactText(value).c_str());
    QCOMPARE(std::signbit(value), std::signbit(expected));
}

void ParseNumberTest::largestPowerOfTen()
{
    // Beyond 10^27 the powers of ten are not exact; a couple of ulps may differ.
    const long double value = ParseNumber("1E4932", Separators(",", " ")).Value();
    QVERIFY2(UlpsApart(value, 1e4932L) <= 2, ExactText(value).c_str());
    QVERIFY(std::isfinite(ParseNumber("1,1E4932", Separators(",", " ")).Value()));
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
    row("group mark", ",", " ", "1 000");
    row("empty text", ",", " ", "");
    row("spaces only", ",", " ", "   ");
    row("sign only", ",", " ", "-");
    row("tab before", ",", " ", "\t5");
    row("no-break space before", ",", " ", "\xC2\xA0" "5");
    row("blank after the sign", ",", " ", "- 5");
    row("two signs", ",", " ", "+-5");
    row("two decimal marks", ",", " ", "1,2,3");
    row("exponent without mantissa", ",", " ", "E3");
    row("sign then exponent only", ",", " ", "-E3");
    row("blank before the exponent", ",", " ", "1 E3");
    row("overflow", ",", " ", "1E4933");
    row("overflow at the last power", ",", " ", "1E4999");
    row("exponent digit left over", ",", " ", "1E5000");
    row("negative exponent digit left over", ",", " ", "1E-5000");
    row("hexadecimal", ",", " ", "0x10");
    row("infinity word", ",", " ", "INF");
    row("nan word", ",", " ", "NAN");
    row("comma with point pair", ".", ",", "2,5");
    row("group mark of point pair", ".", ",", "1,000");
    row("blank with empty group mark", ",", "", "1 000");
    row("first byte of a two-byte mark", "\xD9\xAB", " ", "2\xD9" "5");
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
    const std::uint16_t callerControl = (X87ControlWord() & ~0x0300) | 0x0200;  // 53-bit significand
    SetX87ControlWord(callerControl);

    // 0.1 rounds up to the nearest 64-bit significand, 0.7 down.
    const long double tenth = ParseNumber("0,1", Separators(",", " ")).Value();
    const long double sevenTenths = ParseNumber("0,7", Separators(",", " ")).Value();
    const std::uint16_t afterwards = X87ControlWord();
    const int rounding = std::fegetround();
    ResetArithmetic();

    QCOMPARE(tenth, 0.1L);
    QCOMPARE(sevenTenths, 0.7L);
    QCOMPARE(afterwards, callerControl);
    QCOMPARE(rounding, FE_UPWARD);
}

void ParseNumberTest::faultFlagsOfRefusalNotLeftPending()
{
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
    const TNumberSeparators saved = NumberSeparators();
    NumberSeparators() = Separators(",", " ");
    const long double comma = ParseNumber("2,5").Value();
    NumberSeparators() = Separators(".", ",");
    const long double point = ParseNumber("2.5").Value();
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
