// The unit conversion window: its conversions on the worked examples, the
// messages of its boxes, the faults that keep earlier writes, the texts that
// no longer read back and its layout. The tab order, labels clear of the
// controls, closing, showing again and Enter are checked with the other
// windows in program/tests/tst_secondarywindows.

#include "Unit4/Form4.h"

#include "BoxAnswerer.h"
#include "TestSeparators.h"

#include "app/Application.h"
#include "app/BitBtn.h"

#include "numbers/Arithmetic.h"
#include "numbers/NumberText.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Every field starts with this text, so that a write shows and a field left alone does too.
const QString Untouched = QStringLiteral("–");

// "Edit1=1" into its field name and its text.
std::pair<QString, QString> Split(const QString& assignment)
{
    // Cuts at the first equals sign, so "Edit1=" gives the name and an empty text, which is how
    // the rows describe an empty field.
    const qsizetype at = assignment.indexOf(u'=');
    return {assignment.left(at), assignment.mid(at + 1)};
}

// Converts only the text after the equals sign with the overload for a single string and leaves
// the field name as it is.
QStringList WithPointAndComma(const QStringList& assignments)
{
    QStringList result;
    for (const QString& assignment : assignments) {
        const auto [field, text] = Split(assignment);
        result << field + u'=' + WithPointAndComma(text);
    }
    return result;
}

// A typed text with the decimal point: its blanks stay blanks.
QStringList TypedWithPoint(QStringList assignments)
{
    // The list came by value, so the caller's rows stay unchanged: "Edit4=-10,5" becomes
    // "Edit4=-10.5" in the copy alone.
    for (QString& assignment : assignments)
        assignment.replace(u',', u'.');
    return assignments;
}

}  // namespace

class TestForm4 : public QObject {
    Q_OBJECT

public:
    TestForm4() { qRegisterMetaType<QMessageBox::Icon>(); }

private:
    std::unique_ptr<TForm4> form_;

    // The temporary UTF-8 bytes live until the end of the whole expression, long enough for the
    // lookup by name.
    TEdit* Field(const QString& name) const { return form_->Control<TEdit>(name.toUtf8().constData()); }
    QPushButton* Button(const QString& name) const { return form_->Control<QPushButton>(name.toUtf8().constData()); }

    // Every field holds Untouched except the given ones.
    void Enter(const QStringList& given)
    {
        // The filler goes into the read-only result fields as well, because setText is not bound
        // by the read-only flag. The given texts must come second or the filler would replace
        // them.
        for (TEdit* edit : form_->findChildren<TEdit*>())
            edit->setText(Untouched);
        for (const QString& assignment : given) {
            const auto [field, text] = Split(assignment);
            Field(field)->setText(text);
        }
    }

