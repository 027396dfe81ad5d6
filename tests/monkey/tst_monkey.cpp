// Random user input through the real windows: the program's own start-up
// creates the five windows and runs the event loop, and from inside it a
// seeded sequence of events types random texts into the fields, clicks
// buttons and radio buttons, presses Enter and Tab, runs the menu commands
// and shows and closes the secondary windows. Every box is answered the
// moment it appears. After every event the main window is still visible, no
// box has shown a conversion failure's own message, and a secondary window
// shown again holds the texts it had when it was closed.

#include "app/Form.h"
#include "program/Startup.h"

#include "Unit1/Form1.h"
#include "Unit2/Pomoc.h"
#include "Unit3/Info.h"
#include "Unit4/Form4.h"
#include "Unit5/Form5.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The run's own time limit: SPOJOMER_MONKEY_SECONDS, or else 50 ms an event
// and at least ten minutes.
qint64 RunLimitMs()
{
    const int events = EnvironmentNumber("SPOJOMER_MONKEY_EVENTS", 2000);
    return 1000LL * EnvironmentNumber("SPOJOMER_MONKEY_SECONDS", std::max(600, events / 20));
}

// Qt Test's watchdog ends a test function after five minutes unless
// QTEST_FUNCTION_TIMEOUT says otherwise, and reads that once, when the test
// starts. A long run stops itself at its own limit, so the watchdog is set to
// that limit and five minutes more for the event in progress and the summary.
void SetWatchdogFromTheRunLimit()
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(RunLimitMs() + 300000));
}

QStringList EditTexts(const TForm* form)
{
    QStringList texts;
    for (const QLineEdit* edit : form->findChildren<QLineEdit*>())
        texts << edit->objectName() + "=" + edit->text();
    return texts;
}

// Application-wide: answers every message box as it is shown (from the
// box's own event loop, as a user would), keeps what the boxes said, and
// compares the texts of a secondary window at each showing with those it
// had when it was hidden.
class TWindowWatch : public QObject {
public:
    TWindowWatch() { qApp->installEventFilter(this); }
    ~TWindowWatch() override { qApp->removeEventFilter(this); }

    int infoBoxes = 0;
    int errorBoxes = 0;
    int reshowsCompared = 0;
    QStringList problems;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                Answer(box);
            else if (auto* form = dynamic_cast<TForm*>(watched); form && !form->IsMainWindow())
                CompareWithHidden(form);
        } else if (event->type() == QEvent::Hide) {
            if (auto* form = dynamic_cast<TForm*>(watched); form && !form->IsMainWindow())
                textsAtHide_[form] = EditTexts(form);
        }
        return false;
    }

private:
    void Answer(QMessageBox* box)
    {
        if (box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        (box->icon() == QMessageBox::Critical ? errorBoxes : infoBoxes)++;
        if (box->windowTitle() != "Spojomer")
            problems << "a box titled " + box->windowTitle();
        if (box->text().isEmpty() || box->text().contains("is not a valid floating point value"))
            problems << "a box saying '" + box->text() + "'";
        QPointer<QMessageBox> guard(box);
        QMetaObject::invokeMethod(
            box,
            [guard] {
                if (guard && !guard->buttons().isEmpty())
                    guard->buttons().first()->click();
            },
            Qt::QueuedConnection);
    }

    void CompareWithHidden(TForm* form)
    {
        const auto hidden = textsAtHide_.find(form);
        if (hidden == textsAtHide_.end())
            return;
        ++reshowsCompared;
        const QStringList now = EditTexts(form);
        if (now != hidden->second)
            problems << form->objectName() + " shown again with " + now.join("|") + " instead of " + hidden->second.join("|");
    }

    std::map<TForm*, QStringList> textsAtHide_;
};

// The offscreen platform warns at every raise and resize of a window that it
// cannot pass on; thousands of those would bury the test's own output.
QtMessageHandler gTestHandler = nullptr;

void DropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith("This plugin does not support"))
        return;
    gTestHandler(type, context, message);
}

// The pieces random texts are typed from: digits, both separators, signs,
// exponent letters, blanks, Slovak letters and a few whole numbers.
const QStringList kPieces = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", ".",    "-",   "+",    "E", "e",      " ",
    "š", "č", "ť", "ž", "ý", "á", "í", "é", "ô", "ľ", "ň", "2400", "-57", "1000", "0", "1E4932", "1E-4940",
};

class TMonkey {
public:
    explicit TMonkey(unsigned seed) : random_(seed) {}

    // One random event; names it for the failure report.
    QString Step()
    {
        TForm* form = PickVisibleForm();
        switch (Below(9)) {
        case 0:
        case 1:
        case 2: return TypeIntoField(form);
        case 3:
        case 4: return ClickButton(form);
        case 5: return PressKey(form, Qt::Key_Return, "Enter");
        case 6: return PressKey(form, Qt::Key_Tab, "Tab");
        case 7: return RunMenuCommand();
        default: return CloseSecondaryWindow();
        }
    }

    std::map<QString, int> counts;

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    template <class T>
    T Pick(const QList<T>& list)
    {
        return list.at(Below(static_cast<int>(list.size())));
    }

