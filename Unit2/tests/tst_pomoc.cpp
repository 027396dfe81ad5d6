// The help window: its fixed texts, their fonts and blanks on screen, the
// heading group box and its full title bar. What it shares with the other
// windows of the menu is checked in program/tests/tst_secondarywindows.

#include "app/Application.h"
#include "app/Form.h"
#include "app/Pictures.h"
#include "program/Startup.h"

#include "Unit1/Form1.h"
#include "Unit2/Pomoc.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {

// The first column of the label, as the window shows it, with a pixel darker
// than halfway between the background and the label's text colour.
int FirstInkedColumn(QLabel* label)
{
    const QImage image = label->window()->grab().toImage().copy(QRect(label->mapTo(label->window(), QPoint(0, 0)), label->size()));
    const int background = qGray(image.pixel(image.width() - 1, 0));
    const int threshold = (qGray(label->palette().color(QPalette::WindowText).rgb()) + background) / 2;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < threshold)
                return x;
    return -1;
}

}  // namespace

class TestPomoc : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication(*qApp);
        CreateApplicationWindows();
        // The hidden window's controls, as its first showing builds them.
        Pomoc->EnsureBuilt();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void cleanupTestCase() { DestroyApplicationWindows(); }

    void cleanup() { Pomoc->close(); }

    void helpLabelsShowTheirTextsExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");  // the room the text was laid out for
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, int left, int top, int width, int pixelSize, bool bold, const char* text) {
            QTest::newRow(name) << QString(name) << left << top << width << pixelSize << bold << QString::fromUtf8(text);
        };
        row("Label2", 8, 24, 356, 12, false, "Program slúži na výpočet parametrov rádiovéhio spoja pri návrhu WiFi siete.");
        row("Label1", 8, 40, 434, 12, false,
            "Program pri výpočte útlmu počíta s tlmením šírením pre danú vzdialenosť priamej  viditeľnosti");
        row("Label3", 8, 56, 161, 12, false, " v závislosti na použitej frekvencií.");
        row("Label5", 8, 80, 118, 12, true, "Umožnuje vypočítať ");
        row("Label18", 128, 80, 164, 12, false, "(v závislosti na zvolenej možnosti) :");
        row("Label6", 40, 96, 140, 12, false, "1. Zisk vysielacej antény [dBi]");
        row("Label7", 40, 112, 138, 12, false, "2. Zisk prijímacej antény [dBi]");
        row("Label8", 40, 128, 212, 12, false, "3. Maximálnu vzdialenosť medzi anténami [m]");
        row("Label9", 40, 144, 116, 12, false, "4. Prijímaný výkon [dBm]");
        row("Label4", 8, 168, 132, 12, true, "Doplnkové informácie :");
        row("Label10", 32, 184, 233, 12, false, "1. Efektívny izotropný vyžirený výkon EIRP [dBm]");
        row("Label11", 32, 200, 125, 12, false, "2. Tlmenie šírením TS [dB]");
        row("Label17", 32, 216, 212, 12, false, "3. Maximálny polomer 1. Fresnelovej zóny [m]");
        row("Label12", 8, 240, 422, 12, false, "* Maximálny vysielací a minimálny prijímaný výkon určuje výrobca hardwaru sieťovej karty.");
        row("Label13", 8, 256, 413, 12, false, "* Tlmenie kábla je závislé na použitom materiály samotného kábla + tlmenie konektormi. ");
        row("Label14", 8, 272, 123, 12, false, "* Predpokladaný PSV = 1.");
        row("Label15", 8, 288, 409, 12, false, "* Podľa IEEE 802.11 je EIRP max  20dBm a prijímaný výkon je definovaný v siedmich  ");
        row("Label16", 16, 304, 157, 12, false, " stupňoch od -87dBm až -57dBm.");
        row("Label19", 8, 320, 191, 12, false, "* Polomer 1. Fresnelovej zóny určuje tzv.");
        row("Label20", 200, 320, 221, 11, false, "\"Význačný objem pre rádiový prenos\" v ktorom");
        row("Label21", 16, 336, 405, 12, false,
            "sa šíri najväčšia časť elektromagnetickej energie. Pri realizácií takéhoto spoja je nutné");
        row("Label22", 16, 352, 420, 12, false, "aby okolité predmety napr. stromy, strechy budov a pod. nezasahovali do polomeru 1. FZ.");
        row("Label23", 16, 368, 345, 12, false, "V opačnom prípade by prudko klesla intenzity signálu v prijímacej anténe.");
    }

    void helpLabelsShowTheirTextsExactly()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        auto* label = Pomoc->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->parentWidget(), Pomoc->Control<QGroupBox>("Info"));
        QCOMPARE(label->pos(), QPoint(Pomoc->Scaled(left), Pomoc->Scaled(top)));
        QCOMPARE(label->font().pixelSize(), Pomoc->Scaled(pixelSize));
        QCOMPARE(label->font().bold(), bold);
        QVERIFY(!label->font().italic());
        // One line, wide enough for the whole text with its blanks, within the
        // room it was laid out for (a pixel of rounding aside) and inside the group box.
        QVERIFY(label->width() >= QFontMetricsF(label->font()).horizontalAdvance(text));
        QVERIFY2(label->width() <= Pomoc->Scaled(width) + 1, qPrintable(QString::number(label->width())));
        QVERIFY(label->height() < 2 * QFontMetricsF(label->font()).lineSpacing());
        QVERIFY2(label->geometry().right() < Pomoc->Control<QGroupBox>("Info")->width(),
                 qPrintable(QString::number(label->geometry().right())));
    }

    void helpLabelsKeepTheirBlanksOnScreen()
    {
        Pomoc->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Pomoc));
        // A leading blank is drawn as a blank: the first letter stands a blank's width in.
        for (QLabel* label : {Pomoc->Control<QLabel>("Label3"), Pomoc->Control<QLabel>("Label16")}) {
            const qreal blank = QFontMetricsF(label->font()).horizontalAdvance(' ');
            QVERIFY2(FirstInkedColumn(label) >= int(blank), qPrintable(label->objectName()));
        }
        QVERIFY(FirstInkedColumn(Pomoc->Control<QLabel>("Label2")) <
                int(QFontMetricsF(Pomoc->Control<QLabel>("Label2")->font()).horizontalAdvance(' ')));
        // The labels show the group box's own shade behind their texts, not bands of another colour.
        const QImage shot = Pomoc->Control<QGroupBox>("Info")->grab().toImage();
        const QPoint blankCorner = Pomoc->Control<QLabel>("Label13")->geometry().topRight();
        QCOMPARE(shot.pixel(blankCorner), shot.pixel(Pomoc->Control<QGroupBox>("Info")->width() - 6, blankCorner.y()));
        // Trailing and double blanks take their room too: the label is as wide as the whole text.
        for (QLabel* label : {Pomoc->Control<QLabel>("Label1"), Pomoc->Control<QLabel>("Label13"), Pomoc->Control<QLabel>("Label15")}) {
            const QFontMetricsF metrics(label->font());
            QVERIFY2(label->width() > metrics.horizontalAdvance(label->text().simplified()) + metrics.horizontalAdvance(' ') / 2,
                     qPrintable(label->objectName()));
        }
    }

    void helpGroupBoxCarriesTheHeadingFont()
    {
        QGroupBox* box = Pomoc->Control<QGroupBox>("Info");
        QCOMPARE(box->objectName(), QString("Info"));
        QCOMPARE(box->title(), QString::fromUtf8(" Informácie o programe "));
        QCOMPARE(box->geometry(), QRect(Pomoc->Scaled(8), Pomoc->Scaled(8), Pomoc->Scaled(457), Pomoc->Scaled(393)));
        QCOMPARE(box->font().pixelSize(), Pomoc->Scaled(12));
        QVERIFY(box->font().bold());
        QVERIFY(box->autoFillBackground());
        QCOMPARE(box->palette().color(QPalette::Window), Pomoc->palette().color(QPalette::Button));
        // The two headings take over the group box's font; no other label does.
        for (QLabel* label : Pomoc->Control<QGroupBox>("Info")->findChildren<QLabel*>()) {
            const bool heading = label == Pomoc->Control<QLabel>("Label5") || label == Pomoc->Control<QLabel>("Label4");
            QCOMPARE(!label->testAttribute(Qt::WA_SetFont), heading);
            if (heading)
                QCOMPARE(label->font(), box->font());
        }
        QCOMPARE(Pomoc->Control<QGroupBox>("Info")->findChildren<QLabel*>().size(), 23);
        // The smaller label on the line of Label19 lies right of it.
        QVERIFY(Pomoc->Control<QLabel>("Label19")->geometry().right() < Pomoc->Control<QLabel>("Label20")->x());
        QVERIFY(Pomoc->Control<QLabel>("Label5")->geometry().right() < Pomoc->Control<QLabel>("Label18")->x());
    }

    // Unlike the about window, a window with the full title bar and the window icon.
    void helpHasTheFullTitleBarAndTheWindowIcon()
    {
        QVERIFY(Pomoc->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(Pomoc->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(Pomoc->windowIcon().cacheKey(), WindowIcon().cacheKey());
    }
};

QTEST_MAIN(TestPomoc)
#include "tst_pomoc.moc"
