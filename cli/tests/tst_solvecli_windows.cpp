// The unit conversion and Fresnel zone windows against `spojomer-solve
// convert` and `spojomer-solve fresnel`: the same texts typed into the real
// window (offscreen) and given to the command must give the same result
// texts, the same messages in the same order, and the exit code that goes
// with them; as lines, with --values and as JSON. The exact values must be
// the numbers behind the window's texts, to the last bit.

#include "BoxAnswerer.h"
#include "RecordedFields.h"
#include "TestSeparators.h"

#include "app/Application.h"
#include "app/Edit.h"
#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "Unit4/Form4.h"
#include "Unit4/UnitConversion.h"
#include "Unit5/Form5.h"
#include "Unit5/FresnelZone.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <memory>
#include <string>

namespace {

// A result field not written keeps this text.
const QString Untouched = QStringLiteral("–");

struct Outcome {
    QString Results;  // "name: text unit" lines, in the order written
    QStringList Messages;
    int ExitCode = -1;
    QMap<QString, QString> Texts;  // the results written, by name
};

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The window's result fields and their command-line names and units, in the order written.
struct ResultField {
    const char* Field;
    QString Name;
    QString Unit;
    QString Line(const QString& text) const { return Name + ": " + text + (Unit.isEmpty() ? QString() : " " + Unit) + '\n'; }
};

QList<ResultField> ResultsOf(const QString& window, const QString& button)
{
    QList<ResultField> results;
    if (window == "Form5") {
        for (const TFresnelQuantity& quantity : FresnelQuantities)
            if (!quantity.Input)
                results << ResultField{quantity.Field, FromView(quantity.Name), FromView(quantity.Unit)};
        return results;
    }
    const TConversionFields& conversion = Conversions()[std::size_t(button.mid(6).toInt() - 1)];
    for (const char* field : conversion.Writes)
        if (field != nullptr)
            results << ResultField{field, FromView(ConversionQuantity(field).Name), FromView(ConversionQuantity(field).Unit)};
    return results;
}

// The numbers behind the texts the window writes, by field: its calculation
// on the same texts, through a port that keeps them.
std::map<std::string, long double> WindowValues(const QString& window, const QString& button, const QStringList& typed)
{
    TRecordedFields fields;
    if (window == "Form5")
        for (const TFresnelQuantity& quantity : FresnelQuantities)
            fields.Texts[quantity.Field] = quantity.InitialText;
    else
        for (const TConversionQuantity& quantity : ConversionQuantities)
            fields.Texts[quantity.Field] = quantity.InitialText;
    for (const QString& assignment : typed)
        fields.Texts[assignment.section('=', 0, 0).toStdString()] = assignment.section('=', 1).toStdString();
    try {
        if (window == "Form5")
            ComputeFresnelZone(fields);
        else
            Convert(Conversions()[std::size_t(button.mid(6).toInt() - 1)].Conversion, fields);
    } catch (const Exception&) {}
    return fields.Values;
}

QString OptionOf(const QString& window, const QString& field)
{
    const std::string name = field.toStdString();
    if (window == "Form4")
        return "--" + QString::fromUtf8(ConversionQuantity(name).Name.data(), qsizetype(ConversionQuantity(name).Name.size()));
    for (const TFresnelQuantity& quantity : FresnelQuantities)
        if (name == quantity.Field)
            return "--" + QString::fromUtf8(quantity.Name.data(), qsizetype(quantity.Name.size()));
    return {};
}

Outcome InWindow(const QString& window, const QString& button, const QStringList& typed)
{
    std::unique_ptr<TForm> form;
    if (window == "Form4")
        form = std::make_unique<TForm4>();
    else
        form = std::make_unique<TForm5>();
    form->ShowWindow();
    const QList<ResultField> results = ResultsOf(window, button);
    for (const ResultField& result : results)
        form->Control<TEdit>(result.Field)->setText(Untouched);
    for (const QString& assignment : typed)
        form->Control<TEdit>(qPrintable(assignment.section('=', 0, 0)))->setText(assignment.section('=', 1));

    TBoxAnswerer boxes;
    QTest::mouseClick(form->Control<QPushButton>(qPrintable(button)), Qt::LeftButton);
    Outcome outcome;
    for (const ResultField& result : results) {
        const QString text = form->Control<TEdit>(result.Field)->text();
        if (text != Untouched) {
            outcome.Results += result.Line(text);
            outcome.Texts[result.Name] = text;
        }
    }
    outcome.Messages = boxes.Texts();
    outcome.ExitCode = outcome.Results.isEmpty() || !outcome.Messages.isEmpty() ? 1 : 0;
    return outcome;
}

QByteArray OutputOf(const QString& window, const QString& button, const QStringList& typed, const QString& output, Outcome& outcome)
{
    const TNumberSeparators& separators = NumberSeparators();
    QStringList arguments = {window == "Form4" ? "convert" : "fresnel", "--decimal-mark", QString::fromStdString(separators.DecimalMark),
                             "--group-mark", QString::fromStdString(separators.GroupMark)};
    if (button == "Button4")
        arguments << "--erp";
    if (!output.isEmpty())
        arguments << output;
    for (const QString& assignment : typed)
        arguments << OptionOf(window, assignment.section('=', 0, 0)) << assignment.section('=', 1);
    QProcess process;
    process.start(SOLVER_PROGRAM, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    outcome.Messages = QString::fromUtf8(process.readAllStandardError()).split('\n');
    outcome.Messages.removeLast();  // after the last line break
    outcome.ExitCode = process.exitCode();
    return process.readAllStandardOutput();
}

// The result lines and messages of one run; with --values, the value lines
// follow the result lines, each "name-value: number unit".
Outcome OnCommandLine(const QString& window, const QString& button, const QStringList& typed, const QString& output = {})
{
    Outcome outcome;
    outcome.Results = QString::fromUtf8(OutputOf(window, button, typed, output, outcome));
    return outcome;
}

// The results and messages of --json, in the form of the lines; the exact
// values by result name, read from the JSON text itself (a JSON reader
// would round them to double precision).
Outcome OnCommandLineAsJson(const QString& window, const QString& button, const QStringList& typed, QMap<QString, long double>& values)
{
    Outcome outcome;
    const QByteArray output = OutputOf(window, button, typed, "--json", outcome);
    if (!outcome.Messages.isEmpty())
        return {};  // --json writes its messages into the JSON
    // Qt's reader refuses the whole document for a number beyond double range.
    QString withoutNumbers = QString::fromUtf8(output);
    withoutNumbers.replace(QRegularExpression(R"("value": [^,]+,)"), R"("value": 0,)");
    const QJsonObject json = QJsonDocument::fromJson(withoutNumbers.toUtf8()).object();
    if (json["command"].toString() != (window == "Form4" ? "convert" : "fresnel"))
        return {};
    for (const ResultField& result : ResultsOf(window, button)) {
        const QJsonObject written = json[result.Name].toObject();
        if (written.isEmpty())
            continue;
        if (written["unit"].toString() != result.Unit)
            return {};
        outcome.Results += result.Line(written["text"].toString());
        const QRegularExpressionMatch number =
            QRegularExpression('"' + result.Name + R"(": \{"text": "[^"]*", "value": ([^,]+),)").match(QString::fromUtf8(output));
        values[result.Name] = ParseNumber(number.captured(1).toStdString(), TNumberSeparators{".", ""}).Value();
    }
    for (const QJsonValue message : json["messages"].toArray())
        outcome.Messages << message.toString();
    return outcome;
}

const QString Overflow = "Floating point overflow.";
const QString ZeroDivide = "Floating point division by zero.";
// One text serves all the faulty Fresnel inputs, so the rows that name an error box or an
// information box compare the text, not the kind of box.
const QString FresnelInputs = "Vstpné parametre musia byť kladné čísla!";

}  // namespace

class TestSolveCliWindows : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first row, so the setup is in place for every window the
    // rows open.
    void initTestCase()
    {
        ResetArithmetic();
        PrepareApplication(*qApp);
    }

