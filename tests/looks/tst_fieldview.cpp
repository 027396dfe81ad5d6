// A field the program writes shows the start of its text after every write,
// whether the text changed or not: the same result written twice gives the
// same pixels as the first time, and those are the pixels of the text's start.

#include "BoxAnswerer.h"
#include "TestSeparators.h"

#include "app/Application.h"
#include "app/Edit.h"
#include "app/Form.h"
#include "program/Startup.h"

#include "Unit1/Form1.h"
#include "Unit4/Form4.h"
#include "Unit5/Form5.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QRadioButton>
#include <QTest>

namespace {

// A name that no window has ends the whole run through qFatal(), which does not return, so callers
// never get a null pointer.
TForm* WindowNamed(const QString& name)
{
    for (TForm* form : std::initializer_list<TForm*>{Form1, Form4, Form5})
        if (form->objectName() == name)
            return form;
    qFatal("no window %s", qPrintable(name));
}

}  // namespace

// The windows are created once and shared by all rows, so what one row types is still there for
// the next. A row therefore has to set each input that its result depends on.
class TestFieldView : public QObject {
    Q_OBJECT

private:
    // Answers the boxes of a read-back that fails, which some rows provoke on purpose.
    TBoxAnswerer answerer;

private slots:
    void initTestCase()
    {
        PrepareApplication(*qApp);
        UseSeparators(false);
        CreateApplicationWindows();
        for (TForm* form : std::initializer_list<TForm*>{Form1, Form4, Form5})
            form->ShowWindow();
        // Form5 is shown last, so the wait is for that one.
        QVERIFY(QTest::qWaitForWindowExposed(Form5));
    }

    // The windows have to go before the QApplication does.
    void cleanupTestCase() { DestroyApplicationWindows(); }

    // Each row sets its inputs ("RadioButton1" selects, "Edit1=x" types),
    // presses the button twice and looks at one output field.
    void sameResultWrittenTwiceShowsItsStart_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");

        // The common inputs of the main window. Rows append to them, and since the inputs are
        // applied in order, the later entry wins: "Edit1=5" followed by "Edit1=" leaves Edit1
        // empty.
        const QStringList start = {"Edit1=5", "Edit2=2", "Edit3=17", "Edit6=15", "Edit7=2", "Edit8=-57", "Edit9=2400"};
        QTest::newRow("main: propagation loss, transmit gain sought")
            << "Form1" << start + QStringList{"RadioButton1", "Edit1=", "Edit4=315"} << "BitBtn1"
            << "Edit5";
        QTest::newRow("main: b1max, distance sought") << "Form1" << start + QStringList{"RadioButton2", "Edit4="} << "BitBtn1"
                                                      << "Edit11";
        // The long fraction is there to make the result too long for its field, which the test
        // insists on.
        QTest::newRow("main: EIRP below the limit") << "Form1" << start + QStringList{"RadioButton2", "Edit1=4,33333333333333"} << "BitBtn1"
                                                    << "Edit10";
        QTest::newRow("main: EIRP above the limit, red")
            << "Form1" << start + QStringList{"RadioButton2", "Edit1=5,33333333333333"} << "BitBtn1"
            << "Edit10";
        QTest::newRow("main: transmit gain sought")
            << "Form1" << start + QStringList{"RadioButton1", "Edit4=1000", "Edit8=-99999"} << "BitBtn1"
            << "Edit1";
        QTest::newRow("main: distance sought") << "Form1" << start + QStringList{"RadioButton2", "Edit8=-300"} << "BitBtn1"
                                               << "Edit4";
        QTest::newRow("main: receive gain sought")
            << "Form1" << start + QStringList{"RadioButton3", "Edit4=1000", "Edit8=-99999"} << "BitBtn1"
            << "Edit6";
        QTest::newRow("main: received power sought")
            << "Form1" << start + QStringList{"RadioButton4", "Edit4=1000", "Edit1=-99999"} << "BitBtn1"
            << "Edit8";

