// Numbers to field texts: the grouped form with a given number of decimals,
// the general form, the floating-point state around them, and texts that
// travel back through ParseNumber.

#include "TestSupport.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"

#include <cfloat>
#include <limits>

class NumberFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ResetArithmetic(); }

    void grouped_data();
    void grouped();
    void general_data();
    void general();
    void notANumberAndInfinity();
    void callerEnvironmentRestored();
    void readsTheProcessRecord();
    void readBack_data();
    void readBack();
    void groupedTextNotReadBack();
};

namespace {

void AddSeparatorColumns()
{
    QTest::addColumn<QByteArray>("decimalMark");
    QTest::addColumn<QByteArray>("groupMark");
}

const long double kNaN = std::numeric_limits<long double>::quiet_NaN();
const long double kInfinity = std::numeric_limits<long double>::infinity();

}  // namespace

void NumberFormatsTest::grouped_data()
{
    AddSeparatorColumns();
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("expected");

    struct Case {
        const char* name;
        long double value;
        int decimals;
        const char* commaSpace;  // with "," and " "
        const char* commaNone;   // with "," and no group mark
        const char* pointComma;  // with "." and ","
    };
    const Case cases[] = {
        {"zero", 0.0L, 4, "0,0000", "0,0000", "0.0000"},
        {"negative zero", -0.0L, 4, "0,0000", "0,0000", "0.0000"},
        {"zero with 3", 0.0L, 3, "0,000", "0,000", "0.000"},
        {"negative counting as zero", -0.00004L, 4, "0,0000", "0,0000", "0.0000"},
        {"negative rounding up", -0.00006L, 4, "-0,0001", "-0,0001", "-0.0001"},
        {"half up of 0.03125", 0.03125L, 4, "0,0313", "0,0313", "0.0313"},
        {"half up of 0.0625", 0.0625L, 3, "0,063", "0,063", "0.063"},
        {"three decimals", 314.5576L, 3, "314,558", "314,558", "314.558"},
        {"one group", 123456.789L, 4, "123 456,7890", "123456,7890", "123,456.7890"},
        {"two groups", 1234567.891L, 4, "1 234 567,8910", "1234567,8910", "1,234,567.8910"},
        {"carry into a new digit", 999.99996L, 4, "1 000,0000", "1000,0000", "1,000.0000"},
        {"negative grouped", -1234.5L, 3, "-1 234,500", "-1234,500", "-1,234.500"},
        {"ten integer digits", 9999999999.4L, 4, "9 999 999 999,0000", "9999999999,0000", "9,999,999,999.0000"},
        {"carry to eleven digits", 9999999999.5L, 4, "1E0010", "1E0010", "1E0010"},
        {"exponent width 3", 9999999999.5L, 3, "1E010", "1E010", "1E010"},
        {"scientific with digits", 12345678901.5L, 4, "1,23456789E0010", "1,23456789E0010", "1.23456789E0010"},
        {"negative scientific", -12345678901.5L, 3, "-1,23456789E010", "-1,23456789E010", "-1.23456789E010"},
        {"exponent width 0", 12345678901.5L, 0, "1,23456789E10", "1,23456789E10", "1.23456789E10"},
        {"no minimum width above 4", 12345678901.5L, 5, "1,23456789E10", "1,23456789E10", "1.23456789E10"},
        {"large exponent", 1.5e300L, 4, "1,5E0300", "1,5E0300", "1.5E0300"},
        {"digits past the tenth are zeros", 1234567890.123L, 3, "1 234 567 890,000", "1234567890,000",
         "1,234,567,890.000"},
        {"tenth digit rounds", 123456.78949L, 4, "123 456,7895", "123456,7895", "123,456.7895"},
        {"no decimals", 1234.5L, 0, "1 235", "1235", "1,235"},
        {"no decimals below one half", 0.4L, 0, "0", "0", "0"},
        {"no decimals rounding to one", 0.6L, 0, "1", "1", "1"},
        {"eighteen decimals", 0.1L, 18, "0,100000000000000000", "0,100000000000000000", "0.100000000000000000"},
        {"fraction zeros then digits", 0.000123456L, 7, "0,0001235", "0,0001235", "0.0001235"},
        {"three-digit integer", 100.0L, 3, "100,000", "100,000", "100.000"},
        {"exactly 1000", 1000.0L, 3, "1 000,000", "1000,000", "1,000.000"},
        {"smallest denormal", LDBL_TRUE_MIN, 4, "0,0000", "0,0000", "0.0000"},
        {"largest value", LDBL_MAX, 4, "1,189731495E4932", "1,189731495E4932", "1.189731495E4932"},
    };
    for (const Case& c : cases) {
        QTest::addRow("%s, comma and space", c.name) << QByteArray(",") << QByteArray(" ") << c.value << c.decimals
                                                     << QByteArray(c.commaSpace);
        QTest::addRow("%s, no group mark", c.name) << QByteArray(",") << QByteArray() << c.value << c.decimals
                                                   << QByteArray(c.commaNone);
        QTest::addRow("%s, point and comma", c.name) << QByteArray(".") << QByteArray(",") << c.value << c.decimals
                                                     << QByteArray(c.pointComma);
    }
    QTest::newRow("narrow no-break space groups") << QByteArray(",") << QByteArray(kNarrowNoBreakSpace)
                                                  << 1234567.891L << 4
                                                  << QByteArray("1\xE2\x80\xAF" "234\xE2\x80\xAF" "567,8910");
}