    void sameTextsAndMessagesAsTheWindow_data()
    {
        QTest::addColumn<bool>("pointAndComma");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("messages");  // as the window shows them

        for (const bool pointAndComma : {false, true}) {
            const auto row = [&](const char* name, const char* window, const char* button, const QStringList& typed,
                                 const QStringList& messages) {
                QStringList marked = typed;
                // Only the part after the equals sign is converted, as the field names must stay
                // as they are. The expected messages are the same for both pairs of marks.
                if (pointAndComma)
                    for (QString& assignment : marked)
                        assignment = assignment.section('=', 0, 0) + '=' + WithPointAndComma(assignment.section('=', 1));
                QTest::addRow("%s, %s", name, pointAndComma ? "decimal point" : "decimal comma")
                    << pointAndComma << window << button << marked << messages;
            };
            const QString watts = "Do políčoka pre výkon vo \"W\" musíte zadať číslo!";
            const QString erp = "Do políčka pre výkon vo \"dBW\" a zisk antény \"dBi\" musíte zadať čísla!";
            row("1 W", "Form4", "Button1", {"Edit1=2"}, {});
            row("0 W: the domain message", "Form4", "Button1", {"Edit1=0"}, {"Výkon vo \"W\" musí byť kladné reálne číslo!"});
            row("W empty", "Form4", "Button1", {"Edit1="}, {watts});
            row("W grouped does not read", "Form4", "Button1", {"Edit1=1 000"}, {watts});
            // The largest long double is about 1,19E4932. The watts still fit, but a thousand
            // times as many milliwatts do not, so the fault comes after the dBW field is written.
            row("W that overflows in mW, after the dBW", "Form4", "Button1", {"Edit1=1E4932"}, {Overflow});
            row("-3 dBW", "Form4", "Button2", {"Edit2=-3"}, {});
            row("30 dBW is 1000 W, grouped", "Form4", "Button2", {"Edit2=30"}, {});
            // 100000 dBW would be 10^10000 W, beyond the range at once. In the next row 49320 dBW
            // is 10^4932 W, which fits until it is converted to mW.
            row("dBW whose power overflows at once", "Form4", "Button2", {"Edit2=100000"}, {Overflow});
            row("dBW whose power overflows in mW, after the W", "Form4", "Button2", {"Edit2=49320"}, {Overflow});
            row("dBW a word", "Form4", "Button2", {"Edit2=abc"}, {"Do políčoka pre výkon vo \"dBW\" musíte zadať číslo!"});
            row("15 dBm", "Form4", "Button3", {"Edit3=15"}, {});
            // The power would be far below the smallest long double, about 3,6E-4951, and becomes
            // 0. Its logarithm then raises the division by zero.
            row("dBm whose power is 0, after the W", "Form4", "Button3", {"Edit3=-49601"}, {ZeroDivide});
            row("ERP and EIRP from the rounded dBW texts", "Form4", "Button4", {"Edit4=10", "Edit5=12"}, {});
            row("ERP without the gain", "Form4", "Button4", {"Edit4=10"}, {erp});
            row("ERP with nothing typed", "Form4", "Button4", {}, {erp});
            // The sum is shown with a group mark, and a grouped number does not read as input, as
            // the row with "1 000" W shows. The message is therefore the one for a missing number.
            row("EIRP of 1000 dBW does not read back", "Form4", "Button4", {"Edit4=1000", "Edit5=0"}, {erp});
            row("ERP in W overflows, after both dBW", "Form4", "Button4", {"Edit4=1E11", "Edit5=0"}, {Overflow});
            row("2,5 dBd", "Form4", "Button5", {"Edit6=2,5"}, {});
            row("dBi a blank after the sign", "Form4", "Button6", {"Edit7=- 5"},
                {"Do políčoka pre absolútny zisk \"Ga\" musíte zadať číslo!"});
            row("0 dBi", "Form4", "Button6", {"Edit7=0"}, {});

            row("a quarter of a 4 km path at 5,5 GHz", "Form5", "Button1", {"Edit1=1000", "Edit2=3000", "Edit3=5500"}, {});
            row("as first shown", "Form5", "Button1", {}, {FresnelInputs});
            row("l1 zero, l2 a word: the error box", "Form5", "Button1", {"Edit1=0", "Edit2=abc"}, {FresnelInputs});
            row("l1 a word: the information box", "Form5", "Button1", {"Edit1=abc", "Edit2=0"}, {FresnelInputs});
            row("f zero", "Form5", "Button1", {"Edit1=500", "Edit2=500", "Edit3=0"}, {FresnelInputs});
            row("zone number one half", "Form5", "Button1", {"Edit1=1000", "Edit2=3000", "Edit4=0,5"}, {});
            // Frequency and zone number are not typed, so this row depends on the startup texts of
            // those two fields. It also covers the small "e" in an exponent.
            row("radii of 2500 m, grouped", "Form5", "Button1", {"Edit1=1E8", "Edit2=1e8"}, {});
            row("bn written, bn max overflows", "Form5", "Button1", {"Edit1=1E30", "Edit2=1E30", "Edit3=1E-4900", "Edit4=1E-100"},
                {Overflow});
        }
    }

