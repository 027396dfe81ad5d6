// Numbers to field texts: the grouped form with a given number of decimals,
// the general form, the 18 digits both are built from (checked against an
// exact reference), the floating-point state around them, and texts that
// travel back through ParseNumber.

#include "ExactReference.h"
#include "TestSupport.h"

#include "numbers/Arithmetic.h"
#include "numbers/DecimalDigits.h"
#include "numbers/Exceptions.h"
#include "numbers/FloatEnvironment.h"

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale.h>
#include <random>

// Checks how long double values become field texts by running tables of exact expected strings
// through the two formatters, and the 18-digit conversion directly through DecimalSignificand.
// Values sit on the borders where a result changes: ties, carries into a new digit, the switch to
// scientific form, and the ends of the long double range. Other tests alter the rounding mode, x87
// precision, thread locale or process-wide separators, collect results, put the state back and
// only then compare, because a failing QCOMPARE returns from the test at once. The last tests feed
// texts to ParseNumber and pin which ones come back as numbers.
class NumberFormatsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the run starts from the state
    // ResetArithmetic sets.
    void initTestCase() { ResetArithmetic(); }

    // Qt Test pairs a slot with its _data partner by name: the partner fills the table, then the
    // slot runs once per row. Renaming one without the other breaks the pair.
    void grouped_data();
    void grouped();
    void general_data();
    void general();
    void eighteenDigits_data();
    void eighteenDigits();
    void eighteenDigitsOfRandomValues();
    void notANumberAndInfinity();
    void callerEnvironmentRestored();
    void callerThreadLocaleKept();
    void readsTheProcessRecord();
    void readBack_data();
    void readBack();
    void groupedTextNotReadBack();
};

namespace {

// Both format tables call this first, so every row must stream the decimal mark and then the group
// mark before its own columns. Qt Test checks the types of streamed values against the columns,
// but two swapped QByteArrays would go unnoticed there.
void AddSeparatorColumns()
{
    QTest::addColumn<QByteArray>("decimalMark");
    QTest::addColumn<QByteArray>("groupMark");
}

// A quiet NaN passes through arithmetic without raising the invalid-operation flag, so the later
// check for zero pending flags is not disturbed by the input itself.
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();
const long double kInfinity = std::numeric_limits<long double>::infinity();

// The pattern with the exponent field 0 and the integer bit set, which the
// processor reads as the normal number 2^-16382 * (1 + 2^-63).
long double PseudoDenormal()
{
    // Lowest byte first, as x86 stores it: eight significand bytes, then two for sign and
    // exponent. The 0x80 in the eighth byte is the integer bit and the leading 0x01 is the last
    // significand bit, which gives the 2^-63 in the value.
    const unsigned char bytes[10] = {0x01, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x00};
    long double value = 0.0L;
    // Copies ten bytes, the size of the x87 extended format; sizeof value would be larger because
    // of padding and would read past the array.
    std::memcpy(&value, bytes, sizeof bytes);
    return value;
}

}  // namespace

void NumberFormatsTest::grouped_data()
{
    AddSeparatorColumns();
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("expected");

    // One value with its text under three separator pairs. Scientific texts differ only in the
    // decimal mark, since they contain no groups.
    struct Case {
        const char* name;
        long double value;
        int decimals;
        const char* commaSpace;  // with "," and " "
        const char* commaNone;   // with "," and no group mark
        const char* pointComma;  // with "." and ","
    };
    // The text carries at most ten significant digits: 1234567890.123 with 3 decimals shows zeros
    // after the mark. A value that needs eleven integer digits after rounding turns scientific, so
    // 9999999999.4 stays grouped while 9999999999.5 becomes 1E0010. The decimals then set the
    // least exponent width for 3 and 4 (E010, E0010), while 0 and 5 give plain E10. Ties go up:
    // 0.03125 to four decimals is 0.0313, where half to even would give 0.0312. The minus sign
    // goes when the value rounds to zero.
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
        {"digits past the tenth are zeros", 1234567890.123L, 3, "1 234 567 890,000", "1234567890,000", "1,234,567,890.000"},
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
        // 18 digits 886493330549999999: the tenth digit stays 5.
        {"exact digits at 10^3195", 0xd1259c8d202e29dcp10553L, 6, "8,864933305E3195", "8,864933305E3195", "8.864933305E3195"},
    };
    for (const Case& c : cases) {
        // The pair is part of the row name, so a failure tells which of the three texts of a case
        // was wrong.
        QTest::addRow("%s, comma and space", c.name)
            << QByteArray(",") << QByteArray(" ") << c.value << c.decimals << QByteArray(c.commaSpace);
        QTest::addRow("%s, no group mark", c.name) << QByteArray(",") << QByteArray() << c.value << c.decimals << QByteArray(c.commaNone);
        QTest::addRow("%s, point and comma", c.name)
            << QByteArray(".") << QByteArray(",") << c.value << c.decimals << QByteArray(c.pointComma);
    }
    // The group mark here is three bytes in UTF-8, so this row covers marks longer than one char.
    // The expected literal is split because a hex escape takes in every hex digit that follows:
    // "\xAF234" in one piece would not end after AF.
    QTest::newRow("narrow no-break space groups") << QByteArray(",") << QByteArray(kNarrowNoBreakSpace) << 1234567.891L << 4
                                                  << QByteArray("1\xE2\x80\xAF"
                                                                "234\xE2\x80\xAF"
                                                                "567,8910");
}

