// The separators of the user's regional settings, read from real locales of
// this machine (scripts/install-deps.sh generates them), and conversions that
// follow those separators alone, whatever the process-wide C locale says.

#include "TestSupport.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/SeparatorSetting.h"

#include <QProcess>

#include <clocale>
#include <locale.h>
#include <optional>

// Checks three things in turn: which separators a process takes from its locale variables, that
// number conversions follow the separator record and not the C locale, and how a single locale
// setting becomes a mark. The environment cases run in a child process, because the variables are
// read at start-up; its printed lines come back as a list that the tests compare by position. The
// conversion test changes two process-wide states, the C locale and the record, so each test runs
// between a save and a restore of them.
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
    // A copy of the process-wide record, taken before each test and written back after it.
    TNumberSeparators saved_;
};

namespace {

// What a fresh process with the given locale variables (a null text: unset)
// reads at start-up, as printed by separators_probe.
QStringList ProbeSeparators(const QByteArray& lcAll, const QByteArray& lcNumeric, const QByteArray& lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::pair<const char*, const QByteArray*> variables[] = {{"LC_ALL", &lcAll}, {"LC_NUMERIC", &lcNumeric}, {"LANG", &lang}};
    for (const auto& [name, value] : variables) {
        // The child would otherwise inherit the machine's own value, and an inherited LC_ALL would
        // override whatever the row sets.
        environment.remove(QLatin1String(name));
        // Null and empty differ here: a null array leaves the variable unset, while an empty one
        // is passed on as a variable set to nothing.
        if (!value->isNull())
            environment.insert(QLatin1String(name), QString::fromUtf8(*value));
    }
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(SEPARATORS_PROBE), {});
    // A probe that does not start, hangs for 30 seconds, crashes or reports an error gives an
    // empty list, which the callers' check for four lines turns into a failure.
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return {};
    return QString::fromLatin1(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Puts an expected mark into the probe's printed form: "," becomes 2c and the narrow no-break
// space e280af. No mark becomes "-", since an empty line would be dropped by the split in
// ProbeSeparators and shift the lines after it.
QString Hex(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(bytes.toHex());
}

bool LocaleInstalled(const char* name)
{
    // Creating a locale object tests for the locale without switching the process or the thread to
    // it. It must be freed again when it exists.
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
    // A failure here stops the whole run, so a missing locale is reported by name and not as a
    // wrong separator in some later row.
    for (const char* name : {"sk_SK.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"})
        QVERIFY2(LocaleInstalled(name),
                 qPrintable(QStringLiteral("locale %1 missing: run scripts/install-deps.sh").arg(QLatin1String(name))));
}

void NumberSeparatorsTest::init()
{
    saved_ = NumberSeparators();
}

void NumberSeparatorsTest::cleanup()
{
    // Runs after a failed check too, so a comma locale set by one test cannot reach the next.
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

    // Default-constructed and therefore null, which ProbeSeparators treats as unset;
    // QByteArray("") would set an empty variable.
    const QByteArray unset;
    QTest::newRow("Slovak: comma, narrow no-break space")
        << QByteArray("sk_SK.UTF-8") << unset << unset << QByteArray(",") << QByteArray(kNarrowNoBreakSpace);
    QTest::newRow("German: comma, point") << QByteArray("de_DE.UTF-8") << unset << unset << QByteArray(",") << QByteArray(".");
    QTest::newRow("US English: point, comma") << QByteArray("en_US.UTF-8") << unset << unset << QByteArray(".") << QByteArray(",");
    QTest::newRow("C: point, no group mark") << QByteArray("C") << unset << unset << QByteArray(".") << QByteArray("");
    QTest::newRow("POSIX: point, no group mark") << QByteArray("POSIX") << unset << unset << QByteArray(".") << QByteArray("");
    QTest::newRow("nothing set: as C") << unset << unset << unset << QByteArray(".") << QByteArray("");
    // The comma as group mark tells this case from the C locale, which has none: a name that
    // cannot be loaded ends in the defaults, not in C.
    QTest::newRow("unknown locale: defaults") << QByteArray("xx_YY.UTF-8") << unset << unset << QByteArray(".") << QByteArray(",");
    // The two variables name locales with opposite marks, so the result shows which one was read.
    QTest::newRow("LC_NUMERIC before LANG") << unset << QByteArray("de_DE.UTF-8") << QByteArray("en_US.UTF-8") << QByteArray(",")
                                            << QByteArray(".");
    QTest::newRow("LC_ALL before LC_NUMERIC") << QByteArray("sk_SK.UTF-8") << QByteArray("en_US.UTF-8") << unset << QByteArray(",")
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

    const QStringList printed = ProbeSeparators(lcAll, lcNumeric, lang);
    // Checked first because a mismatch leaves the function, so the indexing below never touches a
    // short list.
    QCOMPARE(printed.size(), 4);
    QCOMPARE(printed[0], Hex(decimalMark));
    QCOMPARE(printed[1], Hex(groupMark));
}

void NumberSeparatorsTest::processLocaleUntouched()
{
    // Reading a comma locale's separators neither sets the process-wide C
    // locale nor switches the thread to a locale of its own.
    const QStringList printed = ProbeSeparators("de_DE.UTF-8", {}, {});
    QCOMPARE(printed.size(), 4);
    // The comma proves that the German locale really was read; without it the next two checks
    // would pass even if nothing had been loaded.
    QCOMPARE(printed[0], Hex(","));
    QCOMPARE(printed[2], QStringLiteral("C"));
    QCOMPARE(printed[3], QStringLiteral("global"));
}

void NumberSeparatorsTest::conversionsIgnoreTheProcessLocale()
{
    // The C locale now says comma (as the GUI toolkit would set it at start-up);
    // the record says point.
    QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr);
    // Makes sure the C library now really uses a comma; otherwise the conversions below would
    // prove nothing.
    QCOMPARE(std::string(std::localeconv()->decimal_point), std::string(","));
    // The calls below pass no separators, so they take them from this record.
    NumberSeparators() = Separators(".", ",");

    QCOMPARE(ParseNumber("2.5").Value(), 2.5L);
    QVERIFY_THROWS_EXCEPTION(EConvertError, ParseNumber("2,5"));
    QCOMPARE(FormatGeneral(2.5L), std::string("2.5"));
    QCOMPARE(FormatGeneral(1.5e20L), std::string("1.5E20"));
    QCOMPARE(FormatGrouped(1234.5L, 3), std::string("1,234.500"));

    // And the other way round under a point locale.
    QVERIFY(std::setlocale(LC_ALL, "en_US.UTF-8") != nullptr);
    NumberSeparators() = Separators(",", kNarrowNoBreakSpace);
    QCOMPARE(ParseNumber("2,5").Value(), 2.5L);
    QVERIFY_THROWS_EXCEPTION(EConvertError, ParseNumber("2.5"));
    // The literal is split because the digits 234 would otherwise be read as part of the
    // hexadecimal escape before them.
    QCOMPARE(FormatGrouped(1234.5L, 3), std::string("1\xE2\x80\xAF"
                                                    "234,500"));
}

void NumberSeparatorsTest::setting_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QByteArray>("codeset");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QByteArray>("mark");

