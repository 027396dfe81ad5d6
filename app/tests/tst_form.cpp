// The window conventions every window gets from TForm: the layout table,
// tab order, keys, showing, centring and scaling. Closing a window and Enter
// in a field are checked on the real windows in program/tests/tst_secondarywindows.

#include "app/Application.h"
#include "app/Form.h"
#include "app/Guarded.h"
#include "app/Pictures.h"
#include "app/Scaling.h"

#include "numbers/NumberText.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Like the calculating windows: fields and buttons in a group box, a Close
// button, no default button.
// clang-format off
constexpr TControlRow CalculatorRows[] = {
    {.name = "Label1", .kind = ckLabel, .left = 8, .top = 4, .text = " A&B  dvojitá ", .color = clSkyBlue},
    {.name = "GroupBox1", .kind = ckGroupBox, .left = 8, .top = 24, .width = 200, .height = 80,
     .font = {"MS Sans Serif", 13, true}, .tabOrder = 1},
    {.name = "Label2", .kind = ckLabel, .parent = "GroupBox1", .left = 8, .top = 16, .text = "P = "},
    {.name = "Edit1", .kind = ckEdit, .parent = "GroupBox1", .left = 48, .top = 16, .width = 73, .height = 21,
     .font = fnWindow, .tabOrder = 1, .accessibleName = "Výkon [W]"},
    {.name = "Button1", .kind = ckButton, .parent = "GroupBox1", .left = 128, .top = 16, .width = 65, .height = 17,
     .text = "Preveď", .font = fnWindow, .tabOrder = 0},
    {.name = "Button2", .kind = ckButton, .parent = "GroupBox1", .left = 128, .top = 48, .width = 65, .height = 17,
     .text = "Preveď", .font = fnWindow, .tabOrder = 2},
    {.name = "Edit2", .kind = ckEdit, .left = 220, .top = 30, .width = 65, .height = 21, .text = "2400",
     .color = clCream, .border = ebFlat, .readOnly = true, .tabOrder = 0},
    {.name = "Image1", .kind = ckImage, .left = 220, .top = 60, .width = 33, .height = 33, .picture = ":/program_icon.picture"},
    {.name = "BitBtn1", .kind = ckBitBtn, .left = 120, .top = 112, .width = 81, .height = 25, .bitBtnKind = bkClose, .tabOrder = 2},
};

// Like the main window: fields, a radio group and a default OK button.
constexpr TControlRow DefaultButtonRows[] = {
    {.name = "Edit1", .kind = ckEdit, .left = 8, .top = 8, .width = 49, .height = 19, .text = "5", .tabOrder = 0},
    {.name = "RadioButton1", .kind = ckRadioButton, .left = 8, .top = 40, .width = 80, .height = 17, .text = "Prvý", .tabOrder = 1},
    {.name = "RadioButton2", .kind = ckRadioButton, .left = 8, .top = 60, .width = 80, .height = 17, .text = "Druhý",
     .checked = true, .tabOrder = 2},
    {.name = "RadioButton3", .kind = ckRadioButton, .left = 8, .top = 80, .width = 80, .height = 17, .text = "Tretí", .tabOrder = 3},
    {.name = "BitBtn1", .kind = ckBitBtn, .left = 100, .top = 40, .width = 73, .height = 25, .bitBtnKind = bkOK, .tabOrder = 4},
    {.name = "Edit2", .kind = ckEdit, .left = 100, .top = 80, .width = 49, .height = 19, .tabOrder = 5},
};
// clang-format on

class TCalculatorForm : public TForm {
public:
    // The sizes are design pixels, as in the table; the tests expect the client area at 300 by 145
    // times the layout scale.
    TCalculatorForm() : TForm({.name = "CalculatorForm", .caption = "Výpočet Fresnelovej zóny", .clientWidth = 300, .clientHeight = 145})
    {
        // Building in the constructor lets a test look controls up by name on a form that has not
        // been shown.
        BuildControls(CalculatorRows);
    }
};

