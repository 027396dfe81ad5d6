// The separators of the user's regional settings, read from real locales of
// this machine (scripts/install-deps.sh generates them), and conversions that
// follow those separators alone, whatever the process-wide C locale says.

#include "TestSupport.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/SeparatorSetting.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <optional>

class NumberSeparatorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fromEnvironment_data();
    void fromEnvironment();
    void processLocaleUntouched();
    void conversionsIgnoreTheProcessLocale();
    void setting_data();
    void setting();

private:
    TNumberSeparators saved_;
};

namespace {

const char* const kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

// Sets an environment variable, or removes it for a null text.
void SetVariable(const char* name, const QByteArray& value)
{
    if (value.isNull())
        unsetenv(name);
    else
        setenv(name, value.constData(), 1);
}

bool LocaleInstalled(const char* name)
{
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return false;
    freelocale(locale);
    return true;
}

}  // namespace

void NumberSeparatorsTest::initTestCase()
{
    ResetArithmetic();
    for (const char* name : {"sk_SK.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"})
        QVERIFY2(LocaleInstalled(name), qPrintable(QStringLiteral("locale %1 missing: run scripts/install-deps.sh")
                                                        .arg(QLatin1String(name))));
}

void NumberSeparatorsTest::init()
{
    saved_ = NumberSeparators();
    for (const char* name : kVariables)
        unsetenv(name);
}

void NumberSeparatorsTest::cleanup()
{
    for (const char* name : kVariables)
        unsetenv(name);
    std::setlocale(LC_ALL, "C");
    NumberSeparators() = saved_;
}

void NumberSeparatorsTest::fromEnvironment_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcNumeric");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("decimalMark");
    QTest::addColumn<QByteArray>("groupMark");

    const QByteArray unset;
    QTest::newRow("Slovak: comma, narrow no-break space")
        << QByteArray("sk_SK.UTF-8") << unset << unset << QByteArray(",") << QByteArray(kNarrowNoBreakSpace);
    QTest::newRow("German: comma, point")
        << QByteArray("de_DE.UTF-8") << unset << unset << QByteArray(",") << QByteArray(".");
    QTest::newRow("US English: point, comma")
        << QByteArray("en_US.UTF-8") << unset << unset << QByteArray(".") << QByteArray(",");
    QTest::newRow("C: point, no group mark") << QByteArray("C") << unset << unset << QByteArray(".") << QByteArray("");
    QTest::newRow("POSIX: point, no group mark")
        << QByteArray("POSIX") << unset << unset << QByteArray(".") << QByteArray("");
    QTest::newRow("nothing set: as C") << unset << unset << unset << QByteArray(".") << QByteArray("");
    QTest::newRow("unknown locale: defaults")
        << QByteArray("xx_YY.UTF-8") << unset << unset << QByteArray(".") << QByteArray(",");
    QTest::newRow("LC_NUMERIC before LANG")
        << unset << QByteArray("de_DE.UTF-8") << QByteArray("en_US.UTF-8") << QByteArray(",") << QByteArray(".");
    QTest::newRow("LC_ALL before LC_NUMERIC")
        << QByteArray("sk_SK.UTF-8") << QByteArray("en_US.UTF-8") << unset << QByteArray(",")
        << QByteArray(kNarrowNoBreakSpace);
    QTest::newRow("LANG alone") << unset << unset << QByteArray("de_DE.UTF-8") << QByteArray(",") << QByteArray(".");
    QTest::newRow("empty LC_NUMERIC falls to LANG")
        << unset << QByteArray("") << QByteArray("de_DE.UTF-8") << QByteArray(",") << QByteArray(".");
}

void NumberSeparatorsTest::fromEnvironment()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcNumeric);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, decimalMark);
    QFETCH(QByteArray, groupMark);

    // Something other than the expected result, so that a stale record shows.
    NumberSeparators() = Separators("#", "#");
    SetVariable("LC_ALL", lcAll);
    SetVariable("LC_NUMERIC", lcNumeric);
    SetVariable("LANG", lang);
    LoadNumberSeparators();

    QCOMPARE(QByteArray::fromStdString(NumberSeparators().DecimalMark), decimalMark);
    QCOMPARE(QByteArray::fromStdString(NumberSeparators().GroupMark), groupMark);
}

