// The main window: its layout, tab order, radio buttons, and solves through
// OK and Enter with the messages in the real boxes.

#include "BoxAnswerer.h"

#include "app/Application.h"
#include "app/BitBtn.h"
#include "app/Pictures.h"
#include "numbers/NumberText.h"
#include "Unit1/Form1.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// These repeat the solver's messages, which are local to its source file, so a change of wording
// there has to be made here too.
const QString FrequencyNotANumber = "Do políčoka pre frekvenciu musíte zadať kladné číslo!";
const QString TransmitPowerNotANumber = "Do políčoka pre Vysielací výkon musíte zadať číslo!";
const QString TransmitCableNotANumber = "Do políčoka pre tlmenie kábla vysielacej antény musíte zadať číslo!";
const QString DistanceNotANumber = "Do políčoka pre vzdialenosť VA a VP musíte zadať kladné číslo!";
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

}  // namespace

// Drives a real window with mouse and keyboard events and checks the texts that appear. Each test
// and each data row gets a new window, so every one starts with the initial texts and a link state
// of zeros.
class TestForm1 : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    // Finds a field by its object name, which also reaches those without a member in TForm1, such
    // as Edit5 or Edit10.
    TEdit* Edit(const char* name) const { return form->Control<TEdit>(name); }
    void SetText(const char* name, const QString& text) const { Edit(name)->setText(text); }
    // A real click rather than a call of the handler, so the connection is tested as well. Message
    // boxes open during the click, so a test that expects them creates its TBoxAnswerer first.
    void PressOk() const { QTest::mouseClick(form->BitBtn1, Qt::LeftButton); }

    QStringList Outputs() const
    {
        // The four fields a solve may seek and the three it derives, in ascending field number.
        // Index 5 is Edit10, which a test below relies on.
        return {Edit("Edit1")->text(), Edit("Edit4")->text(),  Edit("Edit5")->text(), Edit("Edit6")->text(),
                Edit("Edit8")->text(), Edit("Edit10")->text(), Edit("Edit11")->text()};
    }