void NumberFormatsTest::grouped()
{
    QFETCH(QByteArray, decimalMark);
    QFETCH(QByteArray, groupMark);
    QFETCH(long double, value);
    QFETCH(int, decimals);
    QFETCH(QByteArray, expected);

    // The separators are passed in explicitly, so the expected texts do not depend on the
    // process-wide record, which has a test of its own.
    const std::string text = FormatGrouped(value, decimals, Separators(decimalMark.toStdString(), groupMark.toStdString()));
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
    // Up to fifteen significant digits, trailing zeros dropped, exponent unpadded. Fixed notation
    // runs from 0.0001 to below 10^15, judged after rounding: 999999999999999.6 becomes 1E15.
    // Rounding happens twice, first to 18 digits half to even, then to 15 half up. So
    // 1234567890123454995 first becomes 123456789012345500 and then ends in 346, although a single
    // rounding to 15 digits would end in 345.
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
        {"largest denormal", std::nextafter(LDBL_MIN, 0.0L), "3,36210314311209E-4932"},
        {"pseudo-denormal as the equal normal number", PseudoDenormal(), "3,36210314311209E-4932"},
        // 18 digits ...406499 and ...361499: the fifteenth digit stays.
        {"exact digits at 10^-16", 0x89740b85f2b1f063p-113L, "9,53773871205406E-16"},
        {"exact digits at 10^-23", 0xabab876fabe7c9afp-138L, "3,55005312479361E-23"},
        // Halfway at the 18th digit: to even, then half up at the fifteenth.
        {"tie at 18 digits to even, then cut", 1234567890123454985.0L, "1,23456789012345E18"},
        {"tie at 18 digits to even, then up", 1234567890123454995.0L, "1,23456789012346E18"},
        {"half after 18 digits to even, then cut", 123456789012345498.5L, "1,23456789012345E17"},
        {"half after 18 digits to even, then up", 123456789012345499.5L, "1,23456789012346E17"},
    };
    // Every row passes a space as group mark, so a stray group in a long integer such as
    // 123456789012345 would fail the comparison.
    for (const Case& c : cases)
        QTest::addRow("%s", c.name) << QByteArray(",") << QByteArray(" ") << c.value << QByteArray(c.comma);
    QTest::newRow("point pair fraction") << QByteArray(".") << QByteArray(",") << -1234.5L << QByteArray("-1234.5");
    QTest::newRow("point pair scientific") << QByteArray(".") << QByteArray(",") << 0.00009999L << QByteArray("9.999E-5");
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

