// spojomer-solve run as a user runs it: tables with good and bad rows, both
// separator conventions, the errors at its edge with their exit codes, and
// the output of one link as text and as JSON.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// Exit codes, as the manual page lists them.
constexpr int Solved = 0;
// Also when results were written but a message came up with them.
constexpr int LinkFailed = 1;
constexpr int Usage = 2;
// A table that cannot be read, or whose header or rows are faulty.
constexpr int Input = 3;

// The program's messages, as the user reads them in the window's boxes.
const QString TransmitPowerNotANumber = "Do políčoka pre Vysielací výkon musíte zadať číslo!";
const QString FrequencyNotANumber = "Do políčoka pre frekvenciu musíte zadať kladné číslo!";
const QString DistanceNotANumber = "Do políčoka pre vzdialenosť VA a VP musíte zadať kladné číslo!";
const QString DistanceNotPositive = "Vzdialenosť musí byť kladné reálne číslo!";
const QString ZeroDivide = "Floating point division by zero.";

// The columns a table may have, as the errors list them.
const QString Columns = "transmit-power, transmit-cable-loss, transmit-antenna-gain, distance, receive-antenna-gain, "
                        "receive-cable-loss, received-power, frequency, and find for the quantity sought in each row";

// The header the output adds to the input's columns.
const QString ResultColumns = "eirp%1eirp-above-limit%1propagation-loss%1first-fresnel-radius%1messages";

// An exit code of -1 is left when the program did not start, did not finish in time or crashed, so
// such a run fails each comparison with a real code.
struct Run {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// Runs the program with the numeric settings of `locale` and the given input.
Run Solve(const QStringList& arguments, const QByteArray& input = {}, const QString& locale = "sk_SK.UTF-8")
{
    QProcess process;
    // LC_ALL overrides the other locale variables, and those are removed as well, so the
    // separators do not depend on the machine the tests run on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LC_NUMERIC", "LANGUAGE"})
        environment.remove(name);
    environment.insert("LC_ALL", locale);
    process.setProcessEnvironment(environment);
    // SOLVER_PROGRAM is a macro that the build has to define.
    process.start(SOLVER_PROGRAM, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Gives the program its end of input. Without it "--csv -" would wait for more rows until the
    // timeout of 60 seconds.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Ends with a line break too, as the program's output does: one line "a" gives "a\n".
QString Lines(const QStringList& lines)
{
    return lines.join('\n') + '\n';
}

}  // namespace

class TestSolveCli : public QObject {
    Q_OBJECT

private slots:
    // Everything is left at its initial text, and the distance is sought. Many later tests lean on
    // these numbers: an EIRP of 20 dBm, a loss of 90 dB and 314,558 m.
    void oneLinkFromTheInitialTexts()
    {
        const Run run = Solve({});
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.Out, Lines({"distance: 314,558 m", "eirp: 20 dBm (not above the 20 dBm limit)", "propagation-loss: 90 dB",
                                 "first-fresnel-radius: 3,1352709993169 m"}));
        QCOMPARE(run.ExitCode, Solved);

        // "--" ends the options and is no argument itself.
        const Run ended = Solve({"--frequency", "2400", "--"});
        // 2400 is the initial frequency, so giving it must change nothing.
        QCOMPARE(ended.Out, run.Out);
        QCOMPARE(ended.ExitCode, Solved);
    }

    // Each JSON value is the fewest digits that read back as the extended
    // number the text stands for: fewer digits, rounded either way, read
    // back as another number. Fixed below 10^15, with an exponent above.
    void jsonValuesAreShortestAtEveryMagnitude_data()
    {
        // The exponent column says which notation is expected. The arguments push one quantity to
        // the wanted size through the received power or the distance.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("exponent");

        // Received -350 dBm allows a loss of 383 dB, and at 1 MHz that is a distance of about
        // 3.4E20 m.
        QTest::newRow("distance near 10^20") << QStringList{"--received-power=-350", "--frequency=1"} << "distance" << true;
        QTest::newRow("distance near 10^9") << QStringList{"--received-power=-200"} << "distance" << false;
        // The radius grows with the square root of the distance: at a wavelength of 0.125 m, 1E30
        // m gives half the root of 1.25E29, about 1.8E14 m, still below 10^15.
        QTest::newRow("radius near 10^14") << QStringList{"--find=received-power", "--distance=1E30"} << "first-fresnel-radius" << false;
        QTest::newRow("radius near 10^17") << QStringList{"--find=received-power", "--distance=1E36"} << "first-fresnel-radius" << true;
        QTest::newRow("whole number") << QStringList{} << "eirp" << false;
        // Received +60 dBm means a loss of -27 dB and a distance of about 0.0004 m, small but
        // still written without an exponent.
        QTest::newRow("distance near 10^-3") << QStringList{"--received-power=60"} << "distance" << false;
        QTest::newRow("distance near 10^-12") << QStringList{"--received-power=240"} << "distance" << true;
    }

    void jsonValuesAreShortestAtEveryMagnitude()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, key);
        QFETCH(bool, exponent);

        const Run run = Solve(arguments + QStringList{"--json"});
        QCOMPARE(run.ExitCode, Solved);
        // [^}]* keeps the search inside the object of the key, so the value of another quantity
        // cannot be matched.
        const QRegularExpressionMatch match = QRegularExpression("\"" + key + "\": \\{[^}]*\"value\": ([-+.0-9e]+),").match(run.Out);
        QVERIFY2(match.hasMatch(), qPrintable(run.Out));
        const std::string text = match.captured(1).toStdString();
        QCOMPARE(text.find('e') != std::string::npos, exponent);

