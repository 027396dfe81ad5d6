// The link budget solver run against a plain table of field texts.

#include "numbers/Exceptions.h"
#include "numbers/NumberText.h"
#include "Unit1/LinkSolver.h"

#include <QtTest>

#include <cmath>
#include <map>
#include <string>
#include <typeinfo>

// Runs the link solver without a window: a table of texts stands in for the fields, and one
// ordered log takes messages, writes and colours. A test sets texts, calls Solve(), which turns a
// thrown failure into a string, then compares the log and the numbers left in the state. Several
// tests solve twice with one state, since a text that does not convert can fall back on the number
// stored earlier. Qt runs a test once per row of its _data function. The number separators are
// shared settings, set before the first test and restored after the last.
Q_DECLARE_METATYPE(TSolveMode)
Q_DECLARE_METATYPE(long double)

namespace {

// The conversion messages, as the user reads them.
const QString FrequencyNotANumber = QStringLiteral("Do políčoka pre frekvenciu musíte zadať kladné číslo!");
const QString TransmitPowerNotANumber = QStringLiteral("Do políčoka pre Vysielací výkon musíte zadať číslo!");
const QString TransmitCableNotANumber = QStringLiteral("Do políčoka pre tlmenie kábla vysielacej antény musíte zadať číslo!");
const QString ReceiveCableNotANumber = QStringLiteral("Do políčoka pre tlmenie kábla prijímacej antény musíte zadať číslo!");
const QString ReceiveGainNotANumber = QStringLiteral("Do políčoka pre zisk prijímacej antény musíte zadať číslo!");
const QString ReceivedPowerNotANumber = QStringLiteral("Do políčoka pre prijímaný výkon musíte zadať číslo!");
const QString TransmitGainNotANumber = QStringLiteral("Do políčoka pre zisk vysielacej antény musíte zadať číslo!");
// The text asks for a positive number, but the tests expect it for input that does not convert at
// all. A 0 or -5 does convert and ends in DistanceDomain instead.
const QString DistanceNotANumber = QStringLiteral("Do políčoka pre vzdialenosť VA a VP musíte zadať kladné číslo!");
// The same text where the distance is read after the gains and the received power.
const QString DistanceReadLastNotANumber = DistanceNotANumber;

// These five have the form Solve() builds: class name, colon, message. The two domain refusals
// carry the plain Exception class, while the arithmetic faults below have classes of their own.
const QString FrequencyDomain = QStringLiteral("Exception: Frekvencia musí byť kladné reálne číslo!");
const QString DistanceDomain = QStringLiteral("Exception: Vzdialenosť musí byť kladné reálne číslo!");
const QString ZeroDivide = QStringLiteral("EZeroDivide: Floating point division by zero");
const QString InvalidOp = QStringLiteral("EInvalidOp: Invalid floating point operation");
const QString Overflow = QStringLiteral("EOverflow: Floating point overflow");

// Entries of the event log.
QString Info(const QString& message)
{
    return QStringLiteral("Inform: ") + message;
}
// Must give the same "name: text" form that WriteField() logs, or the expected lists stop
// matching.
QString Write(const char* field, const QString& text)
{
    return QString::fromLatin1(field) + QStringLiteral(": ") + text;
}
const QString Red = QStringLiteral("Colour: red");
const QString Black = QStringLiteral("Colour: black");

// The main window's fields as a table of texts. Every message, write and
// colour goes into one ordered log; reads are listed apart.
class TableFields : public TLinkFields {
public:
    // Lookups use at(), so a mistyped field name throws std::out_of_range instead of adding an
    // entry. Solve() does not catch that type, so the mistake cannot pass for a solver failure.
    std::map<std::string, std::string> Texts;
    // Order matters here. A completed solve logs any conversion messages, then the colour, the
    // sought field, Edit10, Edit5 and Edit11, and the tests compare whole lists.
    QStringList Events;
    QStringList Reads;

    // The texts the main window starts with.
    TableFields()
        : Texts{{"Edit1", "5"}, {"Edit2", "2"},   {"Edit3", "17"},   {"Edit4", ""},  {"Edit5", ""}, {"Edit6", "15"},
                {"Edit7", "2"}, {"Edit8", "-57"}, {"Edit9", "2400"}, {"Edit10", ""}, {"Edit11", ""}}
    {}

    // Takes "name=text" entries and changes only the fields named, so the other texts stay from
    // the start or from an earlier solve. Each entry needs an equals sign; "Edit9=" makes the
    // field empty.
    void Set(const QStringList& assignments)
    {
        for (const QString& assignment : assignments) {
            const qsizetype eq = assignment.indexOf(u'=');
            Texts.at(assignment.left(eq).toStdString()) = assignment.mid(eq + 1).toStdString();
        }
    }

    // Looks at a field on behalf of a test without adding to Reads, which must list the solver's
    // own reads only.
    QString Text(const std::string& name) const { return QString::fromStdString(Texts.at(name)); }