// The digits read as a fraction after the decimal point, times ten to the exponent: one tenth is
// 100000000000000000 with exponent 0, and 10^18 is the same digits with exponent 19. The value is
// therefore digits * 10^(exponent - 18).
void NumberFormatsTest::eighteenDigits_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<qulonglong>("digits");
    QTest::addColumn<int>("exponent");

    QTest::newRow("largest finite") << LDBL_MAX << 118973149535723177ULL << 4933;
    // Adjacent values can differ in the 18th digit. In units of that digit LDBL_MAX is about
    // 118973149535723176.502 and its lower neighbour about 0.006 less, so the halfway point lies
    // between them.
    QTest::newRow("below the largest finite") << std::nextafter(LDBL_MAX, 0.0L) << 118973149535723176ULL << 4933;
    QTest::newRow("smallest normal") << LDBL_MIN << 336210314311209351ULL << -4931;
    QTest::newRow("largest denormal") << std::nextafter(LDBL_MIN, 0.0L) << 336210314311209351ULL << -4931;
    QTest::newRow("smallest denormal") << LDBL_TRUE_MIN << 364519953188247460ULL << -4950;
    // Doubling the digits of the row above would end in 920, but the exact double lies just past
    // the half and ends in 921. The digits must come from the value itself, not from an already
    // rounded result.
    QTest::newRow("two smallest denormals") << 2 * LDBL_TRUE_MIN << 729039906376494921ULL << -4950;
    QTest::newRow("tie rounds down to even") << 1234567890123454985.0L << 123456789012345498ULL << 19;
    QTest::newRow("tie rounds up to even") << 1234567890123454995.0L << 123456789012345500ULL << 19;
    // Near 10^18 a long double still resolves sixteenths, so .75 and .25 are exact here. The first
    // rounds up to 10^18, which has to come out as 18 digits again with the exponent raised from
    // 18 to 19.
    QTest::newRow("rounding up to 10^18") << 999999999999999999.75L << 100000000000000000ULL << 19;
    QTest::newRow("just below 10^18") << 999999999999999999.25L << 999999999999999999ULL << 18;
    QTest::newRow("exact digits at 10^-16") << 0x89740b85f2b1f063p-113L << 953773871205406499ULL << -15;
    QTest::newRow("exact digits at 10^3195") << 0xd1259c8d202e29dcp10553L << 886493330549999999ULL << 3196;
    QTest::newRow("one tenth") << 0.1L << 100000000000000000ULL << 0;
    // From 10^-9 to below 10^18 the digits come from an exact scaling of our own.
    QTest::newRow("small tie rounds down to even") << 0x1p-27L << 745058059692382812ULL << -8;
    // 3 * 2^-26 is exactly 4.470348358154296875E-8, nineteen digits ending in 5. The 18th digit is
    // an odd 7, so the tie goes up to 8; in the row above it is an even 2 and stays.
    QTest::newRow("small tie rounds up to even") << 0x3p-26L << 447034835815429688ULL << -7;
    QTest::newRow("half after 18 digits rounds down to even") << 123456789012345498.5L << 123456789012345498ULL << 18;
    QTest::newRow("half after 18 digits rounds up to even") << 123456789012345499.5L << 123456789012345500ULL << 18;
    // The next value up is 2^-7 higher, 123456789012345498.5078125. No longer a tie, it must round
    // up, so the conversion may not lose what lies beyond the half.
    QTest::newRow("just above a half after 18 digits") << std::nextafter(123456789012345498.5L, 1e30L) << 123456789012345499ULL << 18;
    // This is 10^18 - 0.0625, which rounds to 10^18 and takes the exponent to 19 although the
    // value itself is below that power.
    QTest::newRow("largest below 10^18 carries") << std::nextafter(1e18L, 0.0L) << 100000000000000000ULL << 19;
    QTest::newRow("nearest to 10^-9, below it, carries") << 1e-9L << 100000000000000000ULL << -8;
    QTest::newRow("below the nearest to 10^-9") << std::nextafter(1e-9L, 0.0L) << 100000000000000000ULL << -8;
}

void NumberFormatsTest::eighteenDigits()
{
    QFETCH(long double, value);
    QFETCH(qulonglong, digits);
    QFETCH(int, exponent);

    EighteenDigits found;
    {
        // DecimalSignificand is called here without a formatter around it, so the test opens the
        // scope itself. The braces end it before the checks run.
        const QuietFloatScope quiet;
        found = DecimalSignificand(value);
    }
    QCOMPARE(found.Significand, digits);
    QCOMPARE(found.Exponent, exponent);
    // A second opinion on the table: the reference judges the expected digits against the value,
    // so a mistyped row fails even if the conversion agrees with it.
    QVERIFY(AreEighteenDigits(value, digits, exponent));
}

