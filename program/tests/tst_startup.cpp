// Start-up and the window set: the five windows, the menu commands that show
// them, and the end of the program when the main window closes.

#include "app/Application.h"
#include "app/Form.h"
#include "app/Pictures.h"
#include "program/Startup.h"

#include "Unit1/Form1.h"
#include "Unit2/Pomoc.h"
#include "Unit3/Info.h"
#include "Unit4/Form4.h"
#include "Unit5/Form5.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Records the order in which the windows were created: each widget posts
// itself a polish request when it is constructed, and posted events keep their order.
class TCreationOrder : public QObject {
public:
    // Object names in the order first seen, without repeats.
    QStringList forms;

protected:
    // Installed on the application object, so it sees the events of all widgets. The name is read
    // when the posted event is delivered, not when it is posted, so a name set later in
    // construction is already there.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast leaves out the controls inside the windows, and the contains() test keeps a
        // repeated request from adding a name twice.
        if (event->type() == QEvent::PolishRequest && dynamic_cast<TForm*>(watched) && !forms.contains(watched->objectName()))
            forms << watched->objectName();
        // False passes the event on; true would keep the widgets from being polished.
        return false;
    }
};

// Looks the command up by object name, not by caption, and needs Form1 to exist.
QAction* MenuCommand(const char* name)
{
    return Form1->findChild<QAction*>(name);
}

}  // namespace