    void Press(const QString& button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

    // The expected fields hold their texts; every other field still holds what it held before the click.
    void CheckFields(const QStringList& given, const QStringList& expected) const
    {
        // The expected texts are inserted after the given ones and replace them where a field
        // appears in both. A failed QCOMPARE returns from this function alone, so the steps after
        // it in the calling test still run.
        QHash<QString, QString> want;
        for (const QString& assignment : given)
            want.insert(Split(assignment).first, Split(assignment).second);
        for (const QString& assignment : expected)
            want.insert(Split(assignment).first, Split(assignment).second);
        // The object name stands on both sides so that a failure message tells which field
        // differs.
        for (TEdit* edit : form_->findChildren<TEdit*>())
            QCOMPARE(edit->objectName() + u'=' + edit->text(), edit->objectName() + u'=' + want.value(edit->objectName(), Untouched));
    }

    static void AddRow(const char* name, const QString& button, const QStringList& given, const QStringList& expected)
    {
        // Both rows carry the same texts, written with a decimal comma and a blank between
        // thousands. The last column tells workedExamples to rewrite them for the other
        // separators.
        QTest::newRow(name) << button << given << expected << false;
        QTest::addRow("%s, point and comma", name) << button << given << expected << true;
    }

private slots:
    void initTestCase()
    {
        // Runs once, ahead of the first window.
        ResetArithmetic();
        PrepareApplication(*qApp);
    }

    void init()
    {
        // The separators outlive a window, and a point and comma row switches them, so each row
        // starts by setting them back before its window is built.
        UseSeparators(false);
        form_ = std::make_unique<TForm4>();
        form_->ShowWindow();
        // Keyboard focus belongs to the active window only; without this wait focusWidget could
        // still be null in the tab order test.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    void cleanup() { form_.reset(); }

    void workedExamples_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("pointAndComma");

        // log10(1) is 0, hence 0 dBW; 1 W is 1000 mW, whose logarithm 3 gives 30 dBm.
        AddRow("1 W", "Button1", {"Edit1=1"}, {"Edit2=0,0000", "Edit3=30,0000"});
        AddRow("2 W", "Button1", {"Edit1=2"}, {"Edit2=3,0103", "Edit3=33,0103"});
        AddRow("1000 W", "Button1", {"Edit1=1000"}, {"Edit2=30,0000", "Edit3=60,0000"});
        // Blanks at either end of a typed number are accepted. 0,0001 W is 10^-4, hence -40 dBW,
        // and 0,1 mW gives -10 dBm.
        AddRow("fraction of a watt, blanks around it", "Button1", {"Edit1= 0,0001 "}, {"Edit2=-40,0000", "Edit3=-10,0000"});
        AddRow("20 dBW", "Button2", {"Edit2=20"}, {"Edit1=100,0000", "Edit3=50,0000"});
        AddRow("-3 dBW", "Button2", {"Edit2=-3"}, {"Edit1=0,5012", "Edit3=27,0000"});
        AddRow("30 dBW is 1000 W, grouped", "Button2", {"Edit2=30"}, {"Edit1=1 000,0000", "Edit3=60,0000"});
        // 100 dBW is 10^10 W, which is written with an exponent instead of four decimals.
        AddRow("100 dBW, beyond ten digits", "Button2", {"Edit2=100"}, {"Edit1=1E0010", "Edit3=130,0000"});
        AddRow("20 dBm", "Button3", {"Edit3=20"}, {"Edit1=0,1000", "Edit2=-10,0000"});
        AddRow("15 dBm", "Button3", {"Edit3=15"}, {"Edit1=0,0316", "Edit2=-15,0000"});
        AddRow("70 dBm is 10 000 W", "Button3", {"Edit3=70"}, {"Edit1=10 000,0000", "Edit2=40,0000"});
        // Edit10 comes from the displayed 19,8474: the unrounded 19,84736 would give 96,5464.
        AddRow("ERP and EIRP from the rounded dBW texts", "Button4", {"Edit4=10", "Edit5=12"},
               {"Edit8=19,8474", "Edit9=22,0000", "Edit10=96,5473", "Edit11=158,4893"});
        // This gain equals the dipole gain, so the two cancel and the ERP is the transmit power
        // itself. The EIRP is -10,5 + 2,15264 = -8,34736, and its watts come from the written
        // -8,3474.
        AddRow("ERP and EIRP below 0 dBW", "Button4", {"Edit4=-10,5", "Edit5=2,15264"},
               {"Edit8=-10,5000", "Edit9=-8,3474", "Edit10=0,0891", "Edit11=0,1463"});
        AddRow("0 dBd", "Button5", {"Edit6=0"}, {"Edit7=2,1526"});
        AddRow("2,5 dBd", "Button5", {"Edit6=2,5"}, {"Edit7=4,6526"});
        AddRow("0 dBi", "Button6", {"Edit7=0"}, {"Edit6=-2,1526"});
        // The sum is zero, and the text must not show a minus sign left over from the input.
        AddRow("minus the dipole gain is 0 dBi, without sign", "Button5", {"Edit6=-2,15264"}, {"Edit7=0,0000"});
    }

    void workedExamples()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, given);
        QFETCH(QStringList, expected);
        QFETCH(bool, pointAndComma);
        // The window already exists when the separators change, so this also checks that a click
        // uses those in force at that moment.
        if (pointAndComma) {
            UseSeparators(true);
            given = TypedWithPoint(given);
            expected = WithPointAndComma(expected);
        }
        // Stands ready before the click, since a message box would appear while the click is still
        // being handled.
        TBoxAnswerer boxes;
        Enter(given);
        Press(button);
        // An empty list means that no box appeared at all.
        QCOMPARE(boxes.Texts(), QStringList());
        CheckFields(given, expected);
    }

    void fieldWithoutANumberShowsTheHandlersMessage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("message");

        const QString w = "Do políčoka pre výkon vo \"W\" musíte zadať číslo!";
        const QString dBW = "Do políčoka pre výkon vo \"dBW\" musíte zadať číslo!";
        const QString dBm = "Do políčka pre výkon vo \"dBm\" musíte zadať číslo!";
        const QString erp = "Do políčka pre výkon vo \"dBW\" a zisk antény \"dBi\" musíte zadať čísla!";
        // The rows cover texts that look close to numbers too: "1 000" has a group blank, "2.5"
        // has a point while the comma is in force, and "- 5" has a blank after its sign. With both
        // inputs empty the first failed read ends the conversion, so one box appears and not two.
        QTest::newRow("W empty") << "Button1" << QStringList{"Edit1="} << w;
        QTest::newRow("W a word") << "Button1" << QStringList{"Edit1=abc"} << w;
        QTest::newRow("W grouped 1 000") << "Button1" << QStringList{"Edit1=1 000"} << w;
        QTest::newRow("dBW blanks only") << "Button2" << QStringList{"Edit2=   "} << dBW;
        QTest::newRow("dBm with the other decimal mark") << "Button3" << QStringList{"Edit3=2.5"} << dBm;
        QTest::newRow("transmit power a word") << "Button4" << QStringList{"Edit4=abc", "Edit5=12"} << erp;
        QTest::newRow("gain empty") << "Button4" << QStringList{"Edit4=10", "Edit5="} << erp;
        QTest::newRow("both empty, one box") << "Button4" << QStringList{"Edit4=", "Edit5="} << erp;
        QTest::newRow("dBd empty") << "Button5" << QStringList{"Edit6="} << "Do políčoka pre reletívny zisk \"Gr\" musíte zadať číslo!";
        QTest::newRow("dBi a blank after the sign")
            << "Button6" << QStringList{"Edit7=- 5"} << "Do políčoka pre absolútny zisk \"Ga\" musíte zadať číslo!";
    }

    void fieldWithoutANumberShowsTheHandlersMessage()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, given);
        QFETCH(QString, message);
        TBoxAnswerer boxes;
        Enter(given);
        Press(button);
        QCOMPARE(boxes.Texts(), QStringList{message});
        // A plain box without an icon sets this message apart from errors, which come with the
        // critical icon.
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::NoIcon);
        QCOMPARE(boxes.boxes.first().title, QString("Spojomer"));
        // With nothing expected, the given texts must stand and all other fields must still hold
        // the filler: the read fails before the first write.
        CheckFields(given, {});
        QVERIFY(form_->isVisible());
    }

    void powerInWattsMustBePositive_data()
    {
        QTest::addColumn<QString>("power");
        QTest::newRow("zero") << "0";
        // A sign and a decimal mark without digits read as negative zero, which is not above 0 and
        // so is refused like plain zero.
        QTest::newRow("negative zero") << "-,";
        QTest::newRow("negative") << "-5";
        // Far below the smallest double, yet refused whether it is kept as a tiny negative value
        // or becomes zero.
        QTest::newRow("tiny negative") << "-1E-4000";
    }

    void powerInWattsMustBePositive()
    {
        QFETCH(QString, power);
        TBoxAnswerer boxes;
        Enter({"Edit1=" + power});
        Press("Button1");
        // The error box, the message as it is: it ends in "!", so no full stop.
        QCOMPARE(boxes.Texts(), QStringList{"Výkon vo \"W\" musí byť kladné reálne číslo!"});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        // The check stands ahead of both writes, so the filler remains in the dBW and dBm fields.
        CheckFields({"Edit1=" + power}, {});
    }

    void faultKeepsTheWritesBeforeIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("message");

        const QString overflow = "Floating point overflow.";
        const QString zeroDivide = "Floating point division by zero.";
        // 10 × log10(1E4932) is 49320 and is written; dividing the same power by 0,001 would need
        // 1E4935, beyond the range of Extended.
        QTest::newRow("W so large that it overflows in mW, after the dBW")
            << "Button1" << QStringList{"Edit1=1E4932"} << QStringList{"Edit2=49 320,0000"} << overflow;
        // The watts are computed first, and 10^10000 already fails, so no field changes.
        QTest::newRow("dBW whose power overflows at once") << "Button2" << QStringList{"Edit2=100000"} << QStringList{} << overflow;
        QTest::newRow("dBW whose power overflows in mW, after the W")
            << "Button2" << QStringList{"Edit2=49320"} << QStringList{"Edit1=1E4932"} << overflow;
        // 10^-4960,1 is too small for Extended and becomes 0 without a fault. It is written as
        // 0,0000, and only the logarithm of 0 that follows fails.
        QTest::newRow("dBW whose power is 0, after the W")
            << "Button2" << QStringList{"Edit2=-49601"} << QStringList{"Edit1=0,0000"} << zeroDivide;
        QTest::newRow("dBm whose power overflows at once") << "Button3" << QStringList{"Edit3=49330"} << QStringList{} << overflow;
        QTest::newRow("dBm whose power is 0, after the W")
            << "Button3" << QStringList{"Edit3=-49601"} << QStringList{"Edit1=0,0000"} << zeroDivide;
        // Each input fits the range but their sum, 2E4932, does not. It is needed for the first
        // result, so nothing is written.
        QTest::newRow("sum beyond the range") << "Button4" << QStringList{"Edit4=1E4932", "Edit5=1E4932"} << QStringList{} << overflow;
        // At 1E11 the 2,15264 dB is lost in the ten written digits, so both dBW texts are the
        // same. Reading the first one back then asks for 10^(1E10).
        QTest::newRow("ERP in W overflows, after both dBW")
            << "Button4" << QStringList{"Edit4=1E11", "Edit5=0"} << QStringList{"Edit8=1E0011", "Edit9=1E0011"} << overflow;
    }

    void faultKeepsTheWritesBeforeIt()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, given);
        QFETCH(QStringList, written);
        QFETCH(QString, message);
        TBoxAnswerer boxes;
        Enter(given);
        Press(button);
        QCOMPARE(boxes.Texts(), QStringList{message});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        CheckFields(given, written);

        // The arithmetic is sound again afterwards.
        boxes.boxes.clear();
        // The fields are filled anew and the box list emptied first, so what follows shows the
        // second conversion alone.
        Enter({"Edit4=10", "Edit5=12"});
        Press("Button4");
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(Field("Edit10")->text(), QString("96,5473"));
    }

    void groupedWattsNoLongerReadBack()
    {
        TBoxAnswerer boxes;
        Enter({"Edit2=30"});
        Press("Button2");
        QCOMPARE(Field("Edit1")->text(), QString("1 000,0000"));
        Press("Button1");
        QCOMPARE(boxes.Texts(), QStringList{"Do políčoka pre výkon vo \"W\" musíte zadať číslo!"});
        // Still "30" and not "30,0000": the failed read came before any write. The 60,0000 below
        // is left from the first click.
        QCOMPARE(Field("Edit2")->text(), QString("30"));
        QCOMPARE(Field("Edit3")->text(), QString("60,0000"));

        // Retyped without the group mark it converts again.
        boxes.boxes.clear();
        Field("Edit1")->setText("1000,0000");
        Press("Button1");
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(Field("Edit2")->text(), QString("30,0000"));
    }

    void groupedDecibelsEndTheReadBack_data()
    {
        // In the first row the ERP is 1000 - 2,15264 = 997,84736, which stays below the first
        // group blank, while the EIRP of 1000 gets one. Its watts are 10^99,78474, written with
        // ten digits and an exponent.
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("written");
        // Edit8 reads back, Edit9 does not: Edit10 is written, Edit11 keeps its text.
        QTest::newRow("EIRP of 1000 dBW") << QStringList{"Edit4=1000", "Edit5=0"}
                                          << QStringList{"Edit8=997,8474", "Edit9=1 000,0000", "Edit10=6,091720937E0099"};
        // Neither reads back.
        QTest::newRow("ERP of 1997 dBW") << QStringList{"Edit4=2000", "Edit5=0"} << QStringList{"Edit8=1 997,8474", "Edit9=2 000,0000"};
    }

    void groupedDecibelsEndTheReadBack()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, written);
        TBoxAnswerer boxes;
        Enter(given);
        Press("Button4");
        // The inputs are numbers here; the message is the one for bad input because the read-back
        // runs under the same handler as the first two reads.
        QCOMPARE(boxes.Texts(), QStringList{"Do políčka pre výkon vo \"dBW\" a zisk antény \"dBi\" musíte zadať čísla!"});
        CheckFields(given, written);
    }

    void convertedForthAndBackComesBackRounded()
    {
        // 1,23456 + 2,15264 is 3,3872 with nothing to round away, so the way back yields 1,23456
        // again, and only the last write rounds it to 1,2346.
        Enter({"Edit6=1,23456"});
        Press("Button5");
        QCOMPARE(Field("Edit7")->text(), QString("3,3872"));
        Press("Button6");
        QCOMPARE(Field("Edit6")->text(), QString("1,2346"));
    }

    void resultFieldsAreReadOnlyTabStops()
    {
        // Read-only keeps typing out, while the Tab stop lets the keyboard reach a result to
        // select and copy it.
        for (const char* name : {"Edit8", "Edit9", "Edit10", "Edit11"}) {
            QVERIFY2(Field(name)->isReadOnly(), name);
            QVERIFY2(Field(name)->focusPolicy() & Qt::TabFocus, name);
        }
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"})
            QVERIFY2(!Field(name)->isReadOnly(), name);
        // Runs on a window fresh from init, without Enter, so the texts are those the window
        // starts with.
        for (TEdit* edit : form_->findChildren<TEdit*>())
            QVERIFY2(!edit->accessibleName().isEmpty() && edit->text().isEmpty(), qPrintable(edit->objectName()));
    }

    void groupBoxesAndLabelFonts()
    {
        QWidget* client = form_->ClientArea();
        for (QGroupBox* group : form_->findChildren<QGroupBox*>()) {
            QVERIFY(group->title().isEmpty());
            QVERIFY(client->rect().contains(group->geometry()));
        }

        // Units and captions in bold 13, the rest in the window font.
        const QFont bold = form_->Control<QLabel>("Label2")->font();
        QCOMPARE(bold.family(), QString("MS Sans Serif"));
        QCOMPARE(bold.pixelSize(), form_->Scaled(13));
        QVERIFY(bold.bold());
        for (const char* name : {"Label1", "Label15"}) {
            QCOMPARE(form_->Control<QLabel>(name)->font().pixelSize(), form_->Scaled(11));
            QVERIFY(!form_->Control<QLabel>(name)->font().bold());
        }
        // Each label is stretched to its own laid-out width; face, size and style are the same.
        const auto unstretched = [](QFont font) {
            font.setStretch(QFont::Unstretched);
            return font;
        };
        QCOMPARE(unstretched(form_->Control<QLabel>("Label21")->font()), unstretched(bold));
    }
};

// Supplies main with a QApplication. The moc file is included after it because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestForm4)
#include "tst_form4.moc"