// The three radio buttons have the window itself as their parent, which is enough for Qt to make
// them exclude one another.
class TDefaultButtonForm : public TForm {
public:
    TDefaultButtonForm() : TForm({.name = "DefaultButtonForm", .caption = "Spojomer", .clientWidth = 200, .clientHeight = 110})
    {
        BuildControls(DefaultButtonRows);
    }
};

// Has no controls: it serves to compare a dialog's frame and size limits with those of a
// single-border window.
class TDialogForm : public TForm {
public:
    TDialogForm()
        : TForm({.name = "DialogForm",
                 .caption = "O programe",
                 .clientWidth = 273,
                 .clientHeight = 191,
                 .borderStyle = bsDialog,
                 .windowIcon = false})
    {}
};

// Presses the key a number of times and notes the name of the widget that has the focus after each
// press, so the starting widget is not in the list. The keys go to the application's focus widget
// and not to the form passed in, so the form under test must be the active window and something in
// it must have the focus.
QStringList FocusSequence(TForm& form, int steps, Qt::Key key = Qt::Key_Tab)
{
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        names << QApplication::focusWidget()->objectName();
    }
    Q_UNUSED(form);
    return names;
}

// Waits for activation because a window's widgets get the keyboard focus only while the window is
// active. If activation fails there is only a warning and the test goes on, so a focus check that
// fails later may have its cause here.
template <class Form>
std::unique_ptr<Form> Shown()
{
    auto form = std::make_unique<Form>();
    form->ShowWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("window not activated");
    return form;
}

}  // namespace

