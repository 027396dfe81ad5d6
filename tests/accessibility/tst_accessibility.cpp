// What a screen reader finds in the five windows, read in process through the
// toolkit's accessibility interfaces as an assistive technology reads them:
// the whole tree of every window is walked and its properties checked, so
// that a control added later without a name fails here too.

#include "app/Application.h"
#include "app/Edit.h"
#include "app/Form.h"
#include "program/Startup.h"

#include "Unit1/Form1.h"
#include "Unit2/Pomoc.h"
#include "Unit3/Info.h"
#include "Unit4/Form4.h"
#include "Unit5/Form5.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <functional>

namespace {

QList<TForm*> AllWindows()
{
    return {Form1, Pomoc, Info, Form4, Form5};
}

TForm* WindowNamed(const QString& name)
{
    for (TForm* form : AllWindows())
        if (form->objectName() == name)
            return form;
    qFatal("no window %s", qPrintable(name));
}

void Walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit)
{
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            Walk(child, visit);
}

QString Describe(QAccessibleInterface* node)
{
    const QObject* object = node->object();
    return QStringLiteral("%1 (role %2)").arg(object ? object->objectName() : QStringLiteral("?")).arg(int(node->role()));
}

bool IsButton(QAccessibleInterface* node)
{
    return node->role() == QAccessible::PushButton || node->role() == QAccessible::RadioButton || node->role() == QAccessible::CheckBox ||
           node->role() == QAccessible::ButtonMenu;
}

// The accessibility events of one object, caught at the point where the
// platform's bridge would receive them.
QList<QAccessible::Event>& CaughtEvents()
{
    static QList<QAccessible::Event> events;
    return events;
}
QObject* watchedObject = nullptr;