    static QList<TForm*> Forms() { return {Form1, Pomoc, Info, Form4, Form5}; }

    TForm* PickVisibleForm()
    {
        QList<TForm*> visible;
        for (TForm* form : Forms())
            if (form->isVisible())
                visible << form;
        return Pick(visible);
    }

    template <class T>
    QList<T*> Visible(TForm* form)
    {
        QList<T*> found;
        for (T* widget : form->findChildren<T*>())
            if (widget->isVisible() && widget->isEnabled())
                found << widget;
        return found;
    }

    QString TypeIntoField(TForm* form)
    {
        const QList<QLineEdit*> edits = Visible<QLineEdit>(form);
        if (edits.isEmpty())
            return PressKey(form, Qt::Key_Tab, "Tab");
        QLineEdit* edit = Pick(edits);
        QString text;
        for (int n = Below(6); n > 0; --n)
            text += Pick(kPieces);
        QTest::mouseClick(edit, Qt::LeftButton);
        if (Below(3) != 0) {  // replace the text, else add to it
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        for (const QChar c : text) {
            const auto key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
        }
        ++counts["typing"];
        return "typing '" + text + "' into " + form->objectName() + "." + edit->objectName();
    }

    QString ClickButton(TForm* form)
    {
        const QList<QAbstractButton*> buttons = Visible<QAbstractButton>(form);
        if (buttons.isEmpty())
            return PressKey(form, Qt::Key_Return, "Enter");
        QAbstractButton* button = Pick(buttons);
        const QString name = form->objectName() + "." + button->objectName();
        ++counts[qobject_cast<QRadioButton*>(button) ? "radio button" : "button"];
        QTest::mouseClick(button, Qt::LeftButton);
        return "click on " + name;
    }

    QString PressKey(TForm* form, Qt::Key key, const char* name)
    {
        QWidget* target = form->focusWidget() ? form->focusWidget() : form;
        const QString what = QString(name) + " on " + form->objectName() + "." + target->objectName();
        ++counts[name];
        QTest::keyClick(target, key);
        return what;
    }

    // Every command but "Koniec !", which would end the program.
    QString RunMenuCommand()
    {
        QAction* command = Pick(QList<QAction*>{Form1->Prevodjednotiek1, Form1->VpoetFZ1, Form1->Pomoc1, Form1->Oprogame1});
        ++counts["menu command"];
        command->trigger();
        return "menu command " + command->objectName();
    }

    QString CloseSecondaryWindow()
    {
        QList<TForm*> open;
        for (TForm* form : Forms())
            if (form->isVisible() && !form->IsMainWindow())
                open << form;
        if (open.isEmpty())
            return RunMenuCommand();
        TForm* form = Pick(open);
        ++counts["closing a window"];
        form->close();
        return "closing " + form->objectName();
    }

    std::mt19937 random_;
};

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void randomInputKeepsTheWindowsSound()
    {
        const int events = EnvironmentNumber("SPOJOMER_MONKEY_EVENTS", 2000);
        const unsigned seed = static_cast<unsigned>(EnvironmentNumber("SPOJOMER_MONKEY_SEED", 20240607));
        const qint64 limitMs = RunLimitMs();
        QVERIFY(Form1 && Form1->isVisible());

        gTestHandler = qInstallMessageHandler(DropPlatformNotices);
        const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(gTestHandler); });
        TWindowWatch watch;
        TMonkey monkey(seed);
        QElapsedTimer clock;
        clock.start();
        int done = 0;
        for (; done < events && clock.elapsed() < limitMs; ++done) {
            const QString step = monkey.Step();
            QCoreApplication::processEvents();
            const QString where = QString("event %1 of seed %2: %3").arg(done + 1).arg(seed).arg(step);
            QVERIFY2(Form1->isVisible(), qPrintable("the main window vanished after " + where));
            QVERIFY2(watch.problems.isEmpty(), qPrintable(watch.problems.join("; ") + " after " + where));
        }

        QStringList summary;
        for (const auto& [kind, count] : monkey.counts)
            summary << QString("%1 %2").arg(count).arg(kind);
        qInfo("%d events of seed %u in %lld ms: %s; %d information and %d error boxes answered; "
              "%d reshown windows compared",
              done, seed, clock.elapsed(), qPrintable(summary.join(", ")), watch.infoBoxes, watch.errorBoxes, watch.reshowsCompared);
        // The run reached the paths it is meant to shake.
        QVERIFY(watch.infoBoxes > 0);
        QVERIFY(watch.reshowsCompared > 0);
    }
};

// The program's own start-up runs the test from inside its event loop and
// ends with the test's result.
namespace {
int gArgc = 0;
char** gArgv = nullptr;
}  // namespace

int main(int argc, char** argv)
{
    gArgc = argc;
    gArgv = argv;
    SetWatchdogFromTheRunLimit();
    return RunSpojomer(argc, argv, [] {
        QTimer::singleShot(0, qApp, [] {
            TestMonkey test;
            QCoreApplication::exit(QTest::qExec(&test, gArgc, gArgv));
        });
    });
}

#include "tst_monkey.moc"
