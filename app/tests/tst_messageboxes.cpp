// The information box, the error box with its full-stop rule, and the guard
// every handler runs through.

#include "BoxAnswerer.h"

#include "app/Application.h"
#include "app/Form.h"
#include "app/Guarded.h"
#include "app/MessageBoxes.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

// Checks the text and the properties of the message boxes, and that an exception leaving a click
// handler ends in an error box with the window still usable. A box holds up its caller until it is
// closed, so a TBoxAnswerer is set up before each call that shows one; the test then reads what it
// recorded in boxes. TFailingForm provides the window for the handler cases: its button runs a
// function chosen by the test, which throws. PrepareApplication runs once before all of this.
constexpr TControlRow Rows[] = {
    {.name = "Edit1", .kind = ckEdit, .left = 8, .top = 8, .width = 60, .height = 21, .text = "keep", .tabOrder = 0},
    {.name = "Button1", .kind = ckButton, .left = 8, .top = 40, .width = 60, .height = 25, .text = "Fail", .tabOrder = 1},
    {.name = "Button2", .kind = ckButton, .left = 80, .top = 40, .width = 60, .height = 25, .text = "Other", .tabOrder = 2},
};

// A window whose handler fails half-way.
class TFailingForm : public TForm {
public:
    // The failure comes in as a function, so one form serves every kind of exception in the test.
    explicit TFailingForm(std::function<void()> failure)
        : TForm({.name = "FailingForm", .caption = "Zlyhanie", .clientWidth = 200, .clientHeight = 80}), failure_(std::move(failure))
    {
        // Has to come before the lookup of Button1, which finds a control by its name in Rows.
        BuildControls(Rows);
        // Button2 gets no handler; the test only counts its clicks.
        OnClick(Control<QPushButton>("Button1"), this, &TFailingForm::Button1Click);
    }

    void Button1Click()
    {
        // Done before the failure on purpose: the test expects this text to stay, so work done
        // before the throw is not undone.
        Control<TEdit>("Edit1")->setText("changed before the failure");
        failure_();
        // Skipped when failure_ throws, because the exception leaves the method at that call.
        reachedEnd = true;
    }