    std::string ReadField(const std::string& name) override
    {
        Reads << QString::fromStdString(name);
        return Texts.at(name);
    }
    void WriteField(const std::string& name, const std::string& text) override
    {
        Texts.at(name) = text;
        Events << QString::fromStdString(name) + QStringLiteral(": ") + QString::fromStdString(text);
    }
    // Any colour other than clRed is logged as Black.
    void SetEirpColor(TColor color) override { Events << (color == TColor::clRed ? Red : Black); }
    void Inform(const std::string& message) override { Events << Info(QString::fromStdString(message)); }
};

QString FailureName(const Exception& e)
{
    // Applied to a reference, typeid gives the class actually thrown. The comparisons are exact,
    // so a class derived from Exception that is not listed gives "other Exception" and does not
    // pass as the plain one.
    const std::type_info& type = typeid(e);
    if (type == typeid(Exception))
        return QStringLiteral("Exception");
    if (type == typeid(EConvertError))
        return QStringLiteral("EConvertError");
    if (type == typeid(EZeroDivide))
        return QStringLiteral("EZeroDivide");
    if (type == typeid(EInvalidOp))
        return QStringLiteral("EInvalidOp");
    if (type == typeid(EOverflow))
        return QStringLiteral("EOverflow");
    return QStringLiteral("other Exception");
}

// Runs one solve; gives "" when it completes, else the failure's class and message.
QString Solve(TLinkState& state, TSolveMode mode, TableFields& fields)
{
    // Only Exception and classes derived from it become text; anything else leaves this function
    // and reaches the test framework. The state and the log keep whatever the solve did before it
    // failed, which the failure tests then inspect.
    try {
        SolveLink(state, mode, fields);
    } catch (const Exception& e) {
        return FailureName(e) + QStringLiteral(": ") + QString::fromStdString(e.Message());
    }
    return QString();
}

// A state as an earlier solve may have left it, every value distinct from the
// window's initial texts, and a wavelength that belongs to no frequency.
TLinkState EarlierState()
{
    // The results do not fit the inputs either: 10 - 1 + 8 would give an EIRP of 17, not 7, and
    // the loss would be 94, not 50. A result that was recomputed can therefore be told from one
    // that was kept.
    TLinkState s;
    s.EIRP = 7.0L;
    s.b1max = 0.75L;
    s.f = 5800000000.0L;
    s.L = 2000.0L;
    s.lambda = 1.0L;
    s.TS = 50.0L;
    s.Pp = -60.0L;
    s.Pv = 10.0L;
    s.TkVA = 1.0L;
    s.TkPA = 3.0L;
    s.GVA = 8.0L;
    s.GPA = 20.0L;
    return s;
}

// The field text that reads as the EarlierState() value of the same quantity.
QString EarlierText(const QString& field)
{
    // Must agree with EarlierState(). The frequency differs in scale, since the field text 5800 is
    // stored as 5800000000. A field without an entry gives a null string.
    static const QMap<QString, QString> texts{{"Edit9", "5800"}, {"Edit3", "10"},  {"Edit2", "1"}, {"Edit7", "3"},
                                              {"Edit6", "20"},   {"Edit8", "-60"}, {"Edit1", "8"}, {"Edit4", "2000"}};
    return texts.value(field);
}

// Turns a name from a data row into a pointer to member, so that one test body can check whichever
// value the row names. The name must be one of the twelve in the table: any other gives a null
// pointer, which must not be applied to a state.
Extended TLinkState::*Member(const QString& name)
{
    static const QMap<QString, Extended TLinkState::*> members{
        {"EIRP", &TLinkState::EIRP},     {"b1max", &TLinkState::b1max}, {"f", &TLinkState::f},     {"L", &TLinkState::L},
        {"lambda", &TLinkState::lambda}, {"TS", &TLinkState::TS},       {"Pp", &TLinkState::Pp},   {"Pv", &TLinkState::Pv},
        {"TkVA", &TLinkState::TkVA},     {"TkPA", &TLinkState::TkPA},   {"GVA", &TLinkState::GVA}, {"GPA", &TLinkState::GPA}};
    return members.value(name);
}

// The same twelve names as the table in Member(), for tests that compare whole states. A member
// added to one has to be added to the other.
const QStringList MemberNames{"EIRP", "b1max", "f", "L", "lambda", "TS", "Pp", "Pv", "TkVA", "TkPA", "GVA", "GPA"};

bool Near(long double actual, long double expected)
{
    // The tolerance is relative, and at 1e-17 it is finer than a double can resolve (about
    // 2.2e-16), so the solver has to keep long double precision throughout. An expected value of 0
    // would demand an exact match.
    return std::fabs(actual - expected) <= std::fabs(expected) * 1e-17L;
}

}  // namespace

class TestLinkSolver : public QObject {
    Q_OBJECT

private:
    // The separators found at the start, held for cleanupTestCase() to put back.
    TNumberSeparators savedSeparators;

private slots:
    // Qt calls this once before the first test. The expected texts are written with a decimal
    // comma and a space between groups, so the result must not depend on the settings the program
    // starts with.
    void initTestCase()
    {
        savedSeparators = NumberSeparators();
        NumberSeparators().DecimalMark = ",";
        NumberSeparators().GroupMark = " ";
    }
    void cleanupTestCase() { NumberSeparators() = savedSeparators; }