    void sameTextsAndMessagesAsTheWindow()
    {
        QFETCH(bool, pointAndComma);
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, messages);
        UseSeparators(pointAndComma);

        const Outcome inWindow = InWindow(window, button, typed);
        QCOMPARE(inWindow.Messages, messages);
        const Outcome onCommandLine = OnCommandLine(window, button, typed);
        QCOMPARE(onCommandLine.Results, inWindow.Results);
        QCOMPARE(onCommandLine.Messages, inWindow.Messages);
        QCOMPARE(onCommandLine.ExitCode, inWindow.ExitCode);

        // The numbers behind the texts: each reads back from --values and
        // from --json as the very number the window wrote, which its text
        // shows rounded.
        const std::map<std::string, long double> windowValues = WindowValues(window, button, typed);
        const Outcome withValues = OnCommandLine(window, button, typed, "--values");
        QVERIFY(withValues.Results.startsWith(inWindow.Results));
        QStringList valueLines = withValues.Results.mid(inWindow.Results.size()).split('\n');
        QCOMPARE(valueLines.takeLast(), QString());
        QMap<QString, long double> jsonValues;
        const Outcome asJson = OnCommandLineAsJson(window, button, typed, jsonValues);
        QCOMPARE(asJson.Results, inWindow.Results);
        QCOMPARE(asJson.Messages, inWindow.Messages);
        QCOMPARE(asJson.ExitCode, inWindow.ExitCode);
        int written = 0;
        for (const ResultField& result : ResultsOf(window, button)) {
            if (!inWindow.Texts.contains(result.Name))
                continue;
            const QString text = inWindow.Texts[result.Name];
            QVERIFY2(windowValues.count(result.Field) == 1, result.Field);
            const long double value = windowValues.at(result.Field);
            QCOMPARE(QString::fromStdString(FormatGrouped(value, 4)), text);
            QVERIFY(written < valueLines.size());
            const QString line = valueLines[written++];
            QVERIFY2(line.startsWith(result.Name + "-value: ") && line.endsWith(' ' + result.Unit), qPrintable(line));
            QCOMPARE(ParseNumber(line.section(' ', 1, 1).toStdString()).Value(), value);
            QCOMPARE(jsonValues.value(result.Name), value);
        }
        QCOMPARE(valueLines.size(), written);
        QCOMPARE(jsonValues.size(), written);
    }
};

QTEST_MAIN(TestSolveCliWindows)
#include "tst_solvecli_windows.moc"