void NumberSeparatorsTest::processLocaleUntouched()
{
    std::setlocale(LC_ALL, "C");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    LoadNumberSeparators();
    QCOMPARE(NumberSeparators().DecimalMark, std::string(","));
    QCOMPARE(std::string(std::setlocale(LC_NUMERIC, nullptr)), std::string("C"));
    QCOMPARE(std::string(std::localeconv()->decimal_point), std::string("."));
    QVERIFY(uselocale(static_cast<locale_t>(nullptr)) == LC_GLOBAL_LOCALE);
}

void NumberSeparatorsTest::conversionsIgnoreTheProcessLocale()
{
    // The C locale now says comma (as the GUI toolkit would set it at start-up);
    // the record says point.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    QVERIFY(std::setlocale(LC_ALL, "") != nullptr);
    QCOMPARE(std::string(std::localeconv()->decimal_point), std::string(","));
    NumberSeparators() = Separators(".", ",");

    QCOMPARE(ParseNumber("2.5").Value(), 2.5L);
    QVERIFY_THROWS_EXCEPTION(EConvertError, ParseNumber("2,5"));
    QCOMPARE(FormatGeneral(2.5L), std::string("2.5"));
    QCOMPARE(FormatGeneral(1.5e20L), std::string("1.5E20"));
    QCOMPARE(FormatGrouped(1234.5L, 3), std::string("1,234.500"));

    // And the other way round under a point locale.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    QVERIFY(std::setlocale(LC_ALL, "") != nullptr);
    NumberSeparators() = Separators(",", kNarrowNoBreakSpace);
    QCOMPARE(ParseNumber("2,5").Value(), 2.5L);
    QVERIFY_THROWS_EXCEPTION(EConvertError, ParseNumber("2.5"));
    QCOMPARE(FormatGrouped(1234.5L, 3), std::string("1\xE2\x80\xAF" "234,500"));
}

void NumberSeparatorsTest::setting_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QByteArray>("codeset");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QByteArray>("mark");

    QTest::newRow("one character") << QByteArray(",") << QByteArray("UTF-8") << true << QByteArray(",");
    QTest::newRow("empty: no mark") << QByteArray("") << QByteArray("UTF-8") << true << QByteArray("");
    QTest::newRow("one character of three bytes")
        << QByteArray(kNarrowNoBreakSpace) << QByteArray("UTF-8") << true << QByteArray(kNarrowNoBreakSpace);
    QTest::newRow("two characters") << QByteArray("''") << QByteArray("UTF-8") << false << QByteArray();
    QTest::newRow("two multibyte characters")
        << QByteArray("\xC2\xA0\xC2\xA0") << QByteArray("UTF-8") << false << QByteArray();
    QTest::newRow("malformed UTF-8") << QByteArray("\xE2\x80") << QByteArray("UTF-8") << false << QByteArray();
    QTest::newRow("Latin-1 no-break space converted")
        << QByteArray("\xA0") << QByteArray("ISO-8859-1") << true << QByteArray("\xC2\xA0");
    QTest::newRow("ASCII in a one-byte codeset")
        << QByteArray(".") << QByteArray("ANSI_X3.4-1968") << true << QByteArray(".");
    QTest::newRow("unknown codeset") << QByteArray("\xA0") << QByteArray("NO-SUCH-CODESET") << false << QByteArray();
}

void NumberSeparatorsTest::setting()
{
    QFETCH(QByteArray, setting);
    QFETCH(QByteArray, codeset);
    QFETCH(bool, usable);
    QFETCH(QByteArray, mark);

    const std::optional<std::string> result = SeparatorFromSetting(setting.constData(), codeset.constData());
    QCOMPARE(result.has_value(), usable);
    if (usable)
        QCOMPARE(QByteArray::fromStdString(*result), mark);
}

QTEST_APPLESS_MAIN(NumberSeparatorsTest)
#include "tst_numberseparators.moc"
