// The worked examples of the main window solved twice: by the real window
// (offscreen) right after its start and by spojomer-solve with the same
// texts. Both must write the same four texts and the same EIRP colour, and
// the exact values of --values must be the window's numbers.

#include "numbers/NumberText.h"
#include "Unit1/Form1.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// Filled once from the window and once from the program's JSON. A default-constructed one, with
// empty strings and no red, stands for a program that did not finish.
struct Texts {
    QString Sought, Eirp, PropagationLoss, FirstZoneRadius;
    bool Red = false;
};

// The numbers behind the four texts.
struct Values {
    // Long double, the full width of the window's numbers, so nothing is rounded before the
    // comparison. The value -1 stays where the program gave no number.
    long double Sought = -1, Eirp = -1, PropagationLoss = -1, FirstZoneRadius = -1;
};

// The radio button and the field of each sought quantity.
struct Mode {
    const char* RadioButton;
    const char* Field;
};

// The last return is the fallback: a name other than the first three selects the received power,
// so a misspelt quantity is not reported here.
Mode ModeOf(const QString& quantity)
{
    if (quantity == "transmit-antenna-gain")
        return {"RadioButton1", "Edit1"};
    if (quantity == "distance")
        return {"RadioButton2", "Edit4"};
    if (quantity == "receive-antenna-gain")
        return {"RadioButton3", "Edit6"};
    return {"RadioButton4", "Edit8"};
}

// The field that holds each quantity.
const char* FieldOf(const QString& quantity)
{
    // The keys are the program's option names without the two dashes. A quantity that is not
    // listed gives a null pointer, so the rows may use only these eight names.
    static const QHash<QString, const char*> fields = {
        {"transmit-power", "Edit3"},       {"transmit-cable-loss", "Edit2"}, {"transmit-antenna-gain", "Edit1"}, {"distance", "Edit4"},
        {"receive-antenna-gain", "Edit6"}, {"receive-cable-loss", "Edit7"},  {"received-power", "Edit8"},        {"frequency", "Edit9"}};
    return fields.value(quantity);
}

// Types the given texts into a newly built form, selects the sought quantity, clicks BitBtn1 and
// reads the fields back. Fields that are not given keep their startup texts, so the rows also
// check that the program's defaults agree with them.
Texts SolveInWindow(const QString& find, const QStringList& given, Values* values = nullptr)
{
    auto form = std::make_unique<TForm1>();
    form->show();
    const auto edit = [&](const char* name) { return form->findChild<QLineEdit*>(name); };
    // Splits at the first equals sign only: "distance=1000" puts "1000" into Edit4.
    for (const QString& assignment : given)
        edit(FieldOf(assignment.section('=', 0, 0)))->setText(assignment.section('=', 1));
    const Mode mode = ModeOf(find);
    form->findChild<QAbstractButton*>(mode.RadioButton)->click();
    form->findChild<QAbstractButton*>("BitBtn1")->click();
    // Must be read after the click and before the return, which destroys the form and its link
    // state.
    if (values != nullptr) {
        const TLinkState& state = form->LinkState();
        // Has the same fallback as ModeOf: any other name means the received power. The two must
        // stay in step, or the text and the value would belong to different quantities.
        const Extended sought = find == "transmit-antenna-gain"  ? state.GVA
                                : find == "distance"             ? state.L
                                : find == "receive-antenna-gain" ? state.GPA
                                                                 : state.Pp;
        *values = {sought.Value(), state.EIRP.Value(), state.TS.Value(), state.b1max.Value()};
    }
    return {edit(mode.Field)->text(), edit("Edit10")->text(), edit("Edit5")->text(), edit("Edit11")->text(),
            edit("Edit10")->palette().color(QPalette::Text) == QColor(255, 0, 0)};
}

Texts SolveOnCommandLine(const QString& find, const QStringList& given)
{
    // The program is a separate process and does not see this process's separators, so they are
    // passed as options.
    const TNumberSeparators& separators = NumberSeparators();
    QStringList arguments = {"--json",
                             "--find",
                             find,
                             "--decimal-mark",
                             QString::fromStdString(separators.DecimalMark),
                             "--group-mark",
                             QString::fromStdString(separators.GroupMark)};
    // Option and text form one argument, as in "--received-power=-70", so the minus sign cannot be
    // taken for the start of another option.
    for (const QString& assignment : given)
        arguments << "--" + assignment;
    QProcess process;
    process.start(SOLVER_PROGRAM, arguments);
    // False when the program did not start or ran longer than the default 30 seconds. The empty
    // texts returned then fail against the worked example.
    if (!process.waitForFinished())
        return {};
    const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    // A missing key or output that is not JSON gives an empty string here, so it shows up as a
    // failed comparison of texts.
    const auto text = [&](const QString& key) { return json[key].toObject()["text"].toString(); };
    return {text(find), text("eirp"), text("propagation-loss"), text("first-fresnel-radius"), json["eirp-above-limit"].toBool()};
}