void CatchEvent(QAccessibleEvent* event)
{
    if (event->object() == watchedObject)
        CaughtEvents().append(event->type());
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private:
    static void AddWindowRows()
    {
        QTest::addColumn<QString>("window");
        for (const TForm* form : AllWindows())
            QTest::newRow(qPrintable(form->objectName())) << form->objectName();
    }

private slots:
    void initTestCase()
    {
        // As with a screen reader listening from the start: the toolkit then
        // passes on events, and asks for the interfaces of controls as they are built.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QAccessible::installUpdateHandler(CatchEvent);
        PrepareApplication(*qApp);
        CreateApplicationWindows();
        // The hidden windows' controls, as their first showing builds them.
        for (TForm* form : std::initializer_list<TForm*>{Pomoc, Info, Form4, Form5})
            form->EnsureBuilt();
    }

    void cleanupTestCase()
    {
        QAccessible::installUpdateHandler(nullptr);
        DestroyApplicationWindows();
    }

    // Every control a user can reach, every button, every picture and every
    // leaf of the tree is announced by a name; a picture is announced as one.
    void everyControlAndPictureHasAName_data() { AddWindowRows(); }
    void everyControlAndPictureHasAName()
    {
        QFETCH(QString, window);
        QStringList problems;
        int pictures = 0;
        Walk(QAccessible::queryAccessibleInterface(WindowNamed(window)), [&](QAccessibleInterface* node) {
            const bool named = !node->text(QAccessible::Name).trimmed().isEmpty();
            if (node->role() == QAccessible::Graphic)
                ++pictures;
            if (node->state().focusable && !named)
                problems << "focusable without a name: " + Describe(node);
            if ((IsButton(node) || node->role() == QAccessible::Graphic) && !named)
                problems << "button or picture without a name: " + Describe(node);
            if (node->childCount() == 0 && !named)
                problems << "leaf without a name: " + Describe(node);
            if (node->childCount() == 0 && node->role() == QAccessible::Client)
                problems << "filler that says not what it is: " + Describe(node);
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // All windows but help and unit conversion show a picture.
        if (window != "Pomoc" && window != "Form4")
            QVERIFY(pictures > 0);
    }

    // Two buttons of one window never sound alike: name or description tells them apart.
    void buttonsOfOneWindowAreDistinguishable_data() { AddWindowRows(); }
    void buttonsOfOneWindowAreDistinguishable()
    {
        QFETCH(QString, window);
        QHash<QString, QString> seen;
        QStringList problems;
        Walk(QAccessible::queryAccessibleInterface(WindowNamed(window)), [&](QAccessibleInterface* node) {
            if (!IsButton(node))
                return;
            const QString heard = node->text(QAccessible::Name) + " | " + node->text(QAccessible::Description);
            if (seen.contains(heard))
                problems << Describe(node) + " sounds like " + seen.value(heard) + ": " + heard;
            seen.insert(heard, Describe(node));
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The help and about windows are announced as dialogs whose description
    // carries the text they show, so that it is read out when they open.
    void helpAndAboutAreReadOutAsDialogs_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("help") << "Pomoc";
        QTest::newRow("about") << "Info";
    }
    void helpAndAboutAreReadOutAsDialogs()
    {
        QFETCH(QString, window);
        TForm* form = WindowNamed(window);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(form);
        QCOMPARE(root->role(), QAccessible::Dialog);
        QCOMPARE(root->text(QAccessible::Name), form->windowTitle());
        const QString description = root->text(QAccessible::Description);
        int texts = 0;
        Walk(root, [&](QAccessibleInterface* node) {
            if (node->role() != QAccessible::StaticText)
                return;
            ++texts;
            const QString text = node->text(QAccessible::Name).simplified();
            QVERIFY2(description.contains(text), qPrintable(text + " missing from: " + description));
        });
        QVERIFY(texts >= 2);
        // Still a window of its own: the announcement changes nothing of how it behaves.
        QVERIFY(form->isWindow());
        QCOMPARE(form->windowModality(), Qt::NonModal);
    }

    // A label without text is decoration: it is not in the tree at all.
    void emptyLabelsAreLeftOutOfTheTree_data() { AddWindowRows(); }
    void emptyLabelsAreLeftOutOfTheTree()
    {
        QFETCH(QString, window);
        TForm* form = WindowNamed(window);
        QSet<QObject*> inTree;
        Walk(QAccessible::queryAccessibleInterface(form), [&](QAccessibleInterface* node) { inTree.insert(node->object()); });
        for (QLabel* label : form->findChildren<QLabel*>())
            QVERIFY2(inTree.contains(label) != label->text().isEmpty(), qPrintable(label->objectName()));
    }

    // Every control that takes the focus by Tab looks different while it has
    // it, the borderless read-only fields included, empty or not.
    void focusIsVisibleOnEveryTabStop_data() { AddWindowRows(); }
    void focusIsVisibleOnEveryTabStop()
    {
        QFETCH(QString, window);
        TForm* form = WindowNamed(window);
        form->ShowWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // What each tab stop looks like without the focus.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QHash<QWidget*, QImage> unfocused;
        for (QWidget* widget : form->findChildren<QWidget*>())
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(form))
                unfocused.insert(widget, widget->grab().toImage());
        QVERIFY(!unfocused.isEmpty());
        // Round the tab sequence from the first stop, as a keyboard user goes.
        QTest::keyClick(form, Qt::Key_Tab);
        QSet<QWidget*> visited;
        for (QWidget* stop = QApplication::focusWidget(); stop && !visited.contains(stop); stop = QApplication::focusWidget()) {
            visited.insert(stop);
            QVERIFY2(unfocused.contains(stop), qPrintable(stop->objectName()));
            QVERIFY2(stop->grab().toImage() != unfocused.value(stop), qPrintable(stop->objectName() + " shows no focus"));
            QTest::keyClick(stop, Qt::Key_Tab);
        }
        QCOMPARE(visited.size(), unfocused.size());
        form->hide();
    }

    // The EIRP field's description says whether the EIRP is within the limit
    // or above it, always together with its colour, and a screen reader hears of each change.
    void eirpDescriptionFollowsTheLimit()
    {
        TEdit* eirp = Form1->Control<TEdit>("Edit10");
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(eirp);
        const auto solve = [&](QRadioButton* sought, const char* gainVA, const char* power, const char* distance) {
            sought->setChecked(true);  // empties the sought field
            if (sought != Form1->RadioButton1)
                Form1->Edit1->setText(gainVA);
            Form1->Control<TEdit>("Edit3")->setText(power);
            if (sought != Form1->RadioButton2)
                Form1->Edit4->setText(distance);
            Form1->BitBtn1->click();
            return node->text(QAccessible::Description);
        };
        const QColor red(255, 0, 0);
        const QString unsolved = node->text(QAccessible::Description);
        QVERIFY(unsolved.contains("20 dBm"));

        watchedObject = eirp;
        // Distance sought from the initial texts: exactly 20 dBm, within the limit.
        const QString within = solve(Form1->RadioButton2, "5", "17", "");
        QCOMPARE(eirp->text(), QString("20"));
        QVERIFY(eirp->FontColor() != red);
        // Transmit antenna gain sought at 1000 m: about 30 dBm, above it.
        CaughtEvents().clear();
        const QString above = solve(Form1->RadioButton1, "", "17", "1000");
        QVERIFY(eirp->FontColor() == red);
        QVERIFY(CaughtEvents().contains(QAccessible::DescriptionChanged));
        QVERIFY(above != within);
        QVERIFY(above != unsolved);
        QVERIFY(above.contains("20 dBm"));
        QVERIFY(within.contains("20 dBm"));
        // Receive antenna gain sought with 5 dBm sent: 8 dBm, within it again.
        CaughtEvents().clear();
        const QString below = solve(Form1->RadioButton3, "5", "5", "1000");
        QCOMPARE(eirp->text(), QString("8"));
        QVERIFY(eirp->FontColor() != red);
        QCOMPARE(below, within);
        QVERIFY(CaughtEvents().contains(QAccessible::DescriptionChanged));
        watchedObject = nullptr;
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