    bool reachedEnd = false;

private:
    // Must hold a callable: an empty std::function throws std::bad_function_call when called,
    // which would take the place of the failure under test.
    std::function<void()> failure_;
};

}  // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(*qApp); }

    // The endings left alone (blank, exclamation mark, quotation mark, parenthesis, comma, minus,
    // full stop) have character codes from 0x20 to 0x2E. Those that gain a full stop begin at the
    // slash, 0x2F, and include letters outside ASCII. An empty text stays empty.
    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        // In UTF-8 this letter ends in the byte 0xBE, which is negative where char is signed, so a
        // plain signed comparison of the last byte would misjudge it.
        QTest::newRow("accented letter") << "Chyba v zóne ž"
                                         << "Chyba v zóne ž.";
        QTest::newRow("digit") << "Hodnota 7"
                               << "Hodnota 7.";
        // The nearest case above the border: the slash has the code right after the full stop.
        QTest::newRow("slash") << "a/"
                               << "a/.";
        QTest::newRow("colon") << "Pozor:"
                               << "Pozor:.";
        // Unlike the exclamation mark, the question mark (0x3F) does gain a full stop.
        QTest::newRow("question mark") << "Naozaj?"
                                       << "Naozaj?.";
        QTest::newRow("exclamation mark") << "Frekvencia musí byť kladné reálne číslo!"
                                          << "Frekvencia musí byť kladné reálne číslo!";
        QTest::newRow("full stop") << "Hotovo."
                                   << "Hotovo.";
        QTest::newRow("blank") << "medzera "
                               << "medzera ";
        QTest::newRow("quotation mark") << "Výkon vo \"W\""
                                        << "Výkon vo \"W\"";
        QTest::newRow("parenthesis") << "(zátvorka)"
                                     << "(zátvorka)";
        QTest::newRow("comma") << "čiarka,"
                               << "čiarka,";
        QTest::newRow("minus") << "mínus-"
                               << "mínus-";
        // Four bytes in UTF-8 and two code units in UTF-16; the full stop must follow the whole
        // character.
        QTest::newRow("character outside the basic plane") << "znak 😀"
                                                           << "znak 😀.";
        // There is no last character to look at, so this case must be handled before one is read.
        QTest::newRow("empty") << ""
                               << "";
    }

    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // Both conversions use UTF-8, so WithFullStop works on bytes while the comparison is made
        // on characters.
        QCOMPARE(QString::fromStdString(WithFullStop(message.toStdString())), shown);
    }

    void errorBoxShowsFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("division by zero") << "EZeroDivide"
                                          << "Floating point division by zero.";
        QTest::newRow("invalid operation") << "EInvalidOp"
                                           << "Invalid floating point operation.";
        QTest::newRow("overflow") << "EOverflow"
                                  << "Floating point overflow.";
        QTest::newRow("domain message unchanged") << "domain"
                                                  << "Frekvencia musí byť kladné reálne číslo!";
        // An empty message still brings up a box, with no text and no lone full stop.
        QTest::newRow("empty message") << "empty"
                                       << "";
    }

    void errorBoxShowsFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        // Set up before the box is shown, since ShowErrorBox would otherwise wait for someone to
        // close it.
        TBoxAnswerer answerer;
        if (kind == "EZeroDivide")
            ShowErrorBox(EZeroDivide());
        else if (kind == "EInvalidOp")
            ShowErrorBox(EInvalidOp());
        else if (kind == "EOverflow")
            ShowErrorBox(EOverflow());
        else if (kind == "domain")
            ShowErrorBox(Exception("Frekvencia musí byť kladné reálne číslo!"));
        else
            ShowErrorBox(Exception(""));

        // Also guards the next line: a failed QCOMPARE leaves the function, so first() is not
        // called on an empty list.
        QCOMPARE(answerer.boxes.size(), 1);
        const TShownBox& box = answerer.boxes.first();
        QCOMPARE(box.text, shown);
        QCOMPARE(box.title, QString("Spojomer"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QVERIFY(!box.hasParent);
    }

    void infoBoxClosesEveryWay_data()
    {
        // The answer travels as an int and is cast back to TAnswer in the test, so the enum needs
        // no meta-type declaration.
        QTest::addColumn<int>("answer");
        QTest::newRow("OK button") << int(TBoxAnswerer::ClickOk);
        QTest::newRow("Enter") << int(TBoxAnswerer::PressEnter);
        QTest::newRow("Escape") << int(TBoxAnswerer::PressEscape);
        QTest::newRow("close button") << int(TBoxAnswerer::CloseBox);
    }

    void infoBoxClosesEveryWay()
    {
        QFETCH(int, answer);
        TBoxAnswerer answerer{TBoxAnswerer::TAnswer(answer)};
        // Ends in ">", which is not among the endings fullStopRule leaves alone, so a wrongly
        // added full stop would show. The tags and the entity would show any conversion of markup.
        const QString text = "Do políčoka pre frekvenciu musíte zadať kladné číslo! <b>&amp;</b>";
        ShowInfoMessage(text.toStdString());  // returns only once the box is closed

        QCOMPARE(answerer.boxes.size(), 1);
        const TShownBox& box = answerer.boxes.first();
        QCOMPARE(box.text, text);  // unchanged, no full stop, no markup
        QCOMPARE(box.title, QString("Spojomer"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QVERIFY(box.okIsDefaultAndEscape);
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QVERIFY(!box.hasParent);
    }

    void failureLeavingAHandlerReachesTheErrorBox_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("shown");
        QTest::newRow("arithmetic fault") << 0 << "Floating point division by zero.";
        QTest::newRow("domain failure") << 1 << "Vzdialenosť musí byť kladné reálne číslo!";
        QTest::newRow("standard library failure") << 2 << "odkiaľsi.";
    }

    void failureLeavingAHandlerReachesTheErrorBox()
    {
        QFETCH(int, which);
        QFETCH(QString, shown);
        // A value of 2 passes both conditions and reaches the runtime_error. RaiseDomainError has
        // to throw, or case 1 would end there too and show the wrong text.
        TFailingForm form([which] {
            if (which == 0)
                throw EZeroDivide();
            if (which == 1)
                RaiseDomainError("Vzdialenosť musí byť kladné reálne číslo!");
            throw std::runtime_error("odkiaľsi");
        });
        form.ShowWindow();
        // The focus and active-window checks further down mean something only if the window was
        // active to begin with.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* fail = form.Control<QPushButton>("Button1");
        auto* other = form.Control<QPushButton>("Button2");
        QSignalSpy otherClicks(other, &QPushButton::clicked);

        TBoxAnswerer answerer;
        // While the box is up, the window takes no input (sent the way the window system sends it).
        answerer.whileShown = [&](QMessageBox*) {
            // Sent to the window and not to the button, so that it passes Qt's check for a
            // blocking modal window; mapTo turns the button's centre into window coordinates.
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, other->mapTo(&form, other->rect().center()));
            QTest::keyClick(form.windowHandle(), Qt::Key_X);
        };
        // Puts the focus somewhere other than on the Fail button, so that the later focus check
        // proves the click moved it.
        form.Control<TEdit>("Edit1")->setFocus();
        // The handler runs inside this call, and the box is shown and answered before it returns,
        // so the results can be read right after it.
        QTest::mouseClick(fail, Qt::LeftButton);

        QCOMPARE(answerer.Texts(), QStringList{shown});
        QVERIFY(!form.reachedEnd);
        QCOMPARE(otherClicks.count(), 0);
        // Also shows that the X typed while the box was up did not reach the field.
        QCOMPARE(form.Control<TEdit>("Edit1")->text(), QString("changed before the failure"));
        // The program goes on: the window is usable again and the handler runs again.
        QTRY_VERIFY(form.isActiveWindow());
        QVERIFY(form.isVisible() && form.isEnabled());
        QCOMPARE(QApplication::focusWidget(), fail);  // the click gave it the focus; the box gave it back
        QTest::mouseClick(other, Qt::LeftButton);
        // Exactly 1: the click made while the box was up was dropped, not kept and delivered
        // later.
        QCOMPARE(otherClicks.count(), 1);
        QTest::mouseClick(fail, Qt::LeftButton);
        // The same answerer records both failures, one box for each click.
        QCOMPARE(answerer.boxes.size(), 2);
    }
};

// Creates the QApplication that initTestCase reaches through qApp.
QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