    void workedExamples_data()
    {
        QTest::addColumn<TSolveMode>("mode");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<long double>("eirp");

        // EIRP is 17 - 2 + 5 = 20 and the loss is 20 + 15 - 2 + 57 = 90. The distance is then
        // 0.125 / (4 pi) * 10^(90/20), about 314.558, and Edit11 is half the root of 0.125 times
        // that distance, about 3.135. An EIRP of exactly 20 still counts as within the limit,
        // hence black.
        QTest::newRow("initial texts, distance sought, EIRP exactly at the limit")
            << TSolveMode::smVzdialenost << ""
            << QStringList{Black, Write("Edit4", "314,558"), Write("Edit10", "20"), Write("Edit5", "90"),
                           Write("Edit11", "3,1352709993169")}
            << 20.0L;
        // At 1000 m the loss is about 100.046, and the receive gain has to make up the rest:
        // 100.046 - 20 + 2 - 57 = 25.046.
        QTest::newRow("1000 m, receive gain sought") << TSolveMode::smZiskPA << "1000"
                                                     << QStringList{Black, Write("Edit6", "25,046"), Write("Edit10", "20"),
                                                                    Write("Edit5", "100,045997020281"), Write("Edit11", "5,59016994374947")}
                                                     << 20.0L;
        // Here the received power is what remains: 20 + 15 - 2 - 100.046 = -67.046.
        QTest::newRow("1000 m, received power sought")
            << TSolveMode::smPrijimanyVykon << "1000"
            << QStringList{Black, Write("Edit8", "-67,046"), Write("Edit10", "20"), Write("Edit5", "100,045997020281"),
                           Write("Edit11", "5,59016994374947")}
            << 20.0L;
        // The transmit gain comes to 15.046, so EIRP is 17 - 2 + 15.046 = 30.046. That is above 20
        // and turns the colour red.
        QTest::newRow("1000 m, transmit gain sought, EIRP above the limit")
            << TSolveMode::smZiskVA << "1000"
            << QStringList{Red, Write("Edit1", "15,046"), Write("Edit10", "30,0459970202808"), Write("Edit5", "100,045997020281"),
                           Write("Edit11", "5,59016994374947")}
            << 30.045997020280796608L;
    }

    void workedExamples()
    {
        QFETCH(TSolveMode, mode);
        QFETCH(QString, distance);
        QFETCH(QStringList, events);
        QFETCH(long double, eirp);

        TLinkState state;
        TableFields fields;
        // The distance is empty in the row that seeks it. That mode does not read Edit4, so no
        // message appears, and the result is written over the empty text.
        fields.Set({"Edit4=" + distance});
        QCOMPARE(Solve(state, mode, fields), QString());
        QCOMPARE(fields.Events, events);
        QCOMPARE(state.f.Value(), 2400000000.0L);
        // The wavelength is 3e8 divided by the frequency: 3e8 / 2400000000 = 0.125.
        QCOMPARE(state.lambda.Value(), 0.125L);
        QVERIFY(Near(state.EIRP.Value(), eirp));
    }

    void distanceExampleState()
    {
        TLinkState state;
        TableFields fields;
        QCOMPARE(Solve(state, TSolveMode::smVzdialenost, fields), QString());
        QCOMPARE(state.TS.Value(), 90.0L);
        QCOMPARE(state.EIRP.Value(), 20.0L);
        // The state holds the distance unrounded, while the field shows only 314,558.
        QVERIFY(Near(state.L.Value(), 314.55757565304396898L));
        QVERIFY(Near(state.b1max.Value(), 3.1352709993169049868L));
    }

    // The distance is written rounded, read back rounded, and the small
    // difference lifts the EIRP over the limit.
    void distanceReadBackTurnsEirpRed()
    {
        TLinkState state;
        TableFields fields;
        QCOMPARE(Solve(state, TSolveMode::smVzdialenost, fields), QString());
        // Cleared so that the next comparison covers the second solve alone. The field texts stay,
        // and the written distance becomes the input.
        fields.Events.clear();

        QCOMPARE(Solve(state, TSolveMode::smZiskVA, fields), QString());
        // The distance read back is 314.558 instead of 314.5575..., which raises the loss to
        // 90.0000117. The gain still shows as 5,000 with its three decimals, but EIRP is now
        // 20.0000117, just over 20.
        QCOMPARE(fields.Events, (QStringList{Red, Write("Edit1", "5,000"), Write("Edit10", "20,0000117174998"),
                                             Write("Edit5", "90,0000117174998"), Write("Edit11", "3,13527311410027")}));
        QCOMPARE(state.L.Value(), 314.558L);
        QVERIFY(Near(state.TS.Value(), 90.000011717499839386L));
        QVERIFY(Near(state.GVA.Value(), 5.0000117174998393859L));
    }