// Random finite patterns, denormals included, against the exact reference,
// which in turn refuses the neighbouring digit strings.
void NumberFormatsTest::eighteenDigitsOfRandomValues()
{
    // The fixed seed and the standard's exact definition of this generator give the same values on
    // every run, so a failure can be repeated.
    std::mt19937_64 random(18);
    // Of every eight values one has exponent field 0, three lie in the middle range and four
    // anywhere. With field 0 the integer bit is left to chance, so pseudo-denormals occur too;
    // otherwise it is forced on, since the processor rejects a nonzero exponent without it.
    for (int n = 0; n < 3000; ++n) {
        // Denormals, the quantities' magnitudes (2^-30 to 2^60), and anything.
        const std::uint64_t significand = random() | (n % 8 == 0 ? 0 : 1ULL << 63);
        // The exponent bias is 16383, so the middle range gives powers from 2^-30 to 2^60. The
        // last range stops at 32766 because 32767 marks infinities and NaNs.
        const unsigned exponentField = n % 8 == 0  ? 0
                                       : n % 8 < 4 ? 16383 - 30 + static_cast<unsigned>(random() % 91)
                                                   : 1 + static_cast<unsigned>(random() % 32766);
        unsigned char bytes[10];
        std::memcpy(bytes, &significand, 8);
        bytes[8] = static_cast<unsigned char>(exponentField);
        // The field never exceeds 32766, so the top bit of this byte, the sign, stays clear and
        // all values are positive.
        bytes[9] = static_cast<unsigned char>(exponentField >> 8);
        long double value = 0.0L;
        std::memcpy(&value, bytes, sizeof bytes);
        // Possible only with field 0 and an all-zero significand. Zero has no leading digit, so
        // the 18-digit check does not apply to it.
        if (value == 0.0L)
            continue;

        EighteenDigits found;
        {
            const QuietFloatScope quiet;
            found = DecimalSignificand(value);
        }
        const std::string what = ExactText(value) + " -> " + std::to_string(found.Significand) + "E" + std::to_string(found.Exponent);
        QVERIFY2(AreEighteenDigits(value, found.Significand, found.Exponent), what.c_str());
        // Exactly one digit string may pass for each value. At the edges the neighbour is not even
        // an 18-digit number: 999999999999999999 + 1 has nineteen digits and 100000000000000000 -
        // 1 has seventeen.
        QVERIFY2(!AreEighteenDigits(value, found.Significand + 1, found.Exponent), what.c_str());
        QVERIFY2(!AreEighteenDigits(value, found.Significand - 1, found.Exponent), what.c_str());
    }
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

    // An encoding the processor refuses as an operand, here an unnormal (the
    // integer bit clear under an ordinary exponent), compares as a NaN.
    long double unnormal = 0.0L;
    const std::uint64_t significand = 1ULL << 62;
    const std::uint16_t exponentField = 0x3FFF;
    std::memcpy(&unnormal, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&unnormal) + sizeof significand, &exponentField, sizeof exponentField);
    QCOMPARE(FormatGrouped(unnormal, 3, separators), std::string("NAN"));
    QCOMPARE(FormatGeneral(unnormal, separators), std::string("NAN"));
    QCOMPARE(PendingFlags(), 0);
}

