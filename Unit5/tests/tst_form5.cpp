// The Fresnel zone window: the radii of the worked examples, the order in
// which its fields are examined, the one sentence in two boxes, faults, its
// layout. The tab order, labels clear of the controls, closing, showing
// again and Enter are checked with the other windows in
// program/tests/tst_secondarywindows.

#include "Unit5/Form5.h"

#include "BoxAnswerer.h"
#include "TestSeparators.h"

#include "app/Application.h"
#include "app/BitBtn.h"
#include "app/Pictures.h"

#include "numbers/Arithmetic.h"
#include "numbers/NumberText.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Written out here instead of using FresnelInputsMessage, so a change to that constant's wording
// makes these tests fail.
const QString InputsMustBePositive = QStringLiteral("Vstpné parametre musia byť kladné čísla!");
// The result fields start with this text, so that a write shows.
const QString Untouched = QStringLiteral("–");

}  // namespace

class TestForm5 : public QObject {
    Q_OBJECT

public:
    TestForm5() { qRegisterMetaType<QMessageBox::Icon>(); }

private:
    // Holds a window from init to cleanup and is null otherwise, so the helpers below may be used
    // only inside a test.
    std::unique_ptr<TForm5> form_;

    // The name has to be that of an edit field in the layout, Edit1 to Edit6; callers use the
    // result without checking it.
    TEdit* Field(const char* name) const { return form_->Control<TEdit>(name); }

    // Besides the four inputs it puts the marker into both results, which start out empty. A
    // calculation that writes nothing then leaves the marker, and one that wrote an empty text
    // would be noticed.
    void Enter(const QString& l1, const QString& l2, const QString& f, const QString& n)
    {
        Field("Edit1")->setText(l1);
        Field("Edit2")->setText(l2);
        Field("Edit3")->setText(f);
        Field("Edit4")->setText(n);
        Field("Edit5")->setText(Untouched);
        Field("Edit6")->setText(Untouched);
    }