    // A field that is not a number shows its message, and the solve goes on
    // exactly as if the field held the value stored before.
    void guardKeepsStoredValue_data()
    {
        QTest::addColumn<TSolveMode>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("badText");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("member");

        // Every row picks a mode in which the field is an input, so that the solve does not
        // overwrite the member with its own result.
        QTest::newRow("frequency empty") << TSolveMode::smZiskPA << "Edit9"
                                         << "" << FrequencyNotANumber << "f";
        QTest::newRow("transmit power not a number") << TSolveMode::smPrijimanyVykon << "Edit3"
                                                     << "abc" << TransmitPowerNotANumber << "Pv";
        // The group mark belongs to written numbers only. "1 000" does not convert, although a
        // space is the group separator set for these tests.
        QTest::newRow("transmit cable loss with a group mark") << TSolveMode::smZiskVA << "Edit2"
                                                               << "1 000" << TransmitCableNotANumber << "TkVA";
        QTest::newRow("receive cable loss empty") << TSolveMode::smVzdialenost << "Edit7"
                                                  << "" << ReceiveCableNotANumber << "TkPA";
        // With a comma as the decimal mark, a point makes the text unreadable.
        QTest::newRow("receive gain, transmit gain sought") << TSolveMode::smZiskVA << "Edit6"
                                                            << "2.5" << ReceiveGainNotANumber << "GPA";
        QTest::newRow("receive gain, distance sought") << TSolveMode::smVzdialenost << "Edit6"
                                                       << "" << ReceiveGainNotANumber << "GPA";
        QTest::newRow("receive gain, received power sought") << TSolveMode::smPrijimanyVykon << "Edit6"
                                                             << "\t5" << ReceiveGainNotANumber << "GPA";
        QTest::newRow("received power, transmit gain sought") << TSolveMode::smZiskVA << "Edit8"
                                                              << "- 57" << ReceivedPowerNotANumber << "Pp";
        QTest::newRow("received power, distance sought") << TSolveMode::smVzdialenost << "Edit8"
                                                         << "" << ReceivedPowerNotANumber << "Pp";
        QTest::newRow("received power, receive gain sought") << TSolveMode::smZiskPA << "Edit8"
                                                             << "dBm" << ReceivedPowerNotANumber << "Pp";
        QTest::newRow("transmit gain, distance sought") << TSolveMode::smVzdialenost << "Edit1"
                                                        << "" << TransmitGainNotANumber << "GVA";
        QTest::newRow("transmit gain, receive gain sought") << TSolveMode::smZiskPA << "Edit1"
                                                            << "5 dBi" << TransmitGainNotANumber << "GVA";
        QTest::newRow("transmit gain, received power sought") << TSolveMode::smPrijimanyVykon << "Edit1"
                                                              << "" << TransmitGainNotANumber << "GVA";
    }

    void guardKeepsStoredValue()
    {
        QFETCH(TSolveMode, mode);
        QFETCH(QString, field);
        QFETCH(QString, badText);
        QFETCH(QString, message);
        QFETCH(QString, member);

        TLinkState state = EarlierState();
        TableFields fields;
        // Edit4 is empty at the start, and an unreadable distance would end the three modes that
        // read it, so it needs a value here.
        fields.Set({"Edit4=1000", field + "=" + badText});
        QCOMPARE(Solve(state, mode, fields), QString());
        QCOMPARE((state.*Member(member)).Value(), (EarlierState().*Member(member)).Value());

        // The same solve with the stored value typed into the field.
        TLinkState typedState = EarlierState();
        TableFields typed;
        typed.Set({"Edit4=1000", field + "=" + EarlierText(field)});
        QCOMPARE(Solve(typedState, mode, typed), QString());

        // Apart from the leading message, both solves must log the same things in the same order.
        QCOMPARE(fields.Events, QStringList{Info(message)} + typed.Events);
        // One message, one colour and four writes. Without this count, two solves that both
        // stopped early would also compare equal.
        QCOMPARE(fields.Events.size(), 6);
        // Exact comparison is right here, since both states started alike and went through the
        // same arithmetic.
        for (const QString& name : MemberNames)
            QVERIFY2((state.*Member(name)).Value() == (typedState.*Member(name)).Value(), qPrintable(name));
    }

    void severalBadFields_data()
    {
        QTest::addColumn<TSolveMode>("mode");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("unread");
        QTest::addColumn<QStringList>("keptMembers");

        // All inputs come from EarlierState(): EIRP is 10 - 1 + 8 = 17 and the loss is 17 + 20 - 3
        // + 60 = 94. The wavelength is worked out again from the stored frequency as 3e8 /
        // 5800000000, about 0.0517, which gives 206.292; the stored wavelength of 1 would give a
        // far larger distance.
        QTest::newRow("every field unreadable, distance sought")
            << TSolveMode::smVzdialenost << QStringList{"Edit9=", "Edit3=x", "Edit2=", "Edit7=x", "Edit6=", "Edit1=x", "Edit8="}
            << QStringList{Info(FrequencyNotANumber),     Info(TransmitPowerNotANumber),
                           Info(TransmitCableNotANumber), Info(ReceiveCableNotANumber),
                           Info(ReceiveGainNotANumber),   Info(TransmitGainNotANumber),
                           Info(ReceivedPowerNotANumber), Black,
                           Write("Edit4", "206,292"),     Write("Edit10", "17"),
                           Write("Edit5", "94"),          Write("Edit11", "1,63327131057987")}
            << QStringList{} << QStringList{"f", "Pv", "TkVA", "TkPA", "GPA", "GVA", "Pp"};
        // Unlike the other fields, an unreadable distance ends the solve quietly: no exception, no
        // colour, no writes. This mode reads the distance before Edit6 and Edit8, so their bad
        // texts raise no message.
        QTest::newRow("distance ends transmit gain before its other reads")
            << TSolveMode::smZiskVA << QStringList{"Edit3=", "Edit4=", "Edit6=x", "Edit8=x"}
            << QStringList{Info(TransmitPowerNotANumber), Info(DistanceNotANumber)} << QStringList{"Edit6", "Edit8"}
            << QStringList{"Pv", "L", "GPA", "Pp", "GVA", "TS", "EIRP", "b1max"};
        // This mode reads the distance last, so the messages for both other fields come first, and
        // only then does the solve end.
        QTest::newRow("distance after the other messages, receive gain sought")
            << TSolveMode::smZiskPA << QStringList{"Edit1=", "Edit8=x", "Edit4=abc"}
            << QStringList{Info(TransmitGainNotANumber), Info(ReceivedPowerNotANumber), Info(DistanceReadLastNotANumber)} << QStringList{}
            << QStringList{"GVA", "Pp", "L", "GPA", "TS", "EIRP", "b1max"};
        QTest::newRow("distance after the other messages, received power sought")
            << TSolveMode::smPrijimanyVykon << QStringList{"Edit6=", "Edit1=x", "Edit4=1 000"}
            << QStringList{Info(ReceiveGainNotANumber), Info(TransmitGainNotANumber), Info(DistanceReadLastNotANumber)} << QStringList{}
            << QStringList{"GPA", "GVA", "L", "Pp", "TS", "EIRP", "b1max"};
    }