void NumberFormatsTest::callerEnvironmentRestored()
{
    // Under a caller's upward rounding and 53-bit significand the digits are
    // still those of the extended value rounded to nearest: scaled to 18
    // digits at 53 bits upwards, 0.123456789012345499 would end in ...504
    // and round up at the fifteenth digit.
    std::fesetround(FE_UPWARD);
    // Read after fesetround, so the word already contains upward rounding. Bits 8 and 9 are the
    // x87 precision control: they are cleared and set to 10 binary, and the other bits keep their
    // values.
    const std::uint16_t callerControl = (X87ControlWord() & ~0x0300) | 0x0200;  // 53-bit significand
    SetX87ControlWord(callerControl);

    const std::string nearly = FormatGeneral(0.123456789012345499L, Separators(",", " "));
    // To 18 digits the value is 123456785000000000; four decimals keep 12345678, and the 5 that
    // follows rounds it up to 1234.5679.
    const std::string grouped = FormatGrouped(1234.56785L, 4, Separators(",", " "));
    const std::string tiny = FormatGeneral(LDBL_TRUE_MIN, Separators(",", " "));
    // The control word, rounding mode and flags are captured before ResetArithmetic, which would
    // wipe out the evidence. The comparisons come after it, so a failure cannot leave upward
    // rounding in force for the tests that follow.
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

void NumberFormatsTest::callerThreadLocaleKept()
{
    // The digits are written under a "C" locale object of the formats' own
    // for the moment of the call; the caller's thread locale (here one with a
    // decimal comma) is in force again afterwards.
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    // newlocale returns null when de_DE.UTF-8 is not installed. Going on would prove nothing,
    // because uselocale with null only queries the current locale and changes nothing.
    QVERIFY(german != static_cast<locale_t>(nullptr));
    const locale_t before = uselocale(german);
    // The separators are the opposite of the German ones, so a decimal comma or a group point
    // leaking in from the thread locale would show in the texts.
    const std::string general = FormatGeneral(1.5e300L, Separators(".", ","));
    const std::string grouped = FormatGrouped(-1234.5L, 3, Separators(".", ","));
    const long double parsed = ParseNumber("1.5E300", Separators(".", ",")).Value();
    // Restores the earlier locale and in the same step returns the one in force until now, which
    // must still be the German one. The object may be freed only after this, when the thread no
    // longer uses it.
    const locale_t during = uselocale(before);
    freelocale(german);

    QCOMPARE(general, std::string("1.5E300"));
    QCOMPARE(grouped, std::string("-1,234.500"));
    QCOMPARE(parsed, 1.5e300L);
    QVERIFY(during == german);
}

void NumberFormatsTest::readsTheProcessRecord()
{
    // A copy, not a reference: the record is overwritten twice below and must be put back for
    // whatever runs later in the process.
    const TNumberSeparators saved = NumberSeparators();
    NumberSeparators() = Separators(",", " ");
    const std::string commaGrouped = FormatGrouped(-1234.5L, 3);
    const std::string commaGeneral = FormatGeneral(0.5L);
    // Changing the record between calls shows that the short overloads read it at each call rather
    // than keeping the marks from the first.
    NumberSeparators() = Separators(".", "");
    const std::string pointGrouped = FormatGrouped(-1234.5L, 3);
    const std::string pointGeneral = FormatGeneral(0.5L);
    NumberSeparators() = saved;

    QCOMPARE(commaGrouped, std::string("-1 234,500"));
    QCOMPARE(commaGeneral, std::string("0,5"));
    QCOMPARE(pointGrouped, std::string("-1234.500"));
    QCOMPARE(pointGeneral, std::string("0.5"));
}

// The expected number is what the text says, not what was formatted: 314.5576 is shown as 314,558
// and must come back as 314.558, and 9999999999.5 comes back as 1E10. All texts here are free of
// group marks.
void NumberFormatsTest::readBack_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<long double>("expected");

    const TNumberSeparators separators = Separators(",", " ");
    QTest::newRow("grouped scientific") << QByteArray("1,23456789E0010") << 12345678900.0L;
    QTest::newRow("grouped rounded value") << QByteArray::fromStdString(FormatGrouped(314.5576L, 3, separators)) << 314.558L;
    QTest::newRow("grouped exponent width 3") << QByteArray::fromStdString(FormatGrouped(9999999999.5L, 3, separators)) << 1e10L;
    QTest::newRow("general scientific") << QByteArray::fromStdString(FormatGeneral(0.00009999L, separators)) << 0.00009999L;
    QTest::newRow("general fifteen digits") << QByteArray::fromStdString(FormatGeneral(2.0L / 3.0L, separators)) << 0.666666666666667L;
    QTest::newRow("general large") << QByteArray::fromStdString(FormatGeneral(1.5e20L, separators)) << 1.5e20L;
}

void NumberFormatsTest::readBack()
{
    QFETCH(QByteArray, text);
    QFETCH(long double, expected);
    // Leading zeros in the exponent must parse as decimal: E0010 is ten.
    QCOMPARE(ParseNumber(text.toStdString(), Separators(",", " ")).Value(), expected);
}

void NumberFormatsTest::groupedTextNotReadBack()
{
    const TNumberSeparators separators = Separators(",", " ");
    const std::string text = FormatGrouped(1234.5L, 3, separators);
    QCOMPARE(text, std::string("1 234,500"));
    // The group mark makes the text unreadable even though ParseNumber is given the very
    // separators that produced it. Callers that need the number back must format without a group
    // mark.
    QVERIFY_THROWS_EXCEPTION(EConvertError, ParseNumber(text, separators));
    // Without a group mark the same number travels back.
    QCOMPARE(ParseNumber(FormatGrouped(1234.5L, 3, Separators(",", "")), separators).Value(), 1234.5L);
}

// Generates a main without an application object, which these tests do not need. The moc output is
// included below because the Q_OBJECT class is defined in a .cpp file, not in a header.
QTEST_APPLESS_MAIN(NumberFormatsTest)
#include "tst_numberformats.moc"