        // The inputs of these rows are extreme or fractional for the same reason: the output must
        // not fit its field.
        QTest::newRow("units: W from dBW") << "Form4" << QStringList{"Edit2=65,5"} << "Button2"
                                           << "Edit1";
        QTest::newRow("units: ERP in dBW, not read back") << "Form4" << QStringList{"Edit4=-9999999", "Edit5=0"} << "Button4"
                                                          << "Edit8";
        QTest::newRow("units: ERP in W") << "Form4" << QStringList{"Edit4=65,5", "Edit5=0"} << "Button4"
                                         << "Edit10";
        QTest::newRow("units: EIRP in W") << "Form4" << QStringList{"Edit4=65,5", "Edit5=0"} << "Button4"
                                          << "Edit11";
        QTest::newRow("units: dBi from dBd") << "Form4" << QStringList{"Edit6=9999999"} << "Button5"
                                             << "Edit7";
        QTest::newRow("units: dBd from dBi") << "Form4" << QStringList{"Edit7=9999999"} << "Button6"
                                             << "Edit6";

        // Shared by two rows that press the same button and look at different outputs of it.
        const QStringList longPath = {"Edit1=1000000000000", "Edit2=1000000000000", "Edit3=1", "Edit4=1"};
        QTest::newRow("Fresnel: bn") << "Form5" << longPath << "Button1"
                                     << "Edit6";
        QTest::newRow("Fresnel: bn max") << "Form5" << longPath << "Button1"
                                         << "Edit5";
    }

    // Takes three pictures of the field: after the first write, after the second, and after an
    // explicit move to the start of the text. All three must be equal.
    void sameResultWrittenTwiceShowsItsStart()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, field);

        TForm* form = WindowNamed(window);
        for (const QString& input : inputs) {
            // "Edit1=5" has its sign at 5, which gives the name "Edit1" and the text "5". "Edit4="
            // gives an empty text and so clears the field. "RadioButton1" has no sign, gives -1
            // and is clicked.
            const qsizetype at = input.indexOf(u'=');
            if (at < 0)
                form->Control<QRadioButton>(qPrintable(input))->click();
            else
                form->Control<TEdit>(qPrintable(input.left(at)))->setText(input.mid(at + 1));
        }
        auto* press = form->Control<QAbstractButton>(qPrintable(button));
        auto* edit = form->Control<TEdit>(qPrintable(field));

        // The click is handled before this call returns, and a box that comes up meanwhile is
        // closed by the answerer.
        QTest::mouseClick(press, Qt::LeftButton);
        const QString text = edit->text();
        // Only a text wider than its field can show the wrong part of itself.
        QVERIFY2(QFontMetrics(edit->font()).horizontalAdvance(text) > edit->width(), qPrintable(text));
        // Taken before the second click, as the view after the first write cannot be had again
        // later.
        const QImage first = edit->grab().toImage();

        QTest::mouseClick(press, Qt::LeftButton);
        // The pictures are comparable only if both writes gave the same text.
        QCOMPARE(edit->text(), text);
        const QImage second = edit->grab().toImage();

        // Moves the cursor to the start without selecting, which scrolls the field there. It must
        // come after the second picture, or it would put right the very view under test.
        edit->home(false);
        const QImage start = edit->grab().toImage();

        // The two checks tell the cases apart: this one fails when only the repeated write moves
        // the view, the next when the first write already shows another part. If both hold, the
        // second picture shows the start too.
        QVERIFY2(second == first, qPrintable(field + " shows another part of " + text + " after the same text was written again"));
        QVERIFY2(first == start, qPrintable(field + " does not show the start of " + text));
    }
};

// Creates the QApplication before any slot runs, so qApp is valid in initTestCase().
QTEST_MAIN(TestFieldView)
#include "tst_fieldview.moc"