void NumberFormatsTest::grouped()
{
    QFETCH(QByteArray, decimalMark);
    QFETCH(QByteArray, groupMark);
    QFETCH(long double, value);
    QFETCH(int, decimals);
    QFETCH(QByteArray, expected);

    const std::string text =
        FormatGrouped(value, decimals, Separators(decimalMark.toStdString(), groupMark.toStdString()));
    QCOMPARE(QByteArray::fromStdString(text), expected);
}

void NumberFormatsTest::general_data()
{
    AddSeparatorColumns();
    QTest::addColumn<long double>("value");
    QTest::addColumn<QByteArray>("expected");

    struct Case {
        const char* name;
        long double value;
        const char* comma;  // with "," (the group mark never shows)
    };
    const Case cases[] = {
        {"zero", 0.0L, "0"},
        {"negative zero", -0.0L, "0"},
        {"one half", 0.5L, "0,5"},
        {"smallest fixed", 0.0001L, "0,0001"},
        {"just below the smallest fixed", 0.00009999L, "9,999E-5"},
        {"negative exponent", 0.00001L, "1E-5"},
        {"fraction", 123.456L, "123,456"},
        {"negative, no grouping", -1234.5L, "-1234,5"},
        {"whole", 100.0L, "100"},
        {"one third", 1.0L / 3.0L, "0,333333333333333"},
        {"two thirds", 2.0L / 3.0L, "0,666666666666667"},
        {"fifteen nines", 999999999999999.0L, "999999999999999"},
        {"rounding up to 10^15", 999999999999999.6L, "1E15"},
        {"10^15", 1e15L, "1E15"},
        {"scientific with digits", 1.5e20L, "1,5E20"},
        {"negative scientific", -1.5e20L, "-1,5E20"},
        {"zeros after the mark", 0.00012345L, "0,00012345"},
        {"integer filled with zeros", 123456789012345.0L, "123456789012345"},
        {"sixteenth digit cut", 1234567890123456.0L, "1,23456789012346E15"},
        {"tenth", 0.1L, "0,1"},
        {"sixteenth digit just below 5", 0.123456789012345499L, "0,123456789012345"},
        {"largest value", LDBL_MAX, "1,18973149535723E4932"},
        {"smallest normal", LDBL_MIN, "3,36210314311209E-4932"},
        {"smallest denormal", LDBL_TRUE_MIN, "3,64519953188247E-4951"},
    };
    for (const Case& c : cases)
        QTest::addRow("%s", c.name) << QByteArray(",") << QByteArray(" ") << c.value << QByteArray(c.comma);
    QTest::newRow("point pair fraction") << QByteArray(".") << QByteArray(",") << -1234.5L << QByteArray("-1234.5");
    QTest::newRow("point pair scientific") << QByteArray(".") << QByteArray(",") << 0.00009999L
                                           << QByteArray("9.999E-5");
    QTest::newRow("no group mark") << QByteArray(",") << QByteArray() << 123456.5L << QByteArray("123456,5");
}

void NumberFormatsTest::general()
{
    QFETCH(QByteArray, decimalMark);
    QFETCH(QByteArray, groupMark);
    QFETCH(long double, value);
    QFETCH(QByteArray, expected);

    const std::string text = FormatGeneral(value, Separators(decimalMark.toStdString(), groupMark.toStdString()));
    QCOMPARE(QByteArray::fromStdString(text), expected);
}