    void severalBadFields()
    {
        QFETCH(TSolveMode, mode);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, events);
        QFETCH(QStringList, unread);
        QFETCH(QStringList, keptMembers);

        TLinkState state = EarlierState();
        TableFields fields;
        fields.Set(texts);
        // An empty string is expected in every row: unreadable text is reported through Inform(),
        // not thrown.
        QCOMPARE(Solve(state, mode, fields), QString());
        QCOMPARE(fields.Events, events);
        for (const QString& field : unread)
            QVERIFY2(!fields.Reads.contains(field), qPrintable(field));
        for (const QString& name : keptMembers)
            QVERIFY2((state.*Member(name)).Value() == (EarlierState().*Member(name)).Value(), qPrintable(name));
    }

    // A refused number ends the solve; it stays stored, fields read before it
    // keep their new values, nothing is written and no colour is set.
    void domainFailures_data()
    {
        QTest::addColumn<TSolveMode>("mode");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("member");
        QTest::addColumn<long double>("refused");
        QTest::addColumn<QStringList>("reads");

        // The four fields that every mode reads first, in this order. A refused frequency stops
        // after Edit9, while a refused distance comes after all four.
        const QStringList common{"Edit9", "Edit3", "Edit2", "Edit7"};
        QTest::newRow("frequency zero") << TSolveMode::smZiskVA << QStringList{"Edit9=0", "Edit4=1000"} << FrequencyDomain << "f" << 0.0L
                                        << QStringList{"Edit9"};
        QTest::newRow("frequency negative") << TSolveMode::smVzdialenost << QStringList{"Edit9=-2400"} << FrequencyDomain << "f"
                                            << -2400000000.0L << QStringList{"Edit9"};
        QTest::newRow("distance zero, transmit gain sought")
            << TSolveMode::smZiskVA << QStringList{"Edit4=0"} << DistanceDomain << "L" << 0.0L << common + QStringList{"Edit4"};
        QTest::newRow("distance negative, receive gain sought") << TSolveMode::smZiskPA << QStringList{"Edit4=-5"} << DistanceDomain << "L"
                                                                << -5.0L << common + QStringList{"Edit1", "Edit8", "Edit4"};
        QTest::newRow("distance negative, received power sought")
            << TSolveMode::smPrijimanyVykon << QStringList{"Edit4=-1000,5"} << DistanceDomain << "L" << -1000.5L
            << common + QStringList{"Edit6", "Edit1", "Edit4"};
    }

    void domainFailures()
    {
        QFETCH(TSolveMode, mode);
        QFETCH(QStringList, texts);
        QFETCH(QString, failure);
        QFETCH(QString, member);
        QFETCH(long double, refused);
        QFETCH(QStringList, reads);

        TLinkState state = EarlierState();
        TableFields fields;
        fields.Set(texts);
        QCOMPARE(Solve(state, mode, fields), failure);
        QCOMPARE(fields.Events, QStringList{});
        QCOMPARE(fields.Reads, reads);
        // The new number is stored before it is checked, so the state holds the refused value and
        // not the earlier one.
        QCOMPARE((state.*Member(member)).Value(), refused);
        // A refused distance comes after the common reads, so the power is the field's 17 and the
        // wavelength already follows 2400. A refused frequency stops before Edit3 is read, and the
        // earlier power of 10 remains.
        if (member == "L") {
            QCOMPARE(state.Pv.Value(), 17.0L);
            QCOMPARE(state.lambda.Value(), 0.125L);
        } else {
            QCOMPARE(state.Pv.Value(), EarlierState().Pv.Value());
        }
        for (const char* kept : {"TS", "EIRP", "b1max"})
            QVERIFY2((state.*Member(kept)).Value() == (EarlierState().*Member(kept)).Value(), kept);
    }

    // No usable frequency was ever stored, and the field holds none.
    void frequencyFaults_data()
    {
        QTest::addColumn<QString>("earlierFrequency");
        QTest::addColumn<TSolveMode>("mode");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<long double>("lambda");

        // A null string marks the row without an earlier solve. The frequency is then still 0 in
        // the new state, the division faults, and the wavelength keeps its 0.
        QTest::newRow("first solve with the frequency empty") << QString() << TSolveMode::smVzdialenost << ZeroDivide << 0.0L;
        QTest::newRow("refused zero frequency used again") << "0" << TSolveMode::smZiskPA << ZeroDivide << 0.0L;
        // The division itself works: 3e8 / -2400000000 = -0.125 is stored, and the fault comes
        // only in the later step that uses it.
        QTest::newRow("refused negative frequency used again, log of a negative wavelength")
            << "-2400" << TSolveMode::smZiskPA << InvalidOp << -0.125L;
        QTest::newRow("refused negative frequency used again, root of a negative product")
            << "-2400" << TSolveMode::smZiskVA << InvalidOp << -0.125L;
        QTest::newRow("refused negative frequency used again, received power sought")
            << "-2400" << TSolveMode::smPrijimanyVykon << InvalidOp << -0.125L;
    }

    void frequencyFaults()
    {
        QFETCH(QString, earlierFrequency);
        QFETCH(TSolveMode, mode);
        QFETCH(QString, failure);
        QFETCH(long double, lambda);

        TLinkState state;
        TableFields fields;
        fields.Set({"Edit4=1000"});
        // The first solve refuses the number but leaves it stored, so the second one, with an
        // empty field, falls back on it.
        if (!earlierFrequency.isNull()) {
            fields.Set({"Edit9=" + earlierFrequency});
            QCOMPARE(Solve(state, mode, fields), FrequencyDomain);
        }
        fields.Set({"Edit9="});
        QCOMPARE(Solve(state, mode, fields), failure);
        // The log is not cleared between the two solves, so this also shows that the refused one
        // wrote and reported nothing.
        QCOMPARE(fields.Events, QStringList{Info(FrequencyNotANumber)});
        QCOMPARE(state.lambda.Value(), lambda);
        // The common reads after the frequency still happened.
        QCOMPARE(state.Pv.Value(), 17.0L);
        QCOMPARE(state.TkVA.Value(), 2.0L);
        QCOMPARE(state.TkPA.Value(), 2.0L);
        QCOMPARE(state.EIRP.Value(), 0.0L);
    }

    // Distance sought with a loss so large that 10^(-TS/20) leaves the range.
    void distanceFaults_data()
    {
        QTest::addColumn<QString>("transmitGain");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<long double>("loss");

        // The loss is 17 - 2 + 100000 + 15 - 2 + 57 = 100085. Then 10^(-5004.25) is too small even
        // for an extended long double and becomes 0, and dividing by it faults.
        QTest::newRow("huge gain, power of ten gives 0") << "100000" << ZeroDivide << 100085.0L;
        // The loss is -99915, and 10^4995.75 lies above the largest extended long double, about
        // 1.19E4932.
        QTest::newRow("huge negative gain, power of ten overflows") << "-100000" << Overflow << -99915.0L;
    }

    void distanceFaults()
    {
        QFETCH(QString, transmitGain);
        QFETCH(QString, failure);
        QFETCH(long double, loss);

        TLinkState state;
        TableFields fields;
        QCOMPARE(Solve(state, TSolveMode::smVzdialenost, fields), QString());
        // A copy from the successful solve, so that values which must stay can be compared after
        // the failing one.
        const TLinkState before = state;
        fields.Events.clear();

        fields.Set({"Edit1=" + transmitGain});
        QCOMPARE(Solve(state, TSolveMode::smVzdialenost, fields), failure);
        QCOMPARE(fields.Events, QStringList{});
        QCOMPARE(fields.Text("Edit4"), QStringLiteral("314,558"));
        // The loss is stored before the power of ten is taken, so it holds the new value. EIRP
        // comes after that step and keeps the old one, even though the gain has changed.
        QCOMPARE(state.TS.Value(), loss);
        QCOMPARE(state.L.Value(), before.L.Value());
        QCOMPARE(state.EIRP.Value(), before.EIRP.Value());
        QCOMPARE(state.b1max.Value(), before.b1max.Value());
    }

    // lambda / (4 pi L) underflows to 0 and its logarithm faults. Whatever the
    // mode computed before that step keeps its new value, nothing after it runs.
    void pathRatioUnderflows_data()
    {
        QTest::addColumn<TSolveMode>("mode");
        QTest::addColumn<bool>("radiusFirst");
        QTest::addColumn<QString>("sought");

        // This mode works out the radius before it takes the logarithm, so b1max is already new
        // when the fault comes. The other two take the logarithm first and leave b1max alone.
        QTest::newRow("transmit gain sought, radius before the loss") << TSolveMode::smZiskVA << true << "GVA";
        QTest::newRow("receive gain sought, loss first") << TSolveMode::smZiskPA << false << "GPA";
        QTest::newRow("received power sought, loss first") << TSolveMode::smPrijimanyVykon << false << "Pp";
    }

    void pathRatioUnderflows()
    {
        QFETCH(TSolveMode, mode);
        QFETCH(bool, radiusFirst);
        QFETCH(QString, sought);

        TLinkState state = EarlierState();
        TableFields fields;
        // The frequency is stored as 1E66, so the wavelength is 3E8 / 1E66 = 3E-58. Divided by 4
        // pi times 1E4900 this is about 2.4E-4959, below the smallest extended long double. The
        // distance itself still fits, though a double would not hold it.
        fields.Set({"Edit9=1E60", "Edit4=1E4900"});
        QCOMPARE(Solve(state, mode, fields), ZeroDivide);
        QCOMPARE(fields.Events, QStringList{});
        QVERIFY(Near(state.lambda.Value(), 3e-58L));
        QCOMPARE(state.L.Value() > 0.99e4900L && state.L.Value() < 1.01e4900L, true);
        // Half the root of 3E-58 * 1E4900 is about 8.66E2420, well within range, so the radius
        // succeeds where the ratio does not.
        if (radiusFirst)
            QVERIFY(Near(state.b1max.Value(), 8.660254037844386467637e2420L));
        else
            QCOMPARE(state.b1max.Value(), EarlierState().b1max.Value());
        for (const QString& kept : {QStringLiteral("TS"), QStringLiteral("EIRP"), sought})
            QVERIFY2((state.*Member(kept)).Value() == (EarlierState().*Member(kept)).Value(), qPrintable(kept));
    }

    // A result of 1000 or more is written with group marks, which the next
    // solve in another mode cannot read back.
    void groupedResultsDoNotReadBack_data()
    {
        QTest::addColumn<TSolveMode>("firstMode");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("written");
        QTest::addColumn<TSolveMode>("nextMode");
        QTest::addColumn<QStringList>("nextEvents");
        QTest::addColumn<QString>("member");

        // The loss is 20 + 15 - 2 + 70 = 103, which gives 1405.077 m. The next mode cannot read "1
        // 405,077", and an unreadable distance ends the solve, so the message is the only event.
        QTest::newRow("distance of 1000 m or more") << TSolveMode::smVzdialenost << QStringList{"Edit8=-70"} << "Edit4: 1 405,077"
                                                    << TSolveMode::smZiskVA << QStringList{Info(DistanceNotANumber)} << "L";
        // The gain is 100.046 - 20 + 2 + 1000 = 1082.046. An unreadable gain does not end the
        // solve: the stored value is used, and the received power comes back as 1000.
        QTest::newRow("receive gain of 1000 or more")
            << TSolveMode::smZiskPA << QStringList{"Edit4=1000", "Edit8=1000"} << "Edit6: 1 082,046" << TSolveMode::smPrijimanyVykon
            << QStringList{Info(ReceiveGainNotANumber),        Black,
                           Write("Edit8", "1 000,000"),        Write("Edit10", "20"),
                           Write("Edit5", "100,045997020281"), Write("Edit11", "5,59016994374947")}
            << "GPA";
    }

    void groupedResultsDoNotReadBack()
    {
        QFETCH(TSolveMode, firstMode);
        QFETCH(QStringList, texts);
        QFETCH(QString, written);
        QFETCH(TSolveMode, nextMode);
        QFETCH(QStringList, nextEvents);
        QFETCH(QString, member);

        TLinkState state;
        TableFields fields;
        fields.Set(texts);
        QCOMPARE(Solve(state, firstMode, fields), QString());
        // Entry 0 is the colour and entry 1 the sought field. With value(), a list that is too
        // short gives an empty string and an ordinary test failure.
        QCOMPARE(fields.Events.value(1), written);
        const long double solved = (state.*Member(member)).Value();
        QVERIFY(solved > 1000.0L);
        fields.Events.clear();

        QCOMPARE(Solve(state, nextMode, fields), QString());
        QCOMPARE(fields.Events, nextEvents);
        // The state keeps the full result of the first solve, not the rounded text, because the
        // field could not be read.
        QCOMPARE((state.*Member(member)).Value(), solved);
    }

    // With the receive cable loss unreadable, the loss keeps its stored value
    // but the wavelength still comes from the frequency now in the field.
    void wavelengthFollowsFrequency()
    {
        TLinkState state;
        TableFields fields;
        fields.Set({"Edit4=1000"});
        QCOMPARE(Solve(state, TSolveMode::smZiskPA, fields), QString());
        QCOMPARE(fields.Text("Edit6"), QStringLiteral("25,046"));
        fields.Events.clear();

        // The stored cable loss is 2 from the first solve, the same as the initial text of Edit7.
        // The clean solve further down can therefore match it number for number.
        fields.Set({"Edit9=5800", "Edit7="});
        QCOMPARE(Solve(state, TSolveMode::smZiskPA, fields), QString());
        // The higher frequency raises the loss by 20 * log10(5800 / 2400), about 7.664, from
        // 100.046 to 107.710. The gain rises by the same amount, from 25.046 to 32.710.
        const QStringList newFrequency{Black, Write("Edit6", "32,710"), Write("Edit10", "20"), Write("Edit5", "107,710332057307"),
                                       Write("Edit11", "3,59597476114038")};
        QCOMPARE(fields.Events, QStringList{Info(ReceiveCableNotANumber)} + newFrequency);
        QCOMPARE(state.TkPA.Value(), 2.0L);
        QCOMPARE(state.f.Value(), 5800000000.0L);
        QCOMPARE(state.lambda.Value(), 3e8L / 5800000000.0L);

        // A clean solve at the new frequency gives the same; at the old one it does not.
        TLinkState fresh;
        TableFields clean;
        clean.Set({"Edit4=1000", "Edit9=5800"});
        QCOMPARE(Solve(fresh, TSolveMode::smZiskPA, clean), QString());
        QCOMPARE(clean.Events, newFrequency);
        QCOMPARE(state.TS.Value(), fresh.TS.Value());
        QCOMPARE(state.GPA.Value(), fresh.GPA.Value());
        QCOMPARE(state.b1max.Value(), fresh.b1max.Value());

        TLinkState old;
        TableFields oldFields;
        oldFields.Set({"Edit4=1000"});
        QCOMPARE(Solve(old, TSolveMode::smZiskPA, oldFields), QString());
        QVERIFY(oldFields.Text("Edit6") != fields.Text("Edit6"));
        // The margin of 7 lies just under the expected difference of about 7.664, so a wavelength
        // left over from the old frequency would fail here.
        QVERIFY(old.TS.Value() < state.TS.Value() - 7.0L);
    }

    // No earlier solve: the loss stays 0, and the wavelength is there all the same.
    void receiveCableUnreadableOnFirstSolve_data()
    {
        QTest::addColumn<TSolveMode>("mode");
        QTest::addColumn<QStringList>("events");

        // With a cable loss of 0 instead of 2 the total is 20 + 15 + 57 = 92, so the distance
        // grows by a factor of 10^(2/20), from 314.558 to 396.005.
        QTest::newRow("distance sought") << TSolveMode::smVzdialenost
                                         << QStringList{Info(ReceiveCableNotANumber), Black,
                                                        Write("Edit4", "396,005"),    Write("Edit10", "20"),
                                                        Write("Edit5", "92"),         Write("Edit11", "3,51783192047133")};
        // The received power is 20 + 15 - 0 - 100.046 = -65.046, higher by 2 than with the cable
        // loss in place.
        QTest::newRow("received power sought") << TSolveMode::smPrijimanyVykon
                                               << QStringList{Info(ReceiveCableNotANumber),       Black,
                                                              Write("Edit8", "-65,046"),          Write("Edit10", "20"),
                                                              Write("Edit5", "100,045997020281"), Write("Edit11", "5,59016994374947")};
    }

    void receiveCableUnreadableOnFirstSolve()
    {
        QFETCH(TSolveMode, mode);
        QFETCH(QStringList, events);

        TLinkState state;
        TableFields fields;
        // Edit4 matters only to the row that seeks the received power. The distance row writes its
        // result over it.
        fields.Set({"Edit4=1000", "Edit7="});
        QCOMPARE(Solve(state, mode, fields), QString());
        QCOMPARE(fields.Events, events);
        QCOMPARE(state.TkPA.Value(), 0.0L);
        QCOMPARE(state.lambda.Value(), 0.125L);
    }

    // The same solves with a point as decimal mark and a comma between groups.
    void pointDecimalMark()
    {
        // The solves run first and their results are kept in local variables, with the comparisons
        // at the end. A failing QCOMPARE returns at once, and returning before the separators are
        // put back would leave the point in force for later tests.
        const TNumberSeparators commaSeparators = NumberSeparators();
        NumberSeparators().DecimalMark = ".";
        NumberSeparators().GroupMark = ",";

        TLinkState state;
        TableFields fields;
        // Both texts equal the initial values. "-57." shows that a decimal mark with no digits
        // after it still converts.
        fields.Set({"Edit6=15.0", "Edit8=-57."});
        const QString first = Solve(state, TSolveMode::smVzdialenost, fields);
        const QStringList firstEvents = fields.Events;
        fields.Events.clear();

        fields.Set({"Edit8=-70.0"});
        const QString second = Solve(state, TSolveMode::smVzdialenost, fields);
        const QStringList secondEvents = fields.Events;
        fields.Events.clear();

        const QString third = Solve(state, TSolveMode::smZiskVA, fields);
        const QStringList thirdEvents = fields.Events;
        fields.Events.clear();

        // With the comma now a group mark, this text does not convert.
        fields.Set({"Edit8=-70,0"});
        const QString fourth = Solve(state, TSolveMode::smVzdialenost, fields);
        const QStringList fourthEvents = fields.Events;

        NumberSeparators() = commaSeparators;

        QCOMPARE(first, QString());
        QCOMPARE(firstEvents, (QStringList{Black, Write("Edit4", "314.558"), Write("Edit10", "20"), Write("Edit5", "90"),
                                           Write("Edit11", "3.1352709993169")}));
        QCOMPARE(second, QString());
        QCOMPARE(secondEvents, (QStringList{Black, Write("Edit4", "1,405.077"), Write("Edit10", "20"), Write("Edit5", "103"),
                                            Write("Edit11", "6.62636089397397")}));
        QCOMPARE(third, QString());
        // "1,405.077" from the second solve holds a group mark, so it fails to read back here just
        // as the spaced form does under the comma setting.
        QCOMPARE(thirdEvents, QStringList{Info(DistanceNotANumber)});
        // "-70,0" is no number here: the stored -70 is used again.
        QCOMPARE(fourth, QString());
        // The second and fourth solves differ only in the leading message, since the stored -70
        // equals what the second one read.
        QCOMPARE(fourthEvents, QStringList{Info(ReceivedPowerNotANumber)} + secondEvents);
    }
};

// Creates no application object; the tests make plain calls and need no event loop. The moc file
// has to be included because a class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestLinkSolver)

#include "tst_linksolver.moc"