private slots:
    void initTestCase()
    {
        PrepareApplication(*qApp);
        // The texts below are written with a decimal comma and a blank between groups.
        NumberSeparators() = TNumberSeparators{",", " "};
    }

    void init()
    {
        form = std::make_unique<TForm1>();
        form->ShowWindow();
        // The keyboard tests need an active window: without one QApplication::focusWidget() has
        // nothing to return.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void startsWithTheInitialTexts()
    {
        // Entry i belongs to field i + 1, so the fourth is Edit4, the distance, and the ninth is
        // Edit9, the frequency.
        const QStringList texts = {"5", "2", "17", "", "", "15", "2", "-57", "2400", "", ""};
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(Edit(qPrintable(QString("Edit%1").arg(i + 1)))->text(), texts[i]);
        QVERIFY(form->RadioButton2->isChecked());
        QCOMPARE(form->SelectedMode(), TSolveMode::smVzdialenost);
        QCOMPARE(Edit("Edit10")->FontColor(), Black);
        // Edit1 has tabOrder 0, which makes it the first to take the focus.
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        QCOMPARE(form->windowTitle(), QString("Spojomer"));
    }

    void tabGoesThroughTheFieldsThenTheSelectedModeOkAndB1max()
    {
        QStringList sequence;
        // The cycle has 13 stops: ten fields, the selected radio button, OK and Edit11. Fifteen
        // presses therefore go once around, back to Edit1, and two stops further, which shows that
        // the order repeats.
        for (int i = 0; i < 15; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            sequence << QApplication::focusWidget()->objectName();
        }
        // Of the four radio buttons only the checked one is a stop. Edit11 follows OK because its
        // tabOrder is 15.
        QCOMPARE(sequence, QStringList({"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "RadioButton2",
                                        "BitBtn1", "Edit11", "Edit1", "Edit2", "Edit3"}));
        // Read-only fields take the focus but no typing.
        Edit("Edit5")->setFocus();
        QTest::keyClicks(Edit("Edit5"), "12");
        QCOMPARE(Edit("Edit5")->text(), QString());
    }

    void layoutLaysTheControlsOntoThePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        // The numbers repeat the layout table on purpose, so that an accidental move of one of
        // these controls fails here.
        QTest::newRow("link diagram") << "Image1" << QRect(0, 0, 617, 305);
        QTest::newRow("signal bars") << "Image2" << QRect(400, 272, 33, 25);
        QTest::newRow("propagation loss on the cloud") << "Edit5" << QRect(286, 104, 40, 19);
        QTest::newRow("EIRP") << "Edit10" << QRect(53, 32, 47, 21);
        QTest::newRow("distance mode") << "RadioButton2" << QRect(224, 6, 137, 17);
        QTest::newRow("OK") << "BitBtn1" << QRect(264, 240, 73, 25);
    }

    void layoutLaysTheControlsOntoThePicture()
    {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        auto* control = form->findChild<QWidget*>(name);
        // Position and size are each scaled by the form itself, so the expectation holds at any
        // display scaling.
        QCOMPARE(control->geometry(),
                 QRect(form->Scaled(design.x()), form->Scaled(design.y()), form->Scaled(design.width()), form->Scaled(design.height())));
    }

    void controlsHaveTheirColoursAndFonts()
    {
        const QColor skyBlue(166, 202, 240);
        // Colours as painted, read at a corner of the control.
        const auto cornerColor = [](QWidget* control) {
            // A grabbed image can have more pixels than the widget has units on a scaled display,
            // so the corner is counted from the image's own size.
            const QImage image = control->grab().toImage();
            return image.pixelColor(image.width() - 2, image.height() - 2);
        };
        // The cloud's labels and field in the cloud's colour, the field without a border.
        QCOMPARE(cornerColor(form->Control<QLabel>("Label8")), skyBlue);
        QCOMPARE(cornerColor(Edit("Edit5")), skyBlue);
        QCOMPARE(Edit("Edit5")->Border(), ebNone);
        QCOMPARE(cornerColor(form->Control<QLabel>("Label28")), QColor(Qt::white));
        QVERIFY(!form->Control<QLabel>("Label28")->font().bold());
        QVERIFY(form->Control<QLabel>("Label25")->font().bold());
        const QImage edit1 = form->Edit1->grab().toImage();
        // Three pixels in from the corner lies inside the border and shows the field's cream
        // background; the last pixel, checked next, lies on the border.
        QCOMPARE(edit1.pixelColor(edit1.width() - 3, edit1.height() - 3), QColor(255, 251, 240));
        QCOMPARE(edit1.pixelColor(edit1.width() - 1, edit1.height() - 1), QColor(Qt::black));  // the flat border
        QCOMPARE(form->Edit1->Border(), ebFlat);
        QVERIFY(Edit("Edit10")->font().bold() && Edit("Edit11")->font().bold());
        QVERIFY(Edit("Edit10")->isReadOnly() && Edit("Edit11")->isReadOnly() && Edit("Edit5")->isReadOnly());
        QCOMPARE(form->RadioButton4->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(cornerColor(form->RadioButton4), QColor(Qt::white));
        QVERIFY(form->RadioButton4->font().bold());
        QCOMPARE(form->BitBtn1->Kind(), bkOK);
        QCOMPARE(form->DefaultButton(), form->BitBtn1);
        // The diagram lies under every other control.
        QCOMPARE(form->ClientArea()->children().first(), form->Control<TImage>("Image1"));
    }

    void fieldsHaveSlovakAccessibleNames_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("accessibleName");
        // The names are written out rather than taken from the quantity table, so a change in the
        // table shows up as a failure.
        QTest::newRow("Edit1") << "Edit1"
                               << "Zisk VA [dBi]";
        QTest::newRow("Edit2") << "Edit2"
                               << "Tlmenie kábla VA [dB]";
        QTest::newRow("Edit3") << "Edit3"
                               << "Vysielací výkon [dBm]";
        QTest::newRow("Edit4") << "Edit4"
                               << "Vzdialenosť VA - PA, L [m]";
        QTest::newRow("Edit5") << "Edit5"
                               << "Tlmenie šírením, TS [dB]";
        QTest::newRow("Edit6") << "Edit6"
                               << "Zisk PA [dBi]";
        QTest::newRow("Edit7") << "Edit7"
                               << "Tlmenie kábla PA [dB]";
        QTest::newRow("Edit8") << "Edit8"
                               << "Prijímaný výkon [dBm]";
        QTest::newRow("Edit9") << "Edit9"
                               << "Frekvencia [MHz]";
        QTest::newRow("Edit10") << "Edit10"
                                << "EIRP [dBm]";
        QTest::newRow("Edit11") << "Edit11"
                                << "Maximálny polomer 1. Fresnelovej zóny, b1max [m]";
    }

    void fieldsHaveSlovakAccessibleNames()
    {
        QFETCH(QString, field);
        QFETCH(QString, accessibleName);
        QCOMPARE(Edit(qPrintable(field))->accessibleName(), accessibleName);
    }

    void okSolvesTheDistanceThenTheGainTurnsTheEirpRed()
    {
        TBoxAnswerer answerer;
        PressOk();
        // From the initial texts the loss is 5 + 57 + 17 - 2 - 2 + 15 = 90 dB and the EIRP is 17 -
        // 2 + 5 = 20 dBm. At 2400 MHz a loss of 90 dB corresponds to 314.558 m.
        QCOMPARE(Edit("Edit4")->text(), QString("314,558"));
        QCOMPARE(Edit("Edit10")->text(), QString("20"));
        QCOMPARE(Edit("Edit5")->text(), QString("90"));
        // The radius is written with all its digits, so only the beginning is compared. Half the
        // square root of 0.125 times 314.558 is about 3.135.
        QVERIFY2(Edit("Edit11")->text().startsWith("3,13527"), qPrintable(Edit("Edit11")->text()));
        QCOMPARE(Edit("Edit10")->FontColor(), Black);

        // Clears only Edit1. Edit4 keeps 314,558, which now becomes an input of the next solve.
        QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
        QCOMPARE(Edit("Edit1")->text(), QString());
        PressOk();
        // The distance is read back rounded, so the gain looks unchanged but the EIRP exceeds 20.
        QCOMPARE(Edit("Edit1")->text(), QString("5,000"));
        // The distance was rounded up from about 314.5576, which adds roughly 0.00001 dB to the
        // loss and so to the gain. That is enough for the strict comparison with 20.
        QVERIFY2(Edit("Edit10")->text().startsWith("20,0000"), qPrintable(Edit("Edit10")->text()));
        QCOMPARE(Edit("Edit10")->FontColor(), Red);
        QCOMPARE(answerer.boxes.size(), 0);
    }

    void enterSolvesLikeOk_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        // Return and the keypad's Enter are different keys in Qt, so both have a row. Every row
        // keeps the distance mode selected at the start, hence the single expected result.
        QTest::newRow("Enter in the frequency field") << "Edit9" << int(Qt::Key_Return);
        QTest::newRow("keypad Enter in a read-only field") << "Edit11" << int(Qt::Key_Enter);
        QTest::newRow("Enter on the selected radio button") << "RadioButton2" << int(Qt::Key_Return);
        QTest::newRow("Enter on OK") << "BitBtn1" << int(Qt::Key_Return);
        QTest::newRow("Space on OK") << "BitBtn1" << int(Qt::Key_Space);
    }

    void enterSolvesLikeOk()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        auto* control = form->findChild<QWidget*>(focus);
        control->setFocus();
        // A real keypad key arrives with the keypad modifier, so the simulated one carries it too.
        QTest::keyClick(control, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(Edit("Edit4")->text(), QString("314,558"));
        QCOMPARE(Edit("Edit10")->text(), QString("20"));
    }

    void radioButtonClearsItsFieldOnlyWhenItBecomesSelected_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("mode");
        QTest::newRow("transmit gain") << "RadioButton1"
                                       << "Edit1" << int(TSolveMode::smZiskVA);
        QTest::newRow("receive gain") << "RadioButton3"
                                      << "Edit6" << int(TSolveMode::smZiskPA);
        QTest::newRow("received power") << "RadioButton4"
                                        << "Edit8" << int(TSolveMode::smPrijimanyVykon);
        QTest::newRow("distance, after another mode") << "RadioButton2"
                                                      << "Edit4" << int(TSolveMode::smVzdialenost);
    }

    void radioButtonClearsItsFieldOnlyWhenItBecomesSelected()
    {
        QFETCH(QString, radio);
        QFETCH(QString, field);
        QFETCH(int, mode);
        // RadioButton2 is already selected in a new window, so another mode has to be chosen
        // first. The text put into Edit4 then makes the clearing visible.
        if (radio == "RadioButton2") {
            QTest::mouseClick(form->RadioButton4, Qt::LeftButton);
            SetText("Edit4", "250");
        }
        const QStringList before = Outputs();
        auto* button = form->findChild<QRadioButton*>(radio);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(Edit(qPrintable(field))->text(), QString());
        QCOMPARE(int(form->SelectedMode()), mode);
        QCOMPARE(Edit("Edit10")->text(), before[5]);  // no solve ran

        // Chosen again while selected: nothing happens.
        SetText(qPrintable(field), "42");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(Edit(qPrintable(field))->text(), QString("42"));
        // The state starts at 0 and only a solve changes it; one that read Edit1 would have stored
        // a gain here.
        QCOMPARE(form->LinkState().GVA.Value(), 0.0L);
    }

    void arrowKeySelectsTheNextModeAndClearsItsField()
    {
        form->RadioButton2->setFocus();
        // Within the group an arrow key both moves the focus and selects, so the handler runs and
        // empties Edit6. Edit1 keeping its 5 shows that RadioButton1 was not selected on the way.
        QTest::keyClick(form->RadioButton2, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form->RadioButton3);
        QVERIFY(form->RadioButton3->isChecked());
        QCOMPARE(Edit("Edit6")->text(), QString());
        QCOMPARE(Edit("Edit1")->text(), QString("5"));
        QTest::keyClick(form->RadioButton3, Qt::Key_Up);
        QVERIFY(form->RadioButton2->isChecked());
        QCOMPARE(Edit("Edit4")->text(), QString());
    }

    void arrowKeysFromOkPassTheRadioButtonsBy()
    {
        auto* ok = form->findChild<QPushButton*>("BitBtn1");
        ok->setFocus();
        // Arrow keys pressed outside the group, or at its end, only move the focus along the tab
        // order: from OK (14) to Edit11 (15) or RadioButton4 (13), and from RadioButton1 (10) to
        // Edit10 (9).
        QTest::keyClick(ok, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), Edit("Edit11"));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), form->RadioButton4);
        QVERIFY(form->RadioButton2->isChecked());
        form->RadioButton1->setFocus();
        QTest::keyClick(form->RadioButton1, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), Edit("Edit10"));
        QVERIFY(form->RadioButton2->isChecked());
        // Had either button been selected in passing, its handler would have emptied its field.
        QCOMPARE(Edit("Edit1")->text(), QString("5"));
        QCOMPARE(Edit("Edit8")->text(), QString("-57"));
    }

    void f10TakesTheKeyboardToTheMenuBarAndTheCommandShows()
    {
        QMenuBar* bar = form->MainMenu1;
        // The bar's resting appearance, compared later to tell whether the highlight is shown or
        // gone.
        const QImage idle = bar->grab().toImage();
        QTest::keyClick(Edit("Edit1"), Qt::Key_F10);
        // The menu may open only after further events are processed, so the check is retried
        // instead of made once.
        QTRY_VERIFY(form->Exit1->isVisible());
        QCOMPARE(bar->activeAction(), form->Exit1->menuAction());
        // Its menu closed, the command stays highlighted while the keyboard is on the menu bar.
        QTest::keyClick(form->Exit1, Qt::Key_Escape);
        QTRY_VERIFY(!form->Exit1->isVisible());
        QCOMPARE(bar->activeAction(), form->Exit1->menuAction());
        QVERIFY(bar->grab().toImage() != idle);
        // The first Escape closed the menu; this second one releases the menu bar, and the picture
        // returns to the idle one.
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_VERIFY(bar->grab().toImage() == idle);
        QCOMPARE(Edit("Edit1")->text(), QString("5"));
    }

    void solvedGainFeedsTheNextModeAfterAnotherRadioButton()
    {
        TBoxAnswerer answerer;
        SetText("Edit4", "1000");
        QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
        PressOk();
        // At 1000 m the loss is 100.046 dB, so the gain is -57 - 17 + 2 + 100.046 - 15 + 2 =
        // 15.046 dBi. The EIRP becomes 30.046 dBm, well above the limit.
        QCOMPARE(Edit("Edit1")->text(), QString("15,046"));
        QCOMPARE(Edit("Edit10")->FontColor(), Red);
        QTest::mouseClick(form->RadioButton3, Qt::LeftButton);
        // Changing the mode empties only the new mode's field, so the solved gain stays as an
        // input.
        QCOMPARE(Edit("Edit1")->text(), QString("15,046"));
        QCOMPARE(Edit("Edit6")->text(), QString());
        PressOk();
        // Edit1's 15.046 and the stored receive gain give back the initial 15 within rounding.
        QCOMPARE(Edit("Edit6")->text(), QString("15,000"));
        QCOMPARE(answerer.boxes.size(), 0);
    }

    void conversionMessagesComeInStepOrder_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("solved");
        // Each bad text gives its own message and the solve continues. Both values are still 0 in
        // a new window, so the loss comes out as 75 dB instead of 90 and the outputs change.
        QTest::newRow("transmit power and cable loss")
            << "RadioButton2" << QStringList{"Edit3", "Edit2"} << QStringList{TransmitPowerNotANumber, TransmitCableNotANumber} << true;
        // Edit8 is empty too, but its message does not appear: the failed distance skips the rest
        // of the solve before the received power is read.
        QTest::newRow("distance in the transmit gain mode")
            << "RadioButton1" << QStringList{"Edit4", "Edit8"} << QStringList{DistanceNotANumber} << false;
    }

    void conversionMessagesComeInStepOrder()
    {
        QFETCH(QString, radio);
        QFETCH(QStringList, emptied);
        QFETCH(QStringList, messages);
        QFETCH(bool, solved);
        form->findChild<QRadioButton*>(radio)->click();
        for (const QString& name : emptied)
            SetText(qPrintable(name), "");
        // Taken after the mode change and the emptying, so any later difference comes from the
        // solve alone.
        const QStringList before = Outputs();

        TBoxAnswerer answerer;
        PressOk();
        QCOMPARE(answerer.Texts(), messages);
        for (const TShownBox& box : answerer.boxes) {
            QCOMPARE(box.title, QString("Spojomer"));
            QCOMPARE(box.icon, QMessageBox::NoIcon);
        }
        QCOMPARE(Outputs() != before, solved);
    }

    void failuresReachTheErrorBox_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("icons");
        const QStringList distanceField = {"Edit4", "1000"};
        // Zero is a valid number, so no conversion message appears; it fails the check that the
        // frequency is greater than 0.
        QTest::newRow("zero frequency") << "RadioButton2" << QStringList{"Edit9", "0"}
                                        << QStringList{"Frekvencia musí byť kladné reálne číslo!"} << QStringList{"error"};
        // Needs a mode that reads the distance; in the distance mode Edit4 is only written.
        QTest::newRow("negative distance") << "RadioButton1" << QStringList{"Edit4", "-5"}
                                           << QStringList{"Vzdialenosť musí byť kladné reálne číslo!"} << QStringList{"error"};
        // The unreadable text is answered with a message and the solve goes on with the stored
        // frequency, still 0, so the wavelength divides by zero.
        QTest::newRow("no frequency at the first solve")
            << "RadioButton2" << QStringList{"Edit9", ""} << QStringList{FrequencyNotANumber, "Floating point division by zero."}
            << QStringList{"info", "error"};
        // A received power of 100000 dBm makes the loss -99967 dB, and ten to the power 4998.35 is
        // beyond the range of an extended number.
        QTest::newRow("power of ten overflows")
            << "RadioButton2" << QStringList{"Edit8", "100000"} << QStringList{"Floating point overflow."} << QStringList{"error"};
    }

    void failuresReachTheErrorBox()
    {
        QFETCH(QString, radio);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, icons);
        form->findChild<QRadioButton*>(radio)->click();
        SetText(qPrintable(texts[0]), texts[1]);
        const QStringList before = Outputs();

        TBoxAnswerer answerer;
        PressOk();
        QCOMPARE(answerer.Texts(), boxes);
        for (int i = 0; i < boxes.size(); ++i) {
            QCOMPARE(answerer.boxes[i].icon, icons[i] == "error" ? QMessageBox::Critical : QMessageBox::NoIcon);
            QCOMPARE(answerer.boxes[i].title, QString("Spojomer"));
        }
        // Nothing written, the colour kept, and the window takes input again.
        QCOMPARE(Outputs(), before);
        QCOMPARE(Edit("Edit10")->FontColor(), Black);
        QTRY_VERIFY(form->isActiveWindow());
        // Puts a usable number back into the same field. The next solve must then succeed without
        // another box, which shows that the failure left the window working.
        SetText(qPrintable(texts[0]), texts[0] == "Edit4" ? "1000" : texts[0] == "Edit9" ? "2400" : "-57");
        PressOk();
        QCOMPARE(answerer.boxes.size(), boxes.size());
        QVERIFY(Outputs() != before);
    }

    void invalidOperationFromARefusedFrequencyUsedAgain()
    {
        TBoxAnswerer answerer;
        // The refused -5 MHz stays in the link state. The emptied field then gives only a message,
        // so the second solve uses the negative frequency again.
        SetText("Edit9", "-5");
        PressOk();
        SetText("Edit9", "");
        QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
        // A valid distance takes the solve past its checks to the propagation loss, where the
        // negative wavelength makes the logarithm an invalid operation.
        SetText("Edit4", "100");
        PressOk();
        QCOMPARE(answerer.Texts(),
                 QStringList({"Frekvencia musí byť kladné reálne číslo!", FrequencyNotANumber, "Invalid floating point operation."}));
        // The failure came before any output was written, so the field stays as the mode change
        // left it.
        QCOMPARE(Edit("Edit1")->text(), QString());
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