    QTest::newRow("one character") << QByteArray(",") << QByteArray("UTF-8") << true << QByteArray(",");
    // An empty setting is a valid answer, "no mark", and comes back as an empty string, unlike the
    // refused rows, which give no value at all.
    QTest::newRow("empty: no mark") << QByteArray("") << QByteArray("UTF-8") << true << QByteArray("");
    QTest::newRow("one character of three bytes")
        << QByteArray(kNarrowNoBreakSpace) << QByteArray("UTF-8") << true << QByteArray(kNarrowNoBreakSpace);
    QTest::newRow("two characters") << QByteArray("''") << QByteArray("UTF-8") << false << QByteArray();
    QTest::newRow("two multibyte characters") << QByteArray("\xC2\xA0\xC2\xA0") << QByteArray("UTF-8") << false << QByteArray();
    // These are the first two bytes of the three-byte narrow no-break space.
    QTest::newRow("malformed UTF-8") << QByteArray("\xE2\x80") << QByteArray("UTF-8") << false << QByteArray();
    // The mark is returned in UTF-8 whatever the codeset of the setting: the single byte A0
    // becomes C2 A0.
    QTest::newRow("Latin-1 no-break space converted") << QByteArray("\xA0") << QByteArray("ISO-8859-1") << true << QByteArray("\xC2\xA0");
    QTest::newRow("ASCII in a one-byte codeset") << QByteArray(".") << QByteArray("ANSI_X3.4-1968") << true << QByteArray(".");
    QTest::newRow("unknown codeset") << QByteArray("\xA0") << QByteArray("NO-SUCH-CODESET") << false << QByteArray();
}

void NumberSeparatorsTest::setting()
{
    QFETCH(QByteArray, setting);
    QFETCH(QByteArray, codeset);
    QFETCH(bool, usable);
    QFETCH(QByteArray, mark);

    const std::optional<std::string> result = SeparatorFromSetting(setting.constData(), codeset.constData());
    // Returns on a mismatch, so the result is dereferenced below only when it holds a value.
    QCOMPARE(result.has_value(), usable);
    if (usable)
        QCOMPARE(QByteArray::fromStdString(*result), mark);
}

QTEST_APPLESS_MAIN(NumberSeparatorsTest)
#include "tst_numberseparators.moc"