    // Clicks instead of calling Button1Click: the handler catches nothing itself, so a direct call
    // would let a domain failure or an arithmetic fault out into the test and no error box would
    // come up.
    void Calculate() { QTest::mouseClick(form_->Button1, Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        ResetArithmetic();
        PrepareApplication(*qApp);
    }

    void init()
    {
        // Back to decimal comma and grouping space before every test, because the second half of
        // the worked examples switches to point and comma.
        UseSeparators(false);
        form_ = std::make_unique<TForm5>();
        form_->ShowWindow();
        // Without an active window QApplication::focusWidget() is null, and the tab order test
        // sends its keys to that widget.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    void cleanup() { form_.reset(); }

    // Does not call Enter, so the fields hold the layout's own texts. Frequency and zone number
    // are filled in, but the empty l1 is read first and is no number, so the results stay empty.
    void windowAsFirstShownAsksForTheDistances()
    {
        QCOMPARE(Field("Edit1")->text(), QString());
        QCOMPARE(Field("Edit2")->text(), QString());
        QCOMPARE(Field("Edit3")->text(), QString("2400"));
        QCOMPARE(Field("Edit4")->text(), QString("1"));
        TBoxAnswerer boxes;
        Calculate();
        QCOMPARE(boxes.Texts(), QStringList{InputsMustBePositive});
        // The information box has no icon and the error box has the critical one. As both can show
        // the same sentence, the icon is what tells them apart in these tests.
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::NoIcon);
        QCOMPARE(boxes.boxes.first().title, QString("Spojomer"));
        QCOMPARE(Field("Edit5")->text(), QString());
        QCOMPARE(Field("Edit6")->text(), QString());
    }

    void workedExamples_data()
    {
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("l2");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("bn");
        QTest::addColumn<QString>("bnMax");
        QTest::addColumn<bool>("pointAndComma");

        // Adds every example twice, once for each pair of separators. The comma row has to come
        // first, since replace changes the lambda's own copies in place. Among the inputs only 0,5
        // holds a comma to change.
        const auto add = [](const char* name, QString l1, QString l2, QString f, QString n, QString bn, QString bnMax) {
            QTest::newRow(name) << l1 << l2 << f << n << bn << bnMax << false;
            QTest::addRow("%s, point and comma", name)
                << l1.replace(u',', u'.') << l2.replace(u',', u'.') << f.replace(u',', u'.') << n.replace(u',', u'.')
                << WithPointAndComma(bn) << WithPointAndComma(bnMax) << true;
        };
        // At 2400 MHz the wavelength is 0,125 m, so bn = √(0,125 · 500 · 500 / 1000) = √31,25 =
        // 5,5902. In the middle of the path the two radii agree.
        add("middle of a 1 km path", "500", "500", "2400", "1", "5,5902", "5,5902");
        // Away from the middle bn is the smaller: √(0,125 · 1000 · 3000 / 4000) = √93,75 = 9,6825,
        // against √(0,125 · 4000) / 2 = 11,1803.
        add("a quarter of a 4 km path", "1000", "3000", "2400", "1", "9,6825", "11,1803");
        // Twice the n makes bn √2 times as large, 9,6825 to 13,6931. The maximum belongs to the
        // first zone and does not change with n.
        add("second zone", "1000", "3000", "2400", "2", "13,6931", "11,1803");
        add("middle of a 200 m path", "100", "100", "2400", "1", "2,5000", "2,5000");
        add("5,5 GHz", "1000", "3000", "5500", "1", "6,3960", "7,3855");
        // n is used unchanged: bn is √0,5 times the first zone's.
        add("zone number one half", "1000", "3000", "2400", "0,5", "6,8465", "11,1803");
        // Also covers the input forms that count as numbers: an exponent with E or e, spaces
        // around the number and a leading plus. Both radii reach the thousands, so the results
        // show the grouping mark.
        add("radii of 2500 m, grouped", "1E8", "1e8", " 2400 ", "+1", "2 500,0000", "2 500,0000");
    }

    void workedExamples()
    {
        QFETCH(QString, l1);
        QFETCH(QString, l2);
        QFETCH(QString, f);
        QFETCH(QString, n);
        QFETCH(QString, bn);
        QFETCH(QString, bnMax);
        QFETCH(bool, pointAndComma);
        // Has to come before the click, which both parses the inputs and formats the results with
        // these separators.
        UseSeparators(pointAndComma);
        TBoxAnswerer boxes;
        Enter(l1, l2, f, n);
        Calculate();
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(Field("Edit6")->text(), bn);
        QCOMPARE(Field("Edit5")->text(), bnMax);
        // The inputs keep the text as typed: " 2400 " still has its spaces and 1E8 its exponent.
        QCOMPARE(QStringList({Field("Edit1")->text(), Field("Edit2")->text(), Field("Edit3")->text(), Field("Edit4")->text()}),
                 QStringList({l1, l2, f, n}));
    }

    // The fields are examined in the order l1, l2, f, n, up to the first that
    // fails: no number is the information box, a number not above 0 the error box.
    void firstFieldThatFailsDecidesTheBox_data()
    {
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("l2");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("n");
        QTest::addColumn<bool>("errorBox");

        QTest::newRow("l1 a word") << "abc"
                                   << "500"
                                   << "2400"
                                   << "1" << false;
        // Both distances are bad in different ways. The information box shows that l1 decided, as
        // the zero in l2 would have brought the error box.
        QTest::newRow("l1 a word, l2 zero") << "abc"
                                            << "0"
                                            << "2400"
                                            << "1" << false;
        QTest::newRow("l1 zero, l2 a word: l2 is not read") << "0"
                                                            << "abc"
                                                            << "2400"
                                                            << "1" << true;
        QTest::newRow("l1 negative, the rest empty") << "-500"
                                                     << ""
                                                     << ""
                                                     << "" << true;
        // Negative zero is a number, so it passes the parsing, but it is not greater than 0 and
        // gets the error box like a plain zero.
        QTest::newRow("l1 negative zero") << "-0"
                                          << "500"
                                          << "2400"
                                          << "1" << true;
        QTest::newRow("l2 empty") << "500"
                                  << ""
                                  << "2400"
                                  << "1" << false;
        QTest::newRow("l2 zero, f a word") << "500"
                                           << "0"
                                           << "abc"
                                           << "1" << true;
        // The check in ReadPositive stops the zero before the wavelength is computed from it, so
        // the box shows the sentence about the inputs and not an arithmetic fault.
        QTest::newRow("f zero: no division by zero") << "500"
                                                     << "500"
                                                     << "0"
                                                     << "1" << true;
        QTest::newRow("f with the other decimal mark") << "500"
                                                       << "500"
                                                       << "2.4"
                                                       << "1" << false;
        // Grouping is for output: a result may read "2 500,0000", but an input with a space
        // between its digits is not a number.
        QTest::newRow("f grouped") << "500"
                                   << "500"
                                   << "2 400"
                                   << "1" << false;
        QTest::newRow("n zero") << "500"
                                << "500"
                                << "2400"
                                << "0" << true;
        QTest::newRow("n negative") << "500"
                                    << "500"
                                    << "2400"
                                    << "-1" << true;
        QTest::newRow("n a word") << "500"
                                  << "500"
                                  << "2400"
                                  << "abc" << false;
    }

    void firstFieldThatFailsDecidesTheBox()
    {
        QFETCH(QString, l1);
        QFETCH(QString, l2);
        QFETCH(QString, f);
        QFETCH(QString, n);
        QFETCH(bool, errorBox);
        TBoxAnswerer boxes;
        Enter(l1, l2, f, n);
        Calculate();
        // The same sentence in both boxes; ending in "!", it gets no full stop.
        QCOMPARE(boxes.Texts(), QStringList{InputsMustBePositive});
        QCOMPARE(boxes.boxes.first().icon, errorBox ? QMessageBox::Critical : QMessageBox::NoIcon);
        QCOMPARE(boxes.boxes.first().title, QString("Spojomer"));
        // Holds for both kinds of failure, since neither radius is computed until all four inputs
        // have passed.
        QCOMPARE(Field("Edit6")->text(), Untouched);
        QCOMPARE(Field("Edit5")->text(), Untouched);
        QCOMPARE(QStringList({Field("Edit1")->text(), Field("Edit2")->text(), Field("Edit3")->text(), Field("Edit4")->text()}),
                 QStringList({l1, l2, f, n}));
    }

    void faultKeepsTheWritesBeforeIt_data()
    {
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("l2");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("bn");
        QTest::addColumn<QString>("message");

        // The frequency is a valid positive number, but 3E8 / 1E-4924 Hz gives a wavelength of
        // 3E4932 m, above the largest extended value of about 1,19E4932. This comes before either
        // write.
        QTest::newRow("wavelength beyond the range") << "500"
                                                     << "500"
                                                     << "1E-4930"
                                                     << "1" << Untouched << "Floating point overflow.";
        // The product l2 · l1 is formed first and would be 1E8000. The fault comes from that step:
        // bn itself would be about 2,5E1999 and would fit.
        QTest::newRow("distances whose product overflows") << "1E4000"
                                                           << "1E4000"
                                                           << "2400"
                                                           << "1" << Untouched << "Floating point overflow.";
        // The wavelength is 3E4902 m. The tiny n holds bn in range: √(3E4902 · 1E-40 / 2E30) =
        // √1,5E4832 = 1,2247E2416. The maximum does not use n, and wavelength times path length
        // would be 6E4932, beyond the range.
        QTest::newRow("bn written, bn max overflows") << "1E30"
                                                      << "1E30"
                                                      << "1E-4900"
                                                      << "1E-100"
                                                      << "1,224744871E2416"
                                                      << "Floating point overflow.";
    }

    // An arithmetic fault brings the error box with its own message, not the sentence about the
    // inputs. The fields then show how far the calculation got: bn is written before bn max is
    // computed.
    void faultKeepsTheWritesBeforeIt()
    {
        QFETCH(QString, l1);
        QFETCH(QString, l2);
        QFETCH(QString, f);
        QFETCH(QString, n);
        QFETCH(QString, bn);
        QFETCH(QString, message);
        TBoxAnswerer boxes;
        Enter(l1, l2, f, n);
        Calculate();
        QCOMPARE(boxes.Texts(), QStringList{message});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(Field("Edit6")->text(), bn);
        QCOMPARE(Field("Edit5")->text(), Untouched);
    }

    void resultFieldsAreReadOnly()
    {
        QVERIFY(Field("Edit5")->isReadOnly());
        QVERIFY(Field("Edit6")->isReadOnly());
    }

    void layoutPutsTheFieldsOverTheGroupBox()
    {
        QWidget* client = form_->ClientArea();
        QGroupBox* group = form_->Control<QGroupBox>("GroupBox1");
        QCOMPARE(form_->Control<TImage>("Image1")->pos(), QPoint(0, 0));
        QCOMPARE(form_->Control<TImage>("Image1")->PictureSize(), QSize(form_->Scaled(465), form_->Scaled(177)));

        // The input fields belong to the window, lie over the group box and keep the regular window font.
        const QList<std::pair<const char*, QPoint>> inGroup = {
            {"Edit1", {48, 32}}, {"Edit2", {48, 64}}, {"Edit3", {328, 32}}, {"Edit4", {328, 64}}};
        for (const auto& [name, at] : inGroup) {
            TEdit* edit = Field(name);
            QCOMPARE(edit->parentWidget(), client);
            QCOMPARE(edit->pos() - group->pos(), QPoint(form_->Scaled(at.x()), form_->Scaled(at.y())));
            QVERIFY(!edit->font().bold());
            QCOMPARE(edit->font().pixelSize(), form_->Scaled(11));
            QVERIFY(!edit->accessibleName().isEmpty());
            QVERIFY(group->isAncestorOf(client->childAt(edit->geometry().center())) == false);  // drawn above the group box
            QCOMPARE(client->childAt(edit->geometry().center()), edit);
        }

        // The group's bold 11 reaches its labels; l1, l2 and their units are Arial 13 bold; the
        // button and the results are regular.
        QVERIFY(group->title().isEmpty());
        QCOMPARE(form_->Control<QLabel>("Label5")->font().pixelSize(), form_->Scaled(11));
        QVERIFY(form_->Control<QLabel>("Label5")->font().bold());
        QCOMPARE(form_->Control<QLabel>("Label1")->font().family(), QString("Arial"));
        QCOMPARE(form_->Control<QLabel>("Label1")->font().pixelSize(), form_->Scaled(13));
        QVERIFY(form_->Control<QLabel>("Label1")->font().bold());
        for (QWidget* regular :
             {static_cast<QWidget*>(form_->Button1), static_cast<QWidget*>(form_->Edit5), static_cast<QWidget*>(form_->Edit6)}) {
            QVERIFY(!regular->font().bold());
            QCOMPARE(regular->font().pixelSize(), form_->Scaled(11));
        }
    }
};

// Widgets need a QApplication, which this macro creates and initTestCase then prepares.
QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
