// Under a Slovak locale the texts that Qt itself supplies are Slovak, while
// the program's own texts stay exactly as they are.

#include "app/Application.h"
#include "app/BitBtn.h"
#include "app/Edit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <memory>

class TestQtLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fieldContextMenuIsSlovak();
    void programTextsStayAsTheyAre();
    void desktopFileNameMatchesTheMenuEntry();
};

void TestQtLanguage::initTestCase()
{
    PrepareApplication(*qApp);
}

void TestQtLanguage::fieldContextMenuIsSlovak()
{
    TEdit field(ebSunken, nullptr);
    field.setText(QStringLiteral("12,5"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList captions;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            captions.append(action->text().section(u'\t', 0, 0));  // without the shortcut
    const QStringList slovak = {
        QStringLiteral("&Späť"),   QStringLiteral("Zn&ovu"),    QStringLiteral("Vys&trihnúť"),   QStringLiteral("&Kopírovať"),
        QStringLiteral("V&ložiť"), QStringLiteral("Odstrániť"), QStringLiteral("Vybrať všetko"),
    };
    QCOMPARE(captions, slovak);
}

void TestQtLanguage::programTextsStayAsTheyAre()
{
    const TBitBtn ok(bkOK, 1.0, nullptr);
    const TBitBtn close(bkClose, 1.0, nullptr);
    QCOMPARE(ok.text(), QStringLiteral("OK"));
    QCOMPARE(close.text(), QStringLiteral("&Close"));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Spojomer"));
}

void TestQtLanguage::desktopFileNameMatchesTheMenuEntry()
{
    // The application id under Wayland and the window's desktop file under X11.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("sk.spojomer.spojomer"));
}

int main(int argc, char** argv)
{
    // The user's language as the desktop session gives it, before Qt reads it.
    qunsetenv("LANGUAGE");
    qunsetenv("LC_MESSAGES");
    qputenv("LC_ALL", "sk_SK.UTF-8");
    QApplication app(argc, argv);
    TestQtLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qtlanguage.moc"