void NumberFormatsTest::notANumberAndInfinity()
{
    const TNumberSeparators separators = Separators(",", " ");
    QCOMPARE(FormatGrouped(kNaN, 3, separators), std::string("NAN"));
    QCOMPARE(FormatGeneral(kNaN, separators), std::string("NAN"));
    QCOMPARE(FormatGrouped(kInfinity, 3, separators), std::string("INF"));
    QCOMPARE(FormatGeneral(kInfinity, separators), std::string("INF"));
    QCOMPARE(FormatGrouped(-kInfinity, 4, separators), std::string("-INF"));
    QCOMPARE(FormatGeneral(-kInfinity, separators), std::string("-INF"));
    QCOMPARE(PendingFlags(), 0);
}

void NumberFormatsTest::callerEnvironmentRestored()
{
    // Under a caller's upward rounding and 53-bit significand the digits are
    // still those of the extended value rounded to nearest: scaled to 18
    // digits at 53 bits upwards, 0.123456789012345499 would end in ...504
    // and round up at the fifteenth digit.
    std::fesetround(FE_UPWARD);
    const std::uint16_t callerControl = (X87ControlWord() & ~0x0300) | 0x0200;  // 53-bit significand
    SetX87ControlWord(callerControl);

    const std::string nearly = FormatGeneral(0.123456789012345499L, Separators(",", " "));
    const std::string grouped = FormatGrouped(1234.56785L, 4, Separators(",", " "));
    const std::string tiny = FormatGeneral(LDBL_TRUE_MIN, Separators(",", " "));
    const std::uint16_t afterwards = X87ControlWord();
    const int rounding = std::fegetround();
    const int pending = PendingFlags();
    ResetArithmetic();

    QCOMPARE(nearly, std::string("0,123456789012345"));
    QCOMPARE(grouped, std::string("1 234,5679"));
    QCOMPARE(tiny, std::string("3,64519953188247E-4951"));
    QCOMPARE(afterwards, callerControl);
    QCOMPARE(rounding, FE_UPWARD);
    QCOMPARE(pending, 0);
}

void NumberFormatsTest::readsTheProcessRecord()
{
    const TNumberSeparators saved = NumberSeparators();
    NumberSeparators() = Separators(",", " ");
    const std::string commaGrouped = FormatGrouped(-1234.5L, 3);
    const std::string commaGeneral = FormatGeneral(0.5L);
    NumberSeparators() = Separators(".", "");
    const std::string pointGrouped = FormatGrouped(-1234.5L, 3);
    const std::string pointGeneral = FormatGeneral(0.5L);
    NumberSeparators() = saved;

    QCOMPARE(commaGrouped, std::string("-1 234,500"));
    QCOMPARE(commaGeneral, std::string("0,5"));
    QCOMPARE(pointGrouped, std::string("-1234.500"));
    QCOMPARE(pointGeneral, std::string("0.5"));
}

void NumberFormatsTest::readBack_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<long double>("expected");

    const TNumberSeparators separators = Separators(",", " ");
    QTest::newRow("grouped scientific") << QByteArray("1,23456789E0010") << 12345678900.0L;
    QTest::newRow("grouped rounded value")
        << QByteArray::fromStdString(FormatGrouped(314.5576L, 3, separators)) << 314.558L;
    QTest::newRow("grouped exponent width 3")
        << QByteArray::fromStdString(FormatGrouped(9999999999.5L, 3, separators)) << 1e10L;
    QTest::newRow("general scientific")
        << QByteArray::fromStdString(FormatGeneral(0.00009999L, separators)) << 0.00009999L;
    QTest::newRow("general fifteen digits")
        << QByteArray::fromStdString(FormatGeneral(2.0L / 3.0L, separators)) << 0.666666666666667L;
    QTest::newRow("general large") << QByteArray::fromStdString(FormatGeneral(1.5e20L, separators)) << 1.5e20L;
}

void NumberFormatsTest::readBack()
{
    QFETCH(QByteArray, text);
    QFETCH(long double, expected);
    QCOMPARE(ParseNumber(text.toStdString(), Separators(",", " ")).Value(), expected);
}

void NumberFormatsTest::groupedTextNotReadBack()
{
    const TNumberSeparators separators = Separators(",", " ");
    const std::string text = FormatGrouped(1234.5L, 3, separators);
    QCOMPARE(text, std::string("1 234,500"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, ParseNumber(text, separators));
    // Without a group mark the same number travels back.
    QCOMPARE(ParseNumber(FormatGrouped(1234.5L, 3, Separators(",", "")), separators).Value(), 1234.5L);
}

QTEST_APPLESS_MAIN(NumberFormatsTest)
#include "tst_numberformats.moc"
