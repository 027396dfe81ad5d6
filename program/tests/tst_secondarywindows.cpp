// The four windows the main window's menu shows, as start-up creates them:
// the stock Close button and the focus when they come up, the tab sequence,
// labels clear of the controls, every way of closing them and what survives
// it (the texts and the focused control), Enter in a field, and a second
// show that only raises.

#include "BoxAnswerer.h"
#include "TestSeparators.h"

#include "app/Application.h"
#include "app/BitBtn.h"
#include "app/Edit.h"
#include "app/Form.h"
#include "program/Startup.h"

#include "Unit1/Form1.h"
#include "Unit2/Pomoc.h"
#include "Unit3/Info.h"
#include "Unit4/Form4.h"
#include "Unit5/Form5.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The last return takes whatever the tests above it did not match, so rows may use only the four
// names, spelled exactly.
TForm* WindowNamed(const QString& name)
{
    if (name == "Pomoc")
        return Pomoc;
    if (name == "Info")
        return Info;
    if (name == "Form4")
        return Form4;
    return Form5;
}

// Pairs a window with the object name of its menu command; Form5 is the remaining case.
QAction* MenuCommandFor(const TForm* form)
{
    const char* command = form == Pomoc ? "Pomoc1" : form == Info ? "Oprogame1" : form == Form4 ? "Prevodjednotiek1" : "VpoetFZ1";
    return Form1->findChild<QAction*>(command);
}

// Shows a window the way the main window's menu does and waits until it is active.
bool ShowByMenu(TForm* form)
{
    // Triggering the action runs the same handler as choosing it from the menu. The wait gives
    // false when it times out, so callers wrap the result in QVERIFY.
    MenuCommandFor(form)->trigger();
    return QTest::qWaitForWindowActive(form);
}

// Takes a snapshot as "name=text" entries. The children keep their order while none are added or
// removed, so two snapshots of one window can be compared as lists. A window without edit fields
// gives an empty list.
QStringList Texts(const TForm* form)
{
    QStringList texts;
    for (const TEdit* edit : form->findChildren<TEdit*>())
        texts << edit->objectName() + u'=' + edit->text();
    return texts;
}

// Fills a calculating window's fields: typed inputs, results of its button,
// and one input typed again after the press.
void FillFields(TForm* form)
{
    // setText replaces the old contents, so a row starts from the same inputs whatever an earlier
    // row left in these fields.
    const auto set = [form](const char* field, const char* text) { form->Control<TEdit>(field)->setText(text); };
    // The help and about windows match neither branch and are left as they are.
    if (form == Form4) {
        set("Edit4", "10");
        set("Edit5", "12");
        // The click also moves the focus to the button, so callers set the focus they want after
        // this function and not before. The input changed after the press no longer belongs to the
        // shown results, so a recalculation on closing or showing would become visible.
        QTest::mouseClick(form->Control<QPushButton>("Button4"), Qt::LeftButton);
        QCOMPARE(form->Control<TEdit>("Edit10")->text(), QString("96,5473"));
        set("Edit6", "7");
    } else if (form == Form5) {
        set("Edit1", "1000");
        set("Edit2", "3000");
        set("Edit3", "5500");
        set("Edit4", "1");
        QTest::mouseClick(form->Control<QPushButton>("Button1"), Qt::LeftButton);
        // The value agrees with the usual zone radius, the root of n·λ·d1·d2/(d1+d2): for 5500 MHz
        // the wavelength is about 0.0545 m, times 1000·3000/4000 = 750 gives 40.91, whose root is
        // 6.396. The 3 set next leaves this result standing beside an input it was not computed
        // from.
        QCOMPARE(form->Control<TEdit>("Edit6")->text(), QString("6,3960"));
        set("Edit4", "3");
    }
}

// Shares the integer "key" column with the Qt::Key codes. Those are positive, so -1 and 0 cannot
// be mistaken for a key.
constexpr int MouseClick = -1;  // the Close button clicked
constexpr int TitleBar = 0;     // the title bar's close button (Alt+F4)

}  // namespace

class TestSecondaryWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication(*qApp);
        CreateApplicationWindows();
        UseSeparators(false);
        // The later checks on focus and on returning to the main window need the application to be
        // active first.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void cleanupTestCase() { DestroyApplicationWindows(); }

    // Runs after each data row, also when a check failed and returned early, so a window left open
    // cannot disturb the next row. Closing a window that is already hidden does no harm.
    void cleanup()
    {
        for (TForm* form : std::initializer_list<TForm*>{Pomoc, Info, Form4, Form5})
            form->close();
    }

    void closeButtonsAreStockAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<bool>("onlyTabStop");
        QTest::newRow("help") << "Pomoc" << QRect(192, 408, 81, 25) << true;
        QTest::newRow("about") << "Info" << QRect(88, 152, 81, 25) << true;
        QTest::newRow("unit conversion") << "Form4" << QRect(248, 264, 81, 25) << false;
        QTest::newRow("Fresnel zone") << "Form5" << QRect(192, 408, 81, 25) << false;
    }

    void closeButtonsAreStockAtTheirPlaces()
    {
        // The rectangle holds left, top, width and height in design pixels, relative to the
        // button's parent.
        QFETCH(QString, window);
        QFETCH(QRect, design);
        QFETCH(bool, onlyTabStop);
        TForm* form = WindowNamed(window);
        auto* button = form->Control<TBitBtn>("BitBtn1");
        QCOMPARE(button->Kind(), bkClose);
        QCOMPARE(button->text(), QString("&Close"));
        // The four numbers are scaled one by one, so any rounding is that of Scaled() on a single
        // value; scaling the right and bottom edges instead could differ by a pixel.
        QCOMPARE(button->geometry(),
                 QRect(form->Scaled(design.x()), form->Scaled(design.y()), form->Scaled(design.width()), form->Scaled(design.height())));
        // In the help and about windows the button must be the whole tab order; the other two also
        // have fields, so the list is not compared there.
        if (onlyTabStop)
            QCOMPARE(form->TabStops(), QList<QWidget*>({button}));
        QVERIFY(!form->DefaultButton());
    }

    void firstTabStopHasTheFocusOnEveryShowing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::newRow("help") << "Pomoc"
                              << "BitBtn1";
        QTest::newRow("about") << "Info"
                               << "BitBtn1";
        QTest::newRow("unit conversion") << "Form4"
                                         << "Edit1";
        // The focus starts in Edit2 here, not in Edit1.
        QTest::newRow("Fresnel zone: the second distance") << "Form5"
                                                           << "Edit2";
    }

    // Has to run before waysOfClosing, which moves the focus to other controls; a window keeps
    // that focus while hidden and would no longer come up on its first tab stop.
    void firstTabStopHasTheFocusOnEveryShowing()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        TForm* form = WindowNamed(window);
        QWidget* first = form->Control<QWidget>(qPrintable(focus));
        for (int showing = 0; showing < 2; ++showing) {
            QVERIFY(ShowByMenu(form));
            // Focus arrives through events after the window is activated, so the check is repeated
            // until it holds or times out.
            QTRY_COMPARE(QApplication::focusWidget(), first);
            if (auto* button = qobject_cast<QPushButton*>(first))
                QVERIFY(button->isDefault());  // drawn as the button Enter presses
            form->close();
            // Waits until the activation has gone back to the main window, so the second showing
            // starts from the same state as the first.
            QTRY_VERIFY(Form1->isActiveWindow());
        }
    }

    void waysOfClosing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        // Ten ways for each of the four windows, plus the six single rows further down, make 46
        // rows.
        for (const char* window : {"Pomoc", "Info", "Form4", "Form5"}) {
            const auto row = [window](const char* way, const char* focus, int key, Qt::KeyboardModifiers modifiers, bool closes) {
                // Key and modifiers are stored as plain int because a value's type must equal its
                // column's type at run time; an enum or flags value would be rejected.
                QTest::addRow("%s %s", window, way) << QString(window) << QString(focus) << key << int(modifiers) << closes;
            };
            row("Close button clicked", "BitBtn1", MouseClick, Qt::NoModifier, true);
            row("Enter", "BitBtn1", Qt::Key_Return, Qt::NoModifier, true);
            row("keypad Enter", "BitBtn1", Qt::Key_Enter, Qt::KeypadModifier, true);
            row("Space", "BitBtn1", Qt::Key_Space, Qt::NoModifier, true);
            row("C", "BitBtn1", Qt::Key_C, Qt::NoModifier, true);
            row("Shift+C", "BitBtn1", Qt::Key_C, Qt::ShiftModifier, true);
            row("Alt+C", "BitBtn1", Qt::Key_C, Qt::AltModifier, true);
            row("title bar, Alt+F4", "BitBtn1", TitleBar, Qt::NoModifier, true);
            row("Escape", "BitBtn1", Qt::Key_Escape, Qt::NoModifier, false);
            row("other letter", "BitBtn1", Qt::Key_X, Qt::NoModifier, false);
        }
        QTest::newRow("Form4 Alt+C in a field") << "Form4"
                                                << "Edit5" << int(Qt::Key_C) << int(Qt::AltModifier) << true;
        // A letter without Alt works as the access key when the focused control takes no text. The
        // next row is its counterpart: in a field the same key is input and the window stays open.
        QTest::newRow("Form4 C on another button") << "Form4"
                                                   << "Button1" << int(Qt::Key_C) << int(Qt::NoModifier) << true;
        QTest::newRow("Form4 C typed into a field") << "Form4"
                                                    << "Edit6" << int(Qt::Key_C) << int(Qt::NoModifier) << false;
        QTest::newRow("Form4 Escape in a field") << "Form4"
                                                 << "Edit1" << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
        QTest::newRow("Form5 Alt+C in a field") << "Form5"
                                                << "Edit2" << int(Qt::Key_C) << int(Qt::AltModifier) << true;
        QTest::newRow("Form5 other letter on another button") << "Form5"
                                                              << "Button1" << int(Qt::Key_X) << int(Qt::NoModifier) << false;
    }

    // A window that closes is only hidden: it comes back with the same texts
    // and the focus on the control that had it.
    void waysOfClosing()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        TForm* form = WindowNamed(window);
        QVERIFY(ShowByMenu(form));
        FillFields(form);
        // Set after FillFields, whose click on the calculating button takes the focus.
        QWidget* target = form->Control<QWidget>(qPrintable(focus));
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        // Taken just before the window is closed, so it includes the inputs that were changed
        // after the calculation.
        const QStringList before = Texts(form);

        if (key == TitleBar)
            QVERIFY(form->close());
        else if (key == MouseClick)
            QTest::mouseClick(target, Qt::LeftButton);
        else
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Hiding is polled because a button's press may finish after the key event has returned.
        if (closes) {
            QTRY_VERIFY(form->isHidden());
            // The Close button's access key takes the focus to the Close button.
            QWidget* focusedWhenHidden = form->focusWidget();
            // Two controls are allowed. Alt+C pressed in Edit5 may leave the focus on BitBtn1,
            // while a row that starts on BitBtn1 satisfies both halves.
            QVERIFY(focusedWhenHidden == target || focusedWhenHidden == form->Control<QWidget>("BitBtn1"));
            QTRY_VERIFY(Form1->isActiveWindow());
            QVERIFY(ShowByMenu(form));
            QVERIFY(form->isVisible());
            QCOMPARE(Texts(form), before);
            // Compared with the focus at the moment of hiding and not with the target, because the
            // access key may have moved it in between.
            QCOMPARE(QApplication::focusWidget(), focusedWhenHidden);
        } else {
            QCoreApplication::processEvents();  // anything the key queued runs first
            QVERIFY(form->isVisible());
            QVERIFY(form->isActiveWindow());
            // The cast fails for buttons, so among the rows that stay open this applies to the C
            // typed into Edit6. FillFields left "7" there, so a "c" in the text can only come from
            // the key.
            if (auto* edit = dynamic_cast<TEdit*>(target); edit && key == Qt::Key_C)
                QVERIFY2(edit->text().contains(u'c'), qPrintable(edit->text()));  // typed, not taken for the access key
        }
    }

    // The calculating windows have no default button: Enter in a field
    // presses nothing; on a focused button Enter and Space press it.
    void enterInAFieldPressesNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");  // whose fields are filled, so pressing it brings up no box
        QTest::newRow("unit conversion") << "Form4"
                                         << "Button4";
        QTest::newRow("Fresnel zone") << "Form5"
                                      << "Button1";
    }

    void enterInAFieldPressesNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        TForm* form = WindowNamed(window);
        QVERIFY(ShowByMenu(form));
        FillFields(form);
        // The snapshot follows the calculation, so a second calculation started by Enter would
        // replace the changed input's stale results and show up as a difference.
        const QStringList before = Texts(form);
        QList<std::shared_ptr<QSignalSpy>> clicks;
        // The spies are attached after FillFields, or its own click would be counted. They are
        // held by shared pointers because a QSignalSpy cannot be copied, which the list requires
        // of its elements.
        for (QPushButton* each : form->findChildren<QPushButton*>())
            clicks << std::make_shared<QSignalSpy>(each, &QPushButton::clicked);

        // Stays alive to the end of the test, so the final check on its texts covers both the keys
        // in the fields and the button presses.
        TBoxAnswerer boxes;
        for (TEdit* edit : form->findChildren<TEdit*>()) {
            edit->setFocus();
            // Return and keypad Enter are different key codes in Qt, so both are sent to every
            // field.
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        }
        for (const auto& spy : clicks)
            QCOMPARE(spy->count(), 0);
        QVERIFY(form->isVisible());
        QCOMPARE(Texts(form), before);

        // The counterpart to the zero counts above: the same signal does fire once a button has
        // the focus, so those zeros mean something.
        auto* focused = form->Control<QPushButton>(qPrintable(button));
        QSignalSpy pressed(focused, &QPushButton::clicked);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        QTest::keyClick(focused, Qt::Key_Space);
        // The spy is not cleared between the presses, so the count adds up: one from Return, one
        // more from Space.
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(boxes.Texts(), QStringList());
    }

    // Tab goes through every tab stop of the window in its order and comes
    // back round to the first.
    void tabGoesRoundTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("sequence");  // from the first tab stop
        QTest::newRow("help") << "Pomoc" << QStringList{"BitBtn1"};
        QTest::newRow("about") << "Info" << QStringList{"BitBtn1"};
        QTest::newRow("unit conversion: through the three groups")
            << "Form4" << QStringList{"Edit1", "Edit2", "Edit3",  "Button1", "Button2", "Button3", "Edit4", "Edit5", "Button4",
                                      "Edit8", "Edit9", "Edit10", "Edit11",  "Button5", "Button6", "Edit6", "Edit7", "BitBtn1"};
        QTest::newRow("Fresnel zone: from the second distance")
            << "Form5" << QStringList{"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Button1", "Edit1", "BitBtn1"};
    }

    void tabGoesRoundTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, sequence);
        TForm* form = WindowNamed(window);
        QVERIFY(ShowByMenu(form));
        form->findChild<QWidget*>(sequence.first())->setFocus();
        QStringList visited = {QApplication::focusWidget()->objectName()};
        for (qsizetype i = 0; i < sequence.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, sequence + QStringList{sequence.first()});
    }

    // No label lies under a field or a button or reaches out of its parent,
    // and a line drawn inside a group box shows the group box's own shade,
    // not a band of another colour.
    void labelsStandClearOfTheControls_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("lineInAGroup");  // a label drawing a line inside a group box, if there is one
        QTest::newRow("help") << "Pomoc" << QString();
        QTest::newRow("about") << "Info" << QString();
        QTest::newRow("unit conversion") << "Form4"
                                         << "Label15";
        QTest::newRow("Fresnel zone") << "Form5"
                                      << "Label8";
    }

    void labelsStandClearOfTheControls()
    {
        QFETCH(QString, window);
        QFETCH(QString, lineInAGroup);
        TForm* form = WindowNamed(window);
        QVERIFY(ShowByMenu(form));
        QWidget* client = form->ClientArea();
        const auto rectOf = [client](QWidget* w) { return QRect(w->mapTo(client, QPoint(0, 0)), w->size()); };
        QList<QWidget*> controls;
        for (TEdit* edit : form->findChildren<TEdit*>())
            controls << edit;
        for (QPushButton* button : form->findChildren<QPushButton*>())
            controls << button;
        const QList<QLabel*> labels = form->findChildren<QLabel*>();
        QVERIFY(!labels.isEmpty());
        for (QLabel* label : labels) {
            QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(label->objectName()));
            for (QWidget* control : controls)
                QVERIFY2(!rectOf(label).intersects(rectOf(control)), qPrintable(label->objectName() + " under " + control->objectName()));
        }
        if (lineInAGroup.isEmpty())
            return;
        auto* line = form->Control<QLabel>(qPrintable(lineInAGroup));
        QVERIFY(qobject_cast<QGroupBox*>(line->parentWidget()));
        const QImage picture = line->parentWidget()->grab().toImage();
        const QRect at = line->geometry();
        QCOMPARE(picture.pixelColor(at.center().x(), at.top() + 1), picture.pixelColor(at.left() - 4, at.top() + 1));
    }

    void secondShowOnlyRaises_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"Pomoc", "Info", "Form4", "Form5"})
            QTest::newRow(window) << QString(window);
    }

    // The place and the focused control stay as they were.
    void secondShowOnlyRaises()
    {
        QFETCH(QString, window);
        TForm* form = WindowNamed(window);
        QVERIFY(ShowByMenu(form));
        QWidget* focused = QApplication::focusWidget();
        // Without this, a focus widget outside the window would make the later comparison pass
        // without saying anything about this window.
        QVERIFY(form->isAncestorOf(focused));
        // An arbitrary place away from where a window would be centred, so a second show that
        // placed it again would be noticed. The position is polled because the window system may
        // apply the move later.
        form->move(37, 29);
        QTRY_COMPARE(form->pos(), QPoint(37, 29));
        // The window must lose the activation first; otherwise the wait in ShowByMenu would
        // succeed even if the command did nothing.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));

        QVERIFY(ShowByMenu(form));
        QCOMPARE(form->pos(), QPoint(37, 29));
        QCOMPARE(QApplication::focusWidget(), focused);
        // Repeats the show directly while the window is already in front. Running the pending
        // events first lets a queued move take effect before the position is compared.
        form->ShowWindow();
        QCoreApplication::processEvents();
        QCOMPARE(form->pos(), QPoint(37, 29));
        QVERIFY(form->isActiveWindow());
    }
};

QTEST_MAIN(TestSecondaryWindows)
#include "tst_secondarywindows.moc"