        // from_chars reads a decimal point whatever the locale and rounds to the nearest long
        // double. A text it cannot read gives -1, which the check for a positive value catches.
        const auto read = [](const std::string& decimal) {
            long double value = 0;
            const auto result = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
            return result.ec == std::errc() ? value : -1.0L;
        };
        const long double value = read(text);
        QVERIFY2(value > 0, text.c_str());
        // The significant digits of the text.
        std::string digits = text.substr(0, text.find('e'));
        // Leaves only the digits that carry the value: "0.00440" becomes "000440" and then "44",
        // and "20" becomes "2".
        digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
        digits.erase(0, digits.find_first_not_of("-0"));
        digits.erase(digits.find_last_not_of('0') + 1);
        const int count = static_cast<int>(digits.size());
        // 21 digits are enough to tell apart extended numbers with a mantissa of 64 bits.
        QVERIFY2(count >= 1 && count <= 21, text.c_str());
        if (count > 1) {
            // The nearest number of one digit fewer is another extended number.
            char fewer[64];
            // In scientific form the precision counts the digits after the point, and one stands
            // before it, so count - 2 gives one digit fewer than the text has: 5 digits ask for
            // precision 3, which writes 4. If even the nearest such number reads back differently,
            // no shorter text would do.
            const auto shorter = std::to_chars(fewer, fewer + sizeof fewer, value, std::chars_format::scientific, count - 2);
            QVERIFY2(read(std::string(fewer, shorter.ptr)) != value, text.c_str());
        }
        const QString fixed = QString::fromStdString(text);
        // 10^15 is the first number with 16 digits before the point, so a run of 16 at the start
        // means the exponent was missed.
        QVERIFY2(!fixed.contains(QRegularExpression("^-?[0-9]{16,}")), text.c_str());
    }

    // Seeks the transmitting antenna's gain over 1000 m and checks both forms of a quantity: the
    // text as the window shows it, with a decimal comma, and the value as a JSON number with more
    // digits.
    void oneLinkAsJson()
    {
        const Run run = Solve({"--find", "transmit-antenna-gain", "--distance", "1000", "--json"});
        QCOMPARE(run.ExitCode, Solved);
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(run.Out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json["find"].toString(), QString("transmit-antenna-gain"));
        QCOMPARE(json["solved"].toBool(), true);
        const QJsonObject gain = json["transmit-antenna-gain"].toObject();
        QCOMPARE(gain["text"].toString(), QString("15,046"));
        QCOMPARE(gain["unit"].toString(), QString("dBi"));
        // The text is rounded to three decimals, "15,046", while the value keeps the rest, hence
        // the narrow tolerance.
        QVERIFY(qAbs(gain["value"].toDouble() - 15.045997020281) < 1e-9);
        QCOMPARE(json["eirp"].toObject()["text"].toString(), QString("30,0459970202808"));
        // About 30,05 dBm is above the limit of 20 dBm.
        QCOMPARE(json["eirp-above-limit"].toBool(), true);
        // The receiving side stays at its initial texts, so the loss lies 70 dB above the EIRP,
        // just as 90 lies above 20 in the run without arguments.
        QCOMPARE(json["propagation-loss"].toObject()["value"].toDouble(), json["eirp"].toObject()["value"].toDouble() + 70);
        // At 2400 MHz the wavelength is 0,125 m, and half the root of 0,125 times 1000 is 5,5902
        // m.
        QCOMPARE(json["first-fresnel-radius"].toObject()["text"].toString(), QString("5,59016994374947"));
        QCOMPARE(json["messages"].toArray().size(), 0);
    }

    // Three grades of trouble: a message with results, a message without results, and a message
    // followed by a failure of the calculation.
    void oneLinkWithMessages()
    {
        // Not a number: its message, and the solve goes on with 0 dBm, so
        // the loss is 73 dB in place of 90.
        Run run = Solve({"--transmit-power", "abc"});
        // As text, the messages go to standard error and the results to standard output. 17 dB
        // less power shortens the distance from 314,558 m to 44,432 m.
        QCOMPARE(run.Err, Lines({TransmitPowerNotANumber}));
        QCOMPARE(run.Out, Lines({"distance: 44,432 m", "eirp: 3 dBm (not above the 20 dBm limit)", "propagation-loss: 73 dB",
                                 "first-fresnel-radius: 1,1783521141241 m"}));
        // The results are there, but the message alone makes the exit code 1.
        QCOMPARE(run.ExitCode, LinkFailed);

        // Sought received power without a distance: the distance field
        // starts empty, so the window shows its message and writes nothing.
        run = Solve({"--find", "received-power", "--json"});
        QCOMPARE(run.ExitCode, LinkFailed);
        const QJsonObject json = QJsonDocument::fromJson(run.Out.toUtf8()).object();
        QCOMPARE(json["solved"].toBool(), false);
        // An unsolved quantity is left out of the JSON altogether, not written as null or as an
        // empty text.
        QVERIFY(!json.contains("received-power"));
        QCOMPARE(json["messages"].toArray(), QJsonArray{DistanceNotANumber});
        // With --json the messages are part of the document, so standard error stays empty.
        QCOMPARE(run.Err, QString());

        // No frequency on a fresh start: its message, then the division by zero.
        run = Solve({"--frequency", ""});
        // The calculation ended before anything was written, so there is not even a partial
        // result.
        QCOMPARE(run.Out, QString());
        QCOMPARE(run.Err, Lines({FrequencyNotANumber, ZeroDivide}));
        QCOMPARE(run.ExitCode, LinkFailed);
    }

    void tableWithGoodAndBadRows()
    {
        // One good row, then rows that fail in different ways, an empty line that is skipped, and
        // a row with quoted cells. The good row at the end shows that a failed one does not stop
        // the table.
        const QByteArray input = "frequency;distance;transmit-power;received-power\n"
                                 "2400;1000;17;\n"
                                 "2400;1000;abc;\n"
                                 "2400;-5;17;\n"
                                 ";1000;17;\n"
                                 "2400;;x;\n"
                                 "\n"
                                 "5800;\"1000,0\";\"17\";-40\n";
        const Run run = Solve({"--csv", "-", "--find", "received-power"}, input);
        QCOMPARE(run.Err, QString());
        // Messages stand in the last cell of their row, joined by " | ". Rows that end in a
        // failure keep empty result cells, and "1000,0" loses its quotes because the separator
        // there is a semicolon.
        QCOMPARE(run.Out, Lines({
                              "frequency;distance;transmit-power;received-power;" + ResultColumns.arg(';'),
                              "2400;1000;17;-67,046;20;no;100,045997020281;5,59016994374947;",
                              "2400;1000;abc;-84,046;3;no;100,045997020281;5,59016994374947;" + TransmitPowerNotANumber,
                              "2400;-5;17;;;;;;" + DistanceNotPositive,
                              ";1000;17;;;;;;" + FrequencyNotANumber + " | " + ZeroDivide,
                              "2400;;x;;;;;;" + TransmitPowerNotANumber + " | " + DistanceNotANumber,
                              "5800;1000,0;17;-74,710;20;no;107,710332057307;3,59597476114038;",
                          }));
        // A single row with a message is enough for exit code 1.
        QCOMPARE(run.ExitCode, LinkFailed);
    }

    // With one column, an empty cell has to be written as two quotes: that line is a row with an
    // empty distance, the truly empty line after it is none.
    void tableOfGoodRowsSucceeds()
    {
        const Run run = Solve({"--csv", "-"}, "distance\n\"\"\n\n");
        QCOMPARE(run.Out, Lines({"distance;" + ResultColumns.arg(';'), "314,558;20;no;90;3,1352709993169;"}));
        QCOMPARE(run.ExitCode, Solved);
    }

    void separatorConventions_data()
    {
        // Each row gives the same kind of link under other marks. The output holds the numbers in
        // the marks of the run, and the input cells are repeated as they were read.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");

        // A received power of -70 dBm gives 1405 m: a result with a thousands separator.
        QTest::newRow("decimal comma: semicolons between cells, the locale's narrow blank between groups")
            << "sk_SK.UTF-8" << QStringList{} << "received-power;distance;receive-cable-loss\n-70;;2,5\n"
            << "received-power;distance;receive-cable-loss;" + ResultColumns.arg(';') + "\n" +
                   "-70;1\u202F326,478;2,5;20;no;102,5;6,43835746182257;\n";
        // Without the column for the cable loss the initial text stays, so the loss is 103 dB
        // instead of 102,5 and the distance 1405 m instead of 1326 m.
        QTest::newRow("decimal comma, point between groups")
            << "de_DE.UTF-8" << QStringList{} << "received-power;distance\n-70;\n"
            << "received-power;distance;" + ResultColumns.arg(';') + "\n-70;1.405,077;20;no;103;6,62636089397397;\n";
        // The comma is both the thousands separator and the cell separator here, so the distance
        // has to be quoted.
        QTest::newRow("decimal point: commas between cells, a grouped result quoted")
            << "en_US.UTF-8" << QStringList{} << "received-power,distance,receive-cable-loss\n-70,,2.5\n"
            << "received-power,distance,receive-cable-loss," + ResultColumns.arg(',') + "\n" +
                   "-70,\"1,326.478\",2.5,20,no,102.5,6.43835746182257,\n";
        // The options win over the Slovak locale. With an empty group mark the distance is written
        // as 1326.478, without any grouping.
        QTest::newRow("marks and separator set by option")
            << "sk_SK.UTF-8" << QStringList{"--decimal-mark", ".", "--group-mark", "", "--field-separator", "\t"}
            << "received-power\tdistance\treceive-cable-loss\n-70\t\t2.5\n"
            << "received-power\tdistance\treceive-cable-loss\t" + ResultColumns.arg('\t') + "\n" +
                   "-70\t1326.478\t2.5\t20\tno\t102.5\t6.43835746182257\t\n";
        // "2,5" brings up its message and counts as 0, so the loss becomes 105 dB in place of
        // 102.5. The cell is quoted again in the output because it contains the separator.
        QTest::newRow("a text with the other convention's mark is no number")
            << "en_US.UTF-8" << QStringList{} << "received-power,distance,receive-cable-loss\n-70,,\"2,5\"\n"
            << "received-power,distance,receive-cable-loss," + ResultColumns.arg(',') + "\n" +
                   "-70,\"1,768.887\",\"2,5\",20,no,105,7.43489920790365,"
                   "Do políčoka pre tlmenie kábla prijímacej antény musíte zadať číslo!\n";
    }

    void separatorConventions()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, options);
        QFETCH(QString, input);
        QFETCH(QString, output);
        const Run run = Solve(QStringList{"--csv", "-"} + options, input.toUtf8(), locale);
        // Compared before the output, so that a refused run shows its message and not merely a
        // missing table.
        QCOMPARE(run.Err.section('\n', 0, 0), QString());
        QCOMPARE(run.Out, output);
    }

    // A column "find" seeks another quantity in each row: each row is what
    // one link with that --find gives, and an empty cell seeks --find's.
    void findColumnSeeksPerRow()
    {
        // Four rows that name their quantity and one with an empty cell, which falls back to the
        // receive-antenna-gain given by --find.
        const QStringList sought = {"transmit-antenna-gain", "distance", "receive-antenna-gain", "received-power", ""};
        QByteArray input = "find;distance;transmit-antenna-gain;receive-antenna-gain;received-power\n";
        for (const QString& find : sought)
            input += find.toUtf8() + ";1000;;;-60\n";
        const Run run = Solve({"--csv", "-", "--find", "receive-antenna-gain", "--values"}, input);
        QCOMPARE(run.ExitCode, LinkFailed);  // the rows seeking a gain lack that gain's cell
        const QStringList lines = run.Out.split('\n');
        // The header, the five rows and the empty text behind the last line break.
        QCOMPARE(lines.size(), sought.size() + 2);
        QCOMPARE(lines[0], QString("find;distance;transmit-antenna-gain;receive-antenna-gain;received-power;eirp;eirp-above-limit;"
                                   "propagation-loss;first-fresnel-radius;distance-value;transmit-antenna-gain-value;"
                                   "receive-antenna-gain-value;received-power-value;eirp-value;propagation-loss-value;"
                                   "first-fresnel-radius-value;messages"));
        for (int i = 0; i < sought.size(); ++i) {
            // Builds the single link that matches the row. The sought quantity is skipped because
            // giving it as an option would be refused, and the empty gains are passed on as empty
            // texts, as the cells are.
            const QString find = sought[i].isEmpty() ? "receive-antenna-gain" : sought[i];
            QStringList given = {"--find", find};
            for (const QString assignment : {"distance=1000", "transmit-antenna-gain=", "receive-antenna-gain=", "received-power=-60"})
                if (!assignment.startsWith(find + "="))
                    given << "--" + assignment;
            const Run one = Solve(given + QStringList{"--json"});
            const QJsonObject json = QJsonDocument::fromJson(one.Out.toUtf8()).object();
            const QStringList cells = lines[i + 1].split(';');
            // 5 cells of the input, 4 results, 7 value columns and the messages.
            QCOMPARE(cells.size(), 17);
            // The list has the order of the input's columns and of the value columns alike, so one
            // index serves both: cells 1 to 4 and cells 9 to 12.
            const int soughtCell = QStringList{"distance", "transmit-antenna-gain", "receive-antenna-gain", "received-power"}.indexOf(find);
            QCOMPARE(cells[1 + soughtCell], json[find].toObject()["text"].toString());
            QCOMPARE(cells[5], json["eirp"].toObject()["text"].toString());
            QCOMPARE(cells[7], json["propagation-loss"].toObject()["text"].toString());
            QCOMPARE(cells[8], json["first-fresnel-radius"].toObject()["text"].toString());
            // Only the sought quantity's value cell is filled.
            for (int k = 0; k < 4; ++k)
                QCOMPARE(cells[9 + k].isEmpty(), !json["solved"].toBool() || k != soughtCell);
            // The cell holds the joined texts that the JSON document lists one by one.
            QCOMPARE(cells[16], json["messages"].toVariant().toStringList().join(" | "));
        }
    }

    // A sweep is the table of its values, solved as --csv solves it.
    void sweepIsTheTableOfItsValues_data()
    {
        // Each row pairs a sweep written FROM:TO:STEP with the values expected from it, as they
        // would be typed into a table.
        QTest::addColumn<QString>("sweep");
        QTest::addColumn<QStringList>("values");

        QTest::newRow("whole metres") << "distance=1000:3000:1000" << QStringList{"1000", "2000", "3000"};
        // The next value, 400, would pass 350, so the sweep ends at 300 and TO itself is not
        // added.
        QTest::newRow("step not reaching TO exactly") << "distance=100:350:100" << QStringList{"100", "200", "300"};
        // 0,1 and twice 0,3 must land on 0,7 exactly, so that the last value is neither lost nor
        // written with stray digits.
        QTest::newRow("decimal step, no rounding on the way") << "distance=0,1:0,7:0,3" << QStringList{"0,1", "0,4", "0,7"};
        // The step is negative and TO lies below FROM; 1 less 1,25 is -0,25, and once more gives
        // -1,5, which is still included.
        QTest::newRow("downwards, through zero") << "transmit-power=1:-1,5:-1,25" << QStringList{"1", "-0,25", "-1,5"};
        // FROM equal to TO gives one row whatever the step.
        QTest::newRow("one value") << "frequency=5800:5800:1" << QStringList{"5800"};
    }

    void sweepIsTheTableOfItsValues()
    {
        QFETCH(QString, sweep);
        QFETCH(QStringList, values);

        const QString quantity = sweep.section('=', 0, 0);
        // The received power is sought and the distance field starts empty, so a sweep of another
        // quantity needs a distance given beside it.
        const QStringList given = quantity == "distance" ? QStringList{} : QStringList{"--distance", "1000"};
        const Run swept = Solve(QStringList{"--sweep", sweep, "--find", "received-power", "--values"} + given);
        // Builds the table by hand: each value is followed by an empty cell for the received
        // power, as in "1000;\n2000;\n".
        const Run table = Solve(QStringList{"--csv", "-", "--find", "received-power", "--values"} + given,
                                (quantity + ";received-power\n" + values.join(";\n") + ";\n").toUtf8());
        QCOMPARE(swept.Err, QString());
        QCOMPARE(swept.Out, table.Out);
        QCOMPARE(swept.ExitCode, table.ExitCode);
        // One line for the header and one for each value, which also catches two outputs that
        // agree but are both too short.
        QCOMPARE(swept.Out.count('\n'), values.size() + 1);
    }

    void quantitiesGivenAsOptionsFillTheColumnsTheHeaderLacks()
    {
        const Run run = Solve({"--csv", "-", "--frequency", "5800", "--find", "received-power"}, "distance;received-power\n1000;\n");
        // -74,710 dBm belongs to 5800 MHz; at the initial 2400 MHz the same distance would give
        // -67,046, so the option has reached the row.
        QCOMPARE(run.Out.section('\n', 1, 1), QString("1000;-74,710;20;no;107,710332057307;3,59597476114038;"));
    }

    // Starts the process itself instead of using Solve, because the input must stay open while the
    // output is read.
    void rowsAreWrittenAsTheyAreRead()
    {
        QProcess process;
        // This process inherits the surrounding locale, so the marks are fixed by options. The
        // decimal comma also makes the semicolon the cell separator.
        process.start(SOLVER_PROGRAM, {"--csv", "-", "--decimal-mark", ",", "--group-mark", ""});
        QVERIFY(process.waitForStarted());
        process.write("distance;frequency\n;2400\n");
        QByteArray out;
        // Tried again and again until the header and the row have arrived. Each try appends what
        // is new to out, so a line that comes in pieces is still counted.
        QTRY_VERIFY((out += process.readAllStandardOutput()).count('\n') == 2);
        QCOMPARE(out.split('\n').at(1), QByteArray("314,558;2400;20;no;90;3,1352709993169;"));
        // Only now does the program see the end of its input, so the row above cannot have been
        // written merely because the input had ended.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), Solved);
    }

    void edgeErrors_data()
    {
        // The error is given without the program's name in front. The output column holds what was
        // written before the refusal: nothing for a faulty command line or header, the header and
        // the earlier rows for a faulty row.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("output");

        // What a table of frequency and distance has written once its header is accepted.
        const QString sought = "frequency;distance;" + ResultColumns.arg(';') + "\n";
        const QStringList csv = {"--csv", "-"};
        QTest::newRow("unknown option") << QStringList{"--distanc", "5"} << QByteArray() << Usage
                                        << "unknown option '--distanc' (argument 1); see --help"
                                        << "";
        QTest::newRow("missing value") << QStringList{"--find", "received-power", "--distance"} << QByteArray() << Usage
                                       << "option --distance needs a value (argument 3)"
                                       << "";
        QTest::newRow("value given to a switch")
            << QStringList{"--json=yes"} << QByteArray() << Usage << "option --json takes no value (argument 1)"
            << "";
        // The value stands in the same argument as the option, so the place is argument 1; in the
        // next case it stands by itself and is argument 2.
        QTest::newRow("unknown quantity sought")
            << QStringList{"--find=gain"} << QByteArray() << Usage
            << "--find: unknown quantity 'gain' (argument 1); it is one of transmit-antenna-gain, distance, "
               "receive-antenna-gain, received-power"
            << "";
        QTest::newRow("quantity that cannot be sought")
            << QStringList{"--find", "frequency"} << QByteArray() << Usage
            << "--find: frequency cannot be sought (argument 2); it is one of transmit-antenna-gain, distance, "
               "receive-antenna-gain, received-power"
            << "";
        // The two spellings, with a blank and with "=", count as the same option.
        QTest::newRow("option given twice") << QStringList{"--frequency", "5800", "--frequency=2400"} << QByteArray() << Usage
                                            << "--frequency is given twice (arguments 1 and 3)"
                                            << "";
        QTest::newRow("sought quantity given")
            << QStringList{"--distance", "10"} << QByteArray() << Usage
            << "--distance (argument 1) is the quantity sought and cannot be given (the distance is sought unless "
               "--find names another quantity)"
            << "";
        QTest::newRow("argument that is no option")
            << QStringList{"links.csv"} << QByteArray() << Usage
            << "unexpected argument 'links.csv' (argument 1); quantities are given as options, a table of links "
               "with --csv FILE"
            << "";
        QTest::newRow("json for a table") << QStringList{"--csv", "-", "--json"} << QByteArray() << Usage
                                          << "--json (argument 3) is for one link; --csv writes a table"
                                          << "";
        QTest::newRow("decimal mark of two characters")
            << QStringList{"--decimal-mark", ",,"} << QByteArray() << Usage
            << "--decimal-mark ',,': one character is needed, other than a digit, a sign, E, e and a blank"
            << "";
        // The decimal mark is the comma of the Slovak locale, so it cannot separate the cells as
        // well.
        QTest::newRow("field separator equal to the decimal mark")
            << QStringList{"--csv", "-", "--field-separator", ","} << QByteArray("distance\n") << Usage
            << "--field-separator ',': one ASCII character is needed, other than a quote, a line break and the "
               "decimal mark"
            << "";
        // Only the decimal mark is given. It meets the narrow blank that the Slovak locale puts
        // between groups, hence the advice to give --group-mark too.
        QTest::newRow("decimal mark equal to the thousands separator")
            << QStringList{"--decimal-mark", "\u202F"} << QByteArray() << Usage
            << "the decimal mark and the thousands separator are both '\u202F'; give --group-mark as well"
            << "";

        QTest::newRow("unknown quantity in the header")
            << csv << QByteArray("frequency;distance;power\n") << Input
            << "standard input, row 1, column 3: unknown quantity 'power' in the header; the columns are named " + Columns << "";
        // The blank before the second "frequency" does not make it another name.
        QTest::newRow("column named twice") << csv << QByteArray("distance;frequency; frequency\n") << Input
                                            << "standard input, row 1, column 3: frequency names a column twice (columns 2 and 3)"
                                            << "";
        // The header must have a column for the result even though its cells are empty, since the
        // result is written into that column.
        QTest::newRow("header without the sought column")
            << QStringList{"--csv", "-", "--find", "received-power"} << QByteArray("frequency;distance\n2400;1000\n") << Input
            << "standard input, row 1: the header has no column received-power for the quantity sought "
               "(--find received-power) to be written into"
            << "";
        // The place is in the table, but the exit code is that of a faulty command line.
        QTest::newRow("column given as an option too")
            << QStringList{"--csv", "-", "--frequency", "5800"} << QByteArray("frequency;distance\n") << Usage
            << "standard input, row 1, column 1: frequency is a column of the header and given by --frequency as well"
            << "";
        // With a decimal point the cells are separated by commas, so the whole header is read as
        // one cell. The error then suggests the separator it finds inside.
        QTest::newRow("header read with another separator")
            << QStringList{"--csv", "-", "--decimal-mark", ".", "--group-mark", ""} << QByteArray("frequency;distance\n") << Input
            << "standard input, row 1, column 1: unknown quantity 'frequency;distance' in the header; the columns are named " + Columns +
                   "; the cells seem to be separated by ';' (--field-separator ';')"
            << "";
        // After "--" nothing is an option any more, not even a name that would be one before it.
        QTest::newRow("argument after the end of the options")
            << QStringList{"--", "--json"} << QByteArray() << Usage
            << "unexpected argument '--json' (argument 2); quantities are given as options, a table of links with --csv FILE"
            << "";
        // The quantity sought is checked row by row, so the header has been written by the time
        // the second row is refused.
        QTest::newRow("unknown quantity to find in a row")
            << csv << QByteArray("find;distance\nfrequency;1000\n") << Input
            << "standard input, row 2, column 1: find: 'frequency' cannot be sought; it is one of transmit-antenna-gain, distance, "
               "receive-antenna-gain, received-power"
            << "find;distance;" + ResultColumns.arg(';') + "\n";
        // The first row leaves find empty, seeks the distance and is written; the second asks for
        // a column the header lacks and stops the table.
        QTest::newRow("row seeking a quantity without its column")
            << csv << QByteArray("find;distance\n;\nreceived-power;1000\n") << Input
            << "standard input, row 3, column 1: the header has no column received-power for the quantity sought to be written into"
            << "find;distance;" + ResultColumns.arg(';') + "\n;314,558;20;no;90;3,1352709993169;\n";
        QTest::newRow("sweep without a range") << QStringList{"--sweep", "distance=100:200"} << QByteArray() << Usage
                                               << "--sweep 'distance=100:200' (argument 2): QUANTITY=FROM:TO:STEP is needed, e.g. "
                                                  "distance=100:10000:100"
                                               << "";
        QTest::newRow("sweep of the quantity sought") << QStringList{"--sweep", "distance=1:2:1"} << QByteArray() << Usage
                                                      << "--sweep (argument 2): distance is the quantity sought and cannot be swept"
                                                      << "";
        QTest::newRow("sweep of a quantity given as well")
            << QStringList{"--frequency", "5800", "--sweep=frequency=1:2:1"} << QByteArray() << Usage
            << "--sweep (argument 3): frequency is given by --frequency (argument 1) as well"
            << "";
        QTest::newRow("sweep with a table") << QStringList{"--csv", "-", "--sweep", "frequency=1:2:1"} << QByteArray() << Usage
                                            << "--sweep (argument 4) makes a table of its own; it cannot be combined with --csv"
                                            << "";
        QTest::newRow("sweep step of zero") << QStringList{"--sweep", "frequency=1:2:0,0"} << QByteArray() << Usage
                                            << "--sweep (argument 2): the step is 0"
                                            << "";
        // The step has to point from FROM to TO, otherwise the sweep would never arrive.
        QTest::newRow("sweep step leading away") << QStringList{"--sweep", "frequency=1:2:-1"} << QByteArray() << Usage
                                                 << "--sweep (argument 2): the step '-1' leads away from '2'"
                                                 << "";
        QTest::newRow("sweep value with an exponent")
            << QStringList{"--sweep", "frequency=1E3:2000:1"} << QByteArray() << Usage
            << "--sweep (argument 2): FROM '1E3' is not a decimal number with the decimal mark ',' (at most 18 digits, no exponent)"
            << "";
        // The row before the short one is written, the good row after it is not reached.
        QTest::newRow("row with a cell too few") << csv << QByteArray("frequency;distance\n2400;\n2400\n2400;\n") << Input
                                                 << "standard input, row 3, column 2: the row has 1 cell where the header has 2 columns"
                                                 << sought + "2400;314,558;20;no;90;3,1352709993169;\n";
        // The empty line is skipped as a row but counted, so the faulty row is row 3.
        QTest::newRow("row with a cell too many")
            << csv << QByteArray("frequency;distance\n\n2400;;\n") << Input
            << "standard input, row 3, column 3: the row has 3 cells where the header has 2 columns" << sought;
        // \xC3 opens a character of two bytes, and the "(" after it cannot continue one. The byte
        // reported is the opening one, the third of the cell after "24".
        QTest::newRow("invalid UTF-8 in a cell") << csv << QByteArray("frequency;distance\n24\xC3\x28;\n") << Input
                                                 << "standard input, row 2, column 1: not valid UTF-8 (byte 3 of the cell)" << sought;
        QTest::newRow("invalid UTF-8 in the header")
            << csv << QByteArray("frequency;dist\xFF\n") << Input << "standard input, row 1, column 2: not valid UTF-8 (byte 5 of the cell)"
            << "";
        // The open quote takes in the line break and runs to the end of the input, but the error
        // names the row and column where the cell began.
        QTest::newRow("quoted cell not closed")
            << csv << QByteArray("frequency;distance\n\"2400;\n") << Input
            << "standard input, row 2, column 1: a quoted cell is not closed at the end of the input" << sought;
        QTest::newRow("text after a closing quote")
            << csv << QByteArray("frequency;distance\n\"24\"00;\n") << Input
            << "standard input, row 2, column 1: text after the closing quote of a quoted cell" << sought;
        QTest::newRow("empty input") << csv << QByteArray() << Input
                                     << "standard input is empty; a header naming the quantities is expected"
                                     << "";
        // Line ends of both kinds count as empty lines, so there is no header at all.
        QTest::newRow("empty lines only") << csv << QByteArray("\n\r\n\n") << Input
                                          << "standard input is empty; a header naming the quantities is expected"
                                          << "";
        QTest::newRow("file that does not exist") << QStringList{"--csv", "/nonexistent/links.csv"} << QByteArray() << Input
                                                  << "cannot read '/nonexistent/links.csv': No such file or directory"
                                                  << "";
        // A folder can be opened for reading on Linux and fails at the first read, yet the message
        // is worded like that of a file that does not open.
        QTest::newRow("folder instead of a file") << QStringList{"--csv", "/"} << QByteArray() << Input << "cannot read '/': Is a directory"
                                                  << "";
    }

    void edgeErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        QFETCH(QString, output);
        const Run run = Solve(arguments, input);
        // An error is a single line that starts with the program's name, and nothing else goes to
        // standard error.
        QCOMPARE(run.Err, "spojomer-solve: " + error + "\n");
        QCOMPARE(run.Out, output);
        QCOMPARE(run.ExitCode, exitCode);
    }

    void tableFromAFile()
    {
        // Removed with its content when the test ends, also when a check fails halfway.
        QTemporaryDir folder;
        QFile file(folder.filePath("links.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // As a spreadsheet saves it: a byte order mark and CRLF line ends.
        file.write("\xEF\xBB\xBF"
                   "distance;frequency\r\n;5800\r\n");
        file.close();
        const Run run = Solve({"--csv", file.fileName()});
        // The byte order mark must not become part of the name "distance", or the header would be
        // refused. The output has neither the mark nor CRLF.
        QCOMPARE(run.Out, Lines({"distance;frequency;" + ResultColumns.arg(';'), "130,162;5800;20;no;90;1,29735351695872;"}));
        QCOMPARE(run.ExitCode, Solved);

        // A file that cannot be read by this user.
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        // Root reads files whatever their permissions, so the rest of the test would have nothing
        // to show.
        if (QFile(file.fileName()).open(QIODevice::ReadOnly))
            QSKIP("running as root: every file can be read");
        const Run refused = Solve({"--csv", file.fileName()});
        QCOMPARE(refused.Err, "spojomer-solve: cannot read '" + file.fileName() + "': Permission denied\n");
        QCOMPARE(refused.ExitCode, Input);
    }

    // convert and fresnel: the conversion the inputs choose, their usage
    // errors, and tables; their texts and messages are checked against the
    // windows themselves in tst_solvecli_windows.
    void windowCommands_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        const QString erpMessage = "Do políčka pre výkon vo \"dBW\" a zisk antény \"dBi\" musíte zadať čísla!";
        QTest::newRow("convert: power and gain choose the ERP without --erp")
            << QStringList{"convert", "--gain=12", "--power", "10"} << QByteArray() << Solved
            << Lines({"erp-dbw: 19,8474 dBW", "eirp-dbw: 22,0000 dBW", "erp-watts: 96,5473 W", "eirp-watts: 158,4893 W"}) << "";
        QTest::newRow("convert: the power alone, the gain field empty")
            << QStringList{"convert", "--power", "10"} << QByteArray() << LinkFailed << "" << Lines({erpMessage});
        QTest::newRow("convert: inputs of two conversions")
            << QStringList{"convert", "--watts", "1", "--dbm", "-3"} << QByteArray() << Usage << ""
            << Lines({"spojomer-solve: --dbm (argument 4) and --watts (argument 2) belong to different calculations of "
                      "spojomer-solve convert; one is done per run"});
        QTest::newRow("convert: --erp with a power in W")
            << QStringList{"convert", "--erp", "--watts", "1"} << QByteArray() << Usage << ""
            << Lines({"spojomer-solve: --watts (argument 3) and --erp (argument 2) belong to different calculations of "
                      "spojomer-solve convert; one is done per run"});
        QTest::newRow("convert: nothing to convert")
            << QStringList{"convert"} << QByteArray() << Usage << ""
            << Lines({"spojomer-solve: nothing to convert; give one of: --watts; --dbw; --dbm; --power and --gain; --dbd; --dbi "
                      "(or --erp)"});
        QTest::newRow("fresnel: an option of convert")
            << QStringList{"fresnel", "--watts", "1"} << QByteArray() << Usage << ""
            << Lines({"spojomer-solve: unknown option '--watts' (argument 2); see spojomer-solve fresnel --help"});
        QTest::newRow("fresnel: an input given twice") << QStringList{"fresnel", "--l1", "1", "--l1=2"} << QByteArray() << Usage << ""
                                                       << Lines({"spojomer-solve: --l1 is given twice (arguments 2 and 4)"});
        QTest::newRow("fresnel: a field separator without a table")
            << QStringList{"fresnel", "--field-separator", ","} << QByteArray() << Usage << ""
            << Lines({"spojomer-solve: --field-separator (argument 2) applies only with --csv"});

        QTest::newRow("convert: a table of powers in dBm")
            << QStringList{"convert", "--csv", "-"} << QByteArray("dbm\n20\n\"abc\"\n") << LinkFailed
            << Lines({"dbm;watts;dbw;messages", "20;0,1000;-10,0000;", "abc;;;\"Do políčka pre výkon vo \"\"dBm\"\" musíte zadať číslo!\""})
            << "";
        QTest::newRow("convert: a table and an option of two conversions")
            << QStringList{"convert", "--csv", "-", "--dbd", "0"} << QByteArray("watts\n1\n") << Input << ""
            << Lines({"spojomer-solve: standard input, row 1: column 1 (watts) and --dbd (argument 4) belong to different "
                      "calculations of spojomer-solve convert; one is done per run"});
        QTest::newRow("fresnel: a table with the frequency given as an option")
            << QStringList{"fresnel", "--csv", "-", "--frequency", "5500"} << QByteArray("l2;l1\n3000;1000\nabc;0\n1E8;1E8\n") << LinkFailed
            << Lines({"l2;l1;zone-radius;first-fresnel-radius;messages", "3000;1000;6,3960;7,3855;",
                      "abc;0;;;Vstpné parametre musia byť kladné čísla!", "1E8;1E8;1\u202F651,4456;1\u202F651,4456;"})
            << "";
        QTest::newRow("fresnel: a table with exact values, none for a row the window refuses")
            << QStringList{"fresnel", "--csv", "-", "--values"} << QByteArray("l1;l2\n1000;3000\nabc;1\n") << LinkFailed
            << Lines({"l1;l2;zone-radius;first-fresnel-radius;zone-radius-value;first-fresnel-radius-value;messages",
                      "1000;3000;9,6825;11,1803;9,682458365518542213;11,180339887498948482;",
                      "abc;1;;;;;Vstpné parametre musia byť kladné čísla!"})
            << "";
        QTest::newRow("fresnel: JSON is for one run")
            << QStringList{"fresnel", "--csv", "-", "--json"} << QByteArray("l1\n1\n") << Usage << ""
            << Lines({"spojomer-solve: --json (argument 4) is for one run; --csv writes a table"});
        QTest::newRow("fresnel: a column given as an option too")
            << QStringList{"fresnel", "--csv", "-", "--l1", "5"} << QByteArray("l1\n1\n") << Input << ""
            << Lines({"spojomer-solve: standard input, row 1, column 1: l1 is a column of the header and given by --l1 as well"});
        QTest::newRow("fresnel: a result as a column")
            << QStringList{"fresnel", "--csv", "-"} << QByteArray("l1;zone-radius\n") << Input << ""
            << Lines({"spojomer-solve: standard input, row 1, column 2: unknown input 'zone-radius' in the header; the columns "
                      "are named l1, l2, frequency, zone"});
    }

    void windowCommands()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = Solve(arguments, input);
        QCOMPARE(run.Err, err);
        QCOMPARE(run.Out, out);
        QCOMPARE(run.ExitCode, exitCode);
    }

    void windowCommandsHaveTheirOwnHelp()
    {
        QVERIFY(Solve({"--help"}).Out.contains("spojomer-solve convert ..."));
        const Run convert = Solve({"convert", "--help"});
        QCOMPARE(convert.ExitCode, Solved);
        for (const char* line : {"--watts W", "--dbw dBW", "--dbm dBm", "--power dBW", "--gain dBi", "--dbd dBd", "--dbi dBi", "--erp",
                                 "eirp-watts: TEXT W", "--json", "--values"})
            QVERIFY2(convert.Out.contains(line), line);
        const Run fresnel = Solve({"fresnel", "-h"});
        for (const char* line :
             {"--l1 m", "--l2 m", "--frequency MHz", "(initially 2400)", "--zone NUMBER", "zone-radius: TEXT m", "--json", "--values"})
            QVERIFY2(fresnel.Out.contains(line), line);
    }

    // Checks that the general help lists the eight quantities of a link, each with the unit its
    // number is read in.
    void helpNamesEveryQuantityWithItsUnit()
    {
        const Run run = Solve({"--help"});
        QCOMPARE(run.ExitCode, Solved);
        for (const char* option : {"--transmit-power dBm", "--transmit-cable-loss dB", "--transmit-antenna-gain dBi", "--distance m",
                                   "--receive-antenna-gain dBi", "--receive-cable-loss dB", "--received-power dBm", "--frequency MHz"})
            QVERIFY2(run.Out.contains(option), qPrintable(option));
    }
};

// Runs the tests with a QCoreApplication, which is enough for QProcess and needs no display.
QTEST_GUILESS_MAIN(TestSolveCli)
#include "tst_solvecli.moc"