// The exact values that --values writes, read back as the program reads numbers.
Values ValuesOnCommandLine(const QString& find, const QStringList& given)
{
    const TNumberSeparators& separators = NumberSeparators();
    QStringList arguments = {"--values",
                             "--find",
                             find,
                             "--decimal-mark",
                             QString::fromStdString(separators.DecimalMark),
                             "--group-mark",
                             QString::fromStdString(separators.GroupMark)};
    for (const QString& assignment : given)
        arguments << "--" + assignment;
    QProcess process;
    process.start(SOLVER_PROGRAM, arguments);
    if (!process.waitForFinished())
        return {};
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    // Takes the second blank-separated word of a line such as "distance-value: 314.5", so it
    // relies on the number being written without blanks inside. Without such a line the result is
    // -1.
    const auto value = [&](const QString& name) {
        for (const QString& line : lines)
            if (line.startsWith(name + "-value: "))
                return ParseNumber(line.section(' ', 1, 1).toStdString()).Value();
        return -1.0L;
    };
    return {value(find), value("eirp"), value("propagation-loss"), value("first-fresnel-radius")};
}

}  // namespace

class TestSolveCliWindow : public QObject {
    Q_OBJECT

private slots:
    void sameTextsAsTheWindow_data()
    {
        QTest::addColumn<bool>("pointAndComma");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("sought");  // as the worked example gives it
        QTest::addColumn<bool>("red");

        for (const bool pointAndComma : {false, true}) {
            // Fills the first column itself and returns the row, so each use streams the other
            // four in the order of the columns. The suffix keeps the names of the two passes
            // apart.
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QString(name) + (pointAndComma ? ", decimal point" : ", decimal comma"))) << pointAndComma;
            };
            // Takes a copy because replace changes the string in place. It swaps commas for points
            // only, so a text with a group mark needs both spellings written out.
            const auto mark = [&](QString text) { return pointAndComma ? text.replace(',', '.') : text; };
            row("initial texts: distance sought") << "distance" << QStringList{} << mark("314,558") << false;
            // The distance typed back is the first row's result rounded up, so the gain lies
            // slightly above the 5,000 it shows. That is enough to turn the EIRP red, although the
            // first row is not.
            row("distance read back: transmit gain above the EIRP limit")
                << "transmit-antenna-gain" << QStringList{"distance=" + mark("314,558")} << mark("5,000") << true;
            // Going from 314,558 m to 1000 m adds 20 log10(1000 / 314,558) = 10,046 dB of loss.
            // The next rows carry the same amount: the transmit gain rises from 5,000 to 15,046,
            // and only that raises the EIRP.
            row("1000 m: receive antenna gain") << "receive-antenna-gain" << QStringList{"distance=1000"} << mark("25,046") << false;
            row("1000 m: received power") << "received-power" << QStringList{"distance=1000"} << mark("-67,046") << false;
            row("1000 m: transmit antenna gain") << "transmit-antenna-gain" << QStringList{"distance=1000"} << mark("15,046") << true;
            row("a distance with a thousands separator") << "distance" << QStringList{"received-power=-70"}
                                                         << (pointAndComma ? QString("1,405.077") : QString("1 405,077")) << false;
        }
    }

    void sameTextsAsTheWindow()
    {
        QFETCH(bool, pointAndComma);
        QFETCH(QString, find);
        QFETCH(QStringList, given);
        QFETCH(QString, sought);
        QFETCH(bool, red);
        // Set before the form is built and the program started, since both sides take the marks
        // from this shared setting. It outlasts the row, so every row sets it again.
        NumberSeparators() = pointAndComma ? TNumberSeparators{".", ","} : TNumberSeparators{",", " "};

        Values windowValues;
        const Texts window = SolveInWindow(find, given, &windowValues);
        const Texts commandLine = SolveOnCommandLine(find, given);
        QCOMPARE(window.Sought, sought);
        QCOMPARE(window.Red, red);
        QCOMPARE(commandLine.Sought, window.Sought);
        QCOMPARE(commandLine.Eirp, window.Eirp);
        QCOMPARE(commandLine.PropagationLoss, window.PropagationLoss);
        QCOMPARE(commandLine.FirstZoneRadius, window.FirstZoneRadius);
        QCOMPARE(commandLine.Red, window.Red);

        // --values: the very numbers the window keeps, to the last bit.
        const Values values = ValuesOnCommandLine(find, given);
        // These come from a second run of the program, as the texts were read from its --json
        // output.
        QCOMPARE(values.Sought, windowValues.Sought);
        QCOMPARE(values.Eirp, windowValues.Eirp);
        QCOMPARE(values.PropagationLoss, windowValues.PropagationLoss);
        QCOMPARE(values.FirstZoneRadius, windowValues.FirstZoneRadius);
    }
};

QTEST_MAIN(TestSolveCliWindow)
#include "tst_solvecli_window.moc"