// The order of the slots matters: the checks on untouched hidden windows come first, those that
// end the event loop last.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication(*qApp);
        TCreationOrder order;
        // Must be in place before the windows are created, and the events must be processed before
        // it is removed, because the hidden windows' requests may still be waiting in the queue.
        qApp->installEventFilter(&order);
        CreateApplicationWindows();
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&order);
        QCOMPARE(order.forms, QStringList({"Form1", "Pomoc", "Info", "Form4", "Form5"}));
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void cleanupTestCase() { DestroyApplicationWindows(); }

    void onlyTheMainWindowIsVisibleAtStart()
    {
        QCOMPARE(QApplication::applicationName(), QString("Spojomer"));
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(Form1->isVisible());
        QVERIFY(Form1->IsMainWindow());
        for (TForm* form :
             {static_cast<TForm*>(Pomoc), static_cast<TForm*>(Info), static_cast<TForm*>(Form4), static_cast<TForm*>(Form5)}) {
            // These checks hold only until a window has been shown once, so this test has to stay
            // ahead of those that open windows.
            QVERIFY2(form->isHidden(), qPrintable(form->objectName()));
            QVERIFY(!form->IsMainWindow());
            // A hidden window builds its controls only when first shown.
            QVERIFY2(form->ClientArea()->findChildren<QWidget*>().isEmpty(), qPrintable(form->objectName()));
        }
    }

    void windowsHaveTheirCaptionsAndSizes_data()
    {
        // The size is that of the client area in design pixels, without frame or menu bar, and is
        // scaled before the comparison.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("main window") << "Form1"
                                     << "Spojomer" << QSize(618, 305) << false;
        QTest::newRow("help") << "Pomoc"
                              << "Pomoc" << QSize(470, 440) << false;
        QTest::newRow("about") << "Info"
                               << "O programe" << QSize(273, 191) << true;
        QTest::newRow("unit conversion") << "Form4"
                                         << "Prevod jednotiek" << QSize(594, 298) << false;
        QTest::newRow("Fresnel zone") << "Form5"
                                      << "Výpočet Fresnelovej zóny" << QSize(466, 441) << false;
    }

    void windowsHaveTheirCaptionsAndSizes()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(bool, dialog);
        TForm* form = nullptr;
        // Goes through the application's real top-level widgets instead of the globals, so it also
        // proves that the object names are set. Without a match, form stays null and the check
        // after the loop fails.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == name)
                form = dynamic_cast<TForm*>(window);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->ClientArea()->size(), QSize(form->Scaled(client.width()), form->Scaled(client.height())));
        QCOMPARE(form->windowType() == Qt::Dialog, dialog);
        // Equal cache keys mean that both icons share the same data, so no pixels need comparing.
        // The dialog row expects the keys to differ, the others expect them to be equal.
        QCOMPARE(form->windowIcon().cacheKey() == WindowIcon().cacheKey(), !dialog);
    }

    void menuBarHoldsTheCommandsInOrder()
    {
        auto* bar = Form1->findChild<QMenuBar*>("MainMenu1");
        QVERIFY(bar);
        QCOMPARE(Form1->menuBar(), bar);
        QStringList captions;
        for (QAction* action : bar->actions())
            captions << action->text();
        // The blanks around the captions are part of the expected text.
        QCOMPARE(captions, QStringList({" Súbor ", " Prevod jednotiek ", " Výpočet FZ ", " Pomoc ", " O progame "}));
        auto* file = Form1->findChild<QMenu*>("Exit1");
        // Comparing the whole list also proves that the menu holds no other entry.
        QCOMPARE(file->actions(), QList<QAction*>({MenuCommand("Exit2")}));
        QCOMPARE(MenuCommand("Exit2")->text(), QString("Koniec !"));
        // The client area lies below the menu bar, at its full size.
        QCOMPARE(Form1->ClientArea()->y(), bar->height());
    }

    void menuCommandsShowRaiseAndNeverResetAWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");  // one the user types into, if any
        // The field is left empty for the help and about rows, which skips the typing and the
        // checks on it.
        QTest::newRow("unit conversion") << "Prevodjednotiek1"
                                         << "Form4"
                                         << "Edit1";
        QTest::newRow("Fresnel zone") << "VpoetFZ1"
                                      << "Form5"
                                      << "Edit1";
        QTest::newRow("help") << "Pomoc1"
                              << "Pomoc" << QString();
        QTest::newRow("about") << "Oprogame1"
                               << "Info" << QString();
    }

    void menuCommandsShowRaiseAndNeverResetAWindow()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, field);
        QAction* action = MenuCommand(qPrintable(command));
        TForm* form = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == window)
                form = dynamic_cast<TForm*>(top);
        // Each row opens a different window, and none of them may have been shown by an earlier
        // test; the centring checked next is that of a first showing.
        QVERIFY(form && form->isHidden());

        action->trigger();
        QVERIFY(QTest::qWaitForWindowActive(form));
        const QRect desktop = form->screen()->virtualGeometry();
        const QSize outer = form->frameGeometry().size();
        // The window is centred by its outer size, frame included, over the area of all screens
        // together. On a 1920 x 1080 desktop, a frame of 600 x 330 comes to (660, 375).
        QCOMPARE(form->frameGeometry().topLeft(), QPoint((desktop.width() - outer.width()) / 2, (desktop.height() - outer.height()) / 2));
        QVERIFY(!form->ClientArea()->findChildren<QWidget*>().isEmpty());
        auto* typedInto = field.isEmpty() ? nullptr : form->findChild<QLineEdit*>(field);
        if (typedInto)
            QTest::keyClicks(typedInto, QStringLiteral("12,5"));

        // Chosen again while open: only brought to the front, not moved.
        form->move(31, 47);
        QTRY_COMPARE(form->pos(), QPoint(31, 47));
        // Puts the window behind the main one, so that becoming active again can only be the
        // command's work.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        action->trigger();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(form->pos(), QPoint(31, 47));

        // Closed and chosen again: back at the moved place, still the same window.
        QVERIFY(form->close());
        QVERIFY(form->isHidden());
        QTRY_VERIFY(Form1->isActiveWindow());
        action->trigger();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(form->pos(), QPoint(31, 47));
        if (typedInto) {
            // Comparing pointers shows that the controls were kept; a rebuilt window would have a
            // new field even if its text looked the same.
            QCOMPARE(form->findChild<QLineEdit*>(field), typedInto);
            // Only the end is compared, because the typed text follows whatever the field already
            // held.
            QVERIFY(typedInto->text().endsWith(QStringLiteral("12,5")));
        }
        form->close();
    }

    void escapeClosesNoWindow()
    {
        Pomoc->ShowWindow();
        QVERIFY(QTest::qWaitForWindowActive(Pomoc));
        // The key goes to the focused control, where a user's key press would arrive, or to the
        // window itself if nothing has the focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Pomoc, Qt::Key_Escape);
        // The help window stays open behind the main window, so the two checks at the end cover
        // both after both key presses.
        Form1->ShowWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(Pomoc->isVisible());
        QVERIFY(Form1->isVisible());
        Pomoc->close();
    }

    // Last: each ends an event loop the way the program's ends.
    void closingTheMainWindowEndsTheProgramWithCodeZero_data()
    {
        QTest::addColumn<bool>("byMenu");
        // The second row can follow the first in the same process because closing only hides the
        // main window, and ShowWindow brings it back.
        QTest::newRow("title-bar close") << false;
        QTest::newRow("Koniec !") << true;
    }

    void closingTheMainWindowEndsTheProgramWithCodeZero()
    {
        QFETCH(bool, byMenu);
        Form1->ShowWindow();
        // Two more windows are left open, so the event loop has to end because the main window
        // closed and not because the last window did.
        Form4->ShowWindow();
        Info->ShowWindow();
        QVERIFY(QTest::qWaitForWindowActive(Info));
        QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);
        // Queued, so that it runs once exec() is processing events; called directly, it would
        // close the window before there was a loop to end. The void cast gives both branches of
        // the conditional the same type, since trigger() returns nothing and close() returns a
        // bool.
        QMetaObject::invokeMethod(
            Form1, [byMenu] { byMenu ? MenuCommand("Exit2")->trigger() : void(Form1->close()); }, Qt::QueuedConnection);
        QCOMPARE(QApplication::exec(), 0);
        // Exactly one signal: the loop was ended, and it was not ended twice.
        QCOMPARE(aboutToQuit.count(), 1);
        QVERIFY(Form1->isHidden());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