// Each test builds its own forms and drops them at its end, so no window state passes from one
// test to the next. What they do share is the application object and the number separators.
class TestForm : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this slot once, ahead of the tests, so the application is prepared before the
    // first form exists.
    void initTestCase() { PrepareApplication(*qApp); }

    // Compares the built controls with the numbers in CalculatorRows after scaling. The positions
    // count from the parent: Edit1 is expected at 48, 16 inside GroupBox1 at scale 1, and at 55,
    // 18 with a scale of 15/13 (55.38 and 18.46 rounded).
    void tableBuildsScaledNamedControls()
    {
        TCalculatorForm form;
        const double scale = form.LayoutScale();
        QCOMPARE(form.objectName(), QString("CalculatorForm"));
        QCOMPARE(form.ClientArea()->size(), QSize(form.Scaled(300), form.Scaled(145)));

        auto* edit = form.Control<TEdit>("Edit1");
        QCOMPARE(edit->parentWidget(), form.Control<QGroupBox>("GroupBox1"));
        QCOMPARE(edit->geometry(), QRect(form.Scaled(48), form.Scaled(16), form.Scaled(73), form.Scaled(21)));
        QCOMPARE(edit->accessibleName(), QString("Výkon [W]"));

        // The group box's font reaches the children without a font of their own only.
        auto* groupLabel = form.Control<QLabel>("Label2");
        QCOMPARE(groupLabel->font().pixelSize(), Scaled(13, scale));
        QVERIFY(groupLabel->font().bold());
        // The row of Edit1 names fnWindow, which keeps the bold 13 of the group box off it.
        QCOMPARE(edit->font().pixelSize(), Scaled(11, scale));
        QVERIFY(!edit->font().bold());

        // A label without a colour of its own leaves the group box's shade showing.
        form.ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage group = form.Control<QGroupBox>("GroupBox1")->grab().toImage();
        // The label's geometry counts from the group box, as do the pixels of the grabbed image,
        // so no mapping is needed.
        const QRect inGroup = groupLabel->geometry();
        // The text "P = " ends in a blank, so the last but one column of the label holds no part
        // of a letter. That pixel can equal the one three columns beyond the label's edge only if
        // the label has painted no background of its own.
        QCOMPARE(group.pixelColor(inGroup.right() - 1, inGroup.bottom()), group.pixelColor(inGroup.right() + 3, inGroup.bottom()));

        // A label is sized to its text, blanks included, shows "&" as it is and paints its own colour.
        auto* label = form.Control<QLabel>("Label1");
        QCOMPARE(label->text(), QString(" A&B  dvojitá "));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->height(), TextHeight(label->font()));
        QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(" A&B  dvojitá "));
        // The one pixel of slack leaves room for a fractional text width rounded up.
        QVERIFY(label->width() <= QFontMetrics(label->font()).horizontalAdvance(" A&B  dvojitá ") + 1);
        // A plain widget fills its background with the Window colour only when this is on, so the
        // colour checked next would not show without it.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(166, 202, 240));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);

        auto* flat = form.Control<TEdit>("Edit2");
        QCOMPARE(flat->Border(), ebFlat);
        QVERIFY(flat->isReadOnly());
        QCOMPARE(flat->text(), QString("2400"));
        QCOMPARE(flat->palette().color(QPalette::Base), QColor(255, 251, 240));
        flat->SetFontColor(Qt::red);
        QCOMPARE(flat->FontColor(), QColor(Qt::red));

        auto* image = form.Control<TImage>("Image1");
        // The picture is expected at 32 design pixels although its row makes the control 33: it is
        // scaled by the layout scale and not stretched to fill the control.
        QCOMPARE(image->PictureSize(), QSize(form.Scaled(32), form.Scaled(32)));
        QCOMPARE(image->size(), QSize(form.Scaled(33), form.Scaled(33)));

        auto* close = form.Control<TBitBtn>("BitBtn1");
        // The row gives no text, only the kind bkClose; caption and icon both come from that.
        QCOMPARE(close->text(), QString("&Close"));
        QVERIFY(!close->icon().isNull());
        // A button of kind bkClose does not become the default button, unlike one of kind bkOK.
        QCOMPARE(form.DefaultButton(), nullptr);
    }

    // QLineEdit by itself leaves the caret at the end after setText, so the 0 expected here is the
    // form's edit field at work. The written text has 19 characters: End puts the caret at 19 and
    // the typed digit moves it to 20, which shows that typing does not send it back to the start.
    void writtenTextShowsFromItsStartTypedTextKeepsTheCaret()
    {
        auto form = Shown<TCalculatorForm>();
        auto* edit = form->Control<TEdit>("Edit1");
        edit->setFocus();
        QTest::keyClicks(edit, "123456789012345678901234567890");
        QCOMPARE(edit->cursorPosition(), 30);
        edit->setText("20,0000117174998421");
        QCOMPARE(edit->cursorPosition(), 0);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, "5");
        QCOMPARE(edit->cursorPosition(), 20);
    }

    // The row gives only the kind bkOK; the caption and the role of default button are expected to
    // follow from it, with Qt's own autoDefault left off.
    void stockOkButtonIsTheDefaultButton()
    {
        TDefaultButtonForm form;
        auto* ok = form.Control<TBitBtn>("BitBtn1");
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(ok->Kind(), bkOK);
        QCOMPARE(form.DefaultButton(), ok);
        QVERIFY(!ok->autoDefault());
    }

    void standInFaceKeepsTheLayoutInProportion()
    {
        // The stand-in for the design face measures like it, so nothing is rescaled.
        const QFont font = WindowFont();
        QCOMPARE(QFontInfo(font).family(), QString("Liberation Sans"));
        QCOMPARE(TextHeight(font), DesignTextHeight);
        QCOMPARE(LayoutScale(font), 1.0);
        QCOMPARE(QFontInfo(ControlFont({"Arial", 13, true}, 1.0)).family(), QString("Liberation Sans"));
        QCOMPARE(QFontInfo(ControlFont({"Verdana", 23, true, true}, 1.0)).family(), QString("DejaVu Sans"));
    }

    // QtTest calls this first and then runs the function of the same name without the suffix once
    // for each row. The column names and types must match those in the QFETCH lines.
    void scaledLengthsRoundToNearest_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("scaled");
        QTest::newRow("unchanged at 13 px") << 617 << 1.0 << 617;
        QTest::newRow("larger text rounds down") << 19 << 15.0 / 13 << 22;  // 21.92
        QTest::newRow("larger text rounds up") << 25 << 15.0 / 13 << 29;    // 28.85
        QTest::newRow("smaller text") << 618 << 12.0 / 13 << 570;           // 570.46
    }

    // The rows tell rounding to nearest from its neighbours: cutting off would turn 25 at 15/13
    // into 28 instead of 29, and rounding up would turn 618 at 12/13 into 571 instead of 570.
    void scaledLengthsRoundToNearest()
    {
        QFETCH(int, design);
        QFETCH(double, scale);
        QFETCH(int, scaled);
        QCOMPARE(Scaled(design, scale), scaled);
    }

    void windowFrameFollowsTheBorderStyle()
    {
        TCalculatorForm single;
        TDialogForm dialog;
        single.ShowWindow();
        dialog.ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(single.windowTitle(), QString("Výpočet Fresnelovej zóny"));
        QCOMPARE(dialog.windowTitle(), QString("O programe"));
        // The casts give the list one element type; it could not be deduced from pointers to two
        // different classes.
        for (TForm* form : {static_cast<TForm*>(&single), static_cast<TForm*>(&dialog)})
            QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
        // A dialog's frame cannot be dragged to another size. A single-border window
        // has its design size as its least and no greatest, so that window managers
        // offer to maximise it; its border still cannot be dragged (the Motif hints
        // the window manager reads, tested on the desktops).
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(single.minimumSize(), single.size());
        QCOMPARE(single.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QVERIFY(single.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(single.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog.windowType(), Qt::Dialog);
        // Equal cache keys mean that both icons share the same data, a stricter check than two
        // icons that look alike.
        QCOMPARE(single.windowIcon().cacheKey(), WindowIcon().cacheKey());
    }

    // The place is worked out from the outer size, frame included, over the whole virtual desktop.
    // On a desktop of 1920 by 1080 a window of 300 by 170 outside would start at (1920 - 300) / 2
    // = 810 and (1080 - 170) / 2 = 455.
    void firstShowingCentresLaterShowingsKeepThePlace()
    {
        auto form = Shown<TCalculatorForm>();
        const QRect desktop = form->screen()->virtualGeometry();
        const QSize outer = form->frameGeometry().size();
        QCOMPARE(form->frameGeometry().topLeft(), QPoint((desktop.width() - outer.width()) / 2, (desktop.height() - outer.height()) / 2));

        form->move(17, 23);
        // A window manager may carry out the move a little later, so the position is polled and
        // not read once.
        QTRY_COMPARE(form->pos(), QPoint(17, 23));
        form->close();
        QVERIFY(!form->isVisible());
        form->ShowWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(form->pos(), QPoint(17, 23));

        // Showing a visible window again only brings it to the front.
        TDefaultButtonForm other;
        other.ShowWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form->ShowWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(form->pos(), QPoint(17, 23));
    }

    // Centring alone would give a negative start, for example (1920 - 5000) / 2 = -1540, and put
    // the title bar out of reach; the corner is the limit. The test needs a desktop smaller than
    // this window in both directions.
    void windowLargerThanTheDesktopStartsAtTheCorner()
    {
        TForm huge({.name = "Huge", .caption = "Veľké", .clientWidth = 5000, .clientHeight = 4000});
        huge.ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&huge));
        QCOMPARE(huge.frameGeometry().topLeft(), QPoint(0, 0));
    }

    // Edit2 has tab order 0 among the window's own controls, so it comes first although the group
    // box and its fields stand earlier in the table.
    void firstActivationFocusesTheFirstTabStop()
    {
        auto form = Shown<TCalculatorForm>();
        QCOMPARE(QApplication::focusWidget(), form->Control<TEdit>("Edit2"));
    }

    // Tab order numbers count within one parent. Edit2 (0) has the focus at the start, then comes
    // the group box (1) with its Button1 (0), Edit1 (1) and Button2 (2), then BitBtn1 (2), and
    // then Edit2 again.
    void tabOrderFollowsTheTable()
    {
        auto form = Shown<TCalculatorForm>();
        // Group box tab stops at the group box's place, wrapping around at the end.
        QCOMPARE(FocusSequence(*form, 5), QStringList({"Button1", "Edit1", "Button2", "BitBtn1", "Edit2"}));
        // The five steps above ended on Edit2, so going back starts from there.
        QCOMPARE(FocusSequence(*form, 2, Qt::Key_Backtab), QStringList({"BitBtn1", "Button2"}));
    }

    // The walk starts at Edit1. RadioButton2 is the one checked in the table, so Tab stops there
    // and passes over the other two.
    void onlyTheSelectedRadioButtonIsATabStop()
    {
        auto form = Shown<TDefaultButtonForm>();
        QCOMPARE(FocusSequence(*form, 4), QStringList({"RadioButton2", "BitBtn1", "Edit2", "Edit1"}));
        form->Control<QRadioButton>("RadioButton3")->click();
        // click() has selected RadioButton3 without moving the focus, so Tab still sets out from
        // Edit1.
        QCOMPARE(FocusSequence(*form, 2), QStringList({"RadioButton3", "BitBtn1"}));
    }

    // Down and Right go forward in tab order, Up and Left go back. From Button2, the last in the
    // group box, Right wraps to Button1 and does not go on to BitBtn1.
    void arrowKeysMoveAmongControlsOfOneParent()
    {
        auto form = Shown<TCalculatorForm>();
        // Within the group box, in tab order, edit fields included, wrapping
        // around; the Close button has another parent.
        form->Control<QPushButton>("Button1")->setFocus();
        QCOMPARE(FocusSequence(*form, 1, Qt::Key_Down), QStringList({"Edit1"}));
        form->Control<QPushButton>("Button2")->setFocus();
        QCOMPARE(FocusSequence(*form, 2, Qt::Key_Right), QStringList({"Button1", "Edit1"}));
        form->Control<QPushButton>("Button1")->setFocus();
        QCOMPARE(FocusSequence(*form, 2, Qt::Key_Left), QStringList({"Button2", "Edit1"}));
        form->Control<QPushButton>("Button1")->setFocus();
        QCOMPARE(FocusSequence(*form, 1, Qt::Key_Up), QStringList({"Button2"}));
    }

    // The selection follows the focus only when an arrow key goes from one radio button to
    // another. Reaching a radio button from some other control, or leaving one for such a control,
    // moves the focus alone.
    void arrowKeySelectsARadioButtonOnlyFromItsGroup()
    {
        auto form = Shown<TDefaultButtonForm>();
        auto* first = form->Control<QRadioButton>("RadioButton1");
        auto* second = form->Control<QRadioButton>("RadioButton2");
        auto* third = form->Control<QRadioButton>("RadioButton3");
        // Set up before the key press, so that a count of 1 shows the button was selected once and
        // not toggled back and forth.
        QSignalSpy thirdToggled(third, &QRadioButton::toggled);
        second->setFocus();
        QCOMPARE(FocusSequence(*form, 1, Qt::Key_Down), QStringList({"RadioButton3"}));
        QVERIFY(third->isChecked());
        QVERIFY(!second->isChecked());
        QCOMPARE(thirdToggled.count(), 1);
        QCOMPARE(FocusSequence(*form, 2, Qt::Key_Right), QStringList({"BitBtn1", "Edit2"}));

        // From the OK button onto a radio button: the focus moves, the selection stays.
        first->click();
        form->Control<TBitBtn>("BitBtn1")->setFocus();
        QCOMPARE(FocusSequence(*form, 1, Qt::Key_Up), QStringList({"RadioButton3"}));
        QVERIFY(first->isChecked());
        QVERIFY(!third->isChecked());
        first->setFocus();
        // Edit1 comes just before RadioButton1 in tab order, so Left leaves the radio buttons
        // instead of wrapping round to RadioButton3.
        QCOMPARE(FocusSequence(*form, 1, Qt::Key_Left), QStringList({"Edit1"}));
        QVERIFY(first->isChecked());
    }

    // The click counts add up from step to step. keyClick delivers the key straight to the widget
    // named, whether or not it has the focus.
    void enterPressesTheFocusedOrTheDefaultButton()
    {
        auto form = Shown<TDefaultButtonForm>();
        auto* ok = form->Control<TBitBtn>("BitBtn1");
        QSignalSpy okClicks(ok, &QPushButton::clicked);

        QTest::keyClick(form->Control<TEdit>("Edit1"), Qt::Key_Return);
        QCOMPARE(okClicks.count(), 1);
        QTest::keyClick(form->Control<QRadioButton>("RadioButton2"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(okClicks.count(), 2);
        QVERIFY(form->Control<QRadioButton>("RadioButton2")->isChecked());
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        // OK is now both the focused and the default button, and a single Enter must still press
        // it only once: 3, not 4.
        QCOMPARE(okClicks.count(), 3);
        QTest::keyClick(ok, Qt::Key_Space);
        QCOMPARE(okClicks.count(), 4);
    }

    // isDefault() stands for the drawn frame, since QPushButton passes it on to the style. In the
    // first form Enter in a field would press OK; the second has no default button, so a button
    // there is framed only while it has the focus.
    void buttonThatEnterWouldPressIsFramed()
    {
        auto form = Shown<TDefaultButtonForm>();
        auto* ok = form->Control<TBitBtn>("BitBtn1");
        QVERIFY(ok->isDefault());  // focus in Edit1
        TCalculatorForm other;
        QPushButton* button = other.Control<QPushButton>("Button1");
        other.ShowWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        button->setFocus();
        QVERIFY(button->isDefault());
        other.Control<TEdit>("Edit1")->setFocus();
        QVERIFY(!button->isDefault());
    }

    // Escape goes to an edit field, a radio button and a Close button, and none may take it as a
    // request to close, not even the Close button while it has the focus.
    void escapeClosesNothing()
    {
        auto main = Shown<TDefaultButtonForm>();
        QTest::keyClick(main->Control<TEdit>("Edit1"), Qt::Key_Escape);
        QTest::keyClick(main->Control<QRadioButton>("RadioButton2"), Qt::Key_Escape);
        auto form = Shown<TCalculatorForm>();
        form->Control<TBitBtn>("BitBtn1")->setFocus();
        QTest::keyClick(form->Control<TBitBtn>("BitBtn1"), Qt::Key_Escape);
        QTest::keyClick(form->Control<TEdit>("Edit1"), Qt::Key_Escape);
        QVERIFY(main->isVisible());
        QVERIFY(form->isVisible());
    }

    void separatorsAreReadAgainWhenTheLocaleChanges()
    {
        const QByteArray saved = qgetenv("LC_ALL");
        qputenv("LC_ALL", "de_DE.UTF-8");
        // Values that no locale uses, so the marks compared at the end can only come from a new
        // reading.
        NumberSeparators() = TNumberSeparators{"x", "y"};
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        const TNumberSeparators now = NumberSeparators();
        // The environment is put back before the comparisons, because a failing QCOMPARE leaves
        // the function at once and later tests would run with the German locale. A null value
        // means the variable was not set at all, which differs from set but empty.
        if (saved.isNull())
            qunsetenv("LC_ALL");
        else
            qputenv("LC_ALL", saved);
        QCOMPARE(QString::fromStdString(now.DecimalMark), QString(","));
        QCOMPARE(QString::fromStdString(now.GroupMark), QString("."));
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The moc output is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestForm)
#include "tst_form.moc"
