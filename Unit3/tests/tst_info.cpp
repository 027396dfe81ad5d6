// The about window: its texts and fonts, the program icon and the dialog
// frame. What it shares with the other windows of the menu is checked in
// program/tests/tst_secondarywindows.

#include "app/Application.h"
#include "app/Form.h"
#include "app/Pictures.h"
#include "program/Startup.h"

#include "Unit1/Form1.h"
#include "Unit3/Info.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

// The tests share one Info window, made once in initTestCase and destroyed in cleanupTestCase.
// Checks of texts, fonts and positions read the built controls without showing the window; the
// tests that sample pixels or check the dialog's fixed size show it first.
class TestInfo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication(*qApp);
        CreateApplicationWindows();
        // The hidden window's controls, as its first showing builds them.
        Info->EnsureBuilt();
        // A failure here ends initTestCase, and Qt Test then runs none of the test functions, so
        // they all start after Form1 has become active.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void cleanupTestCase() { DestroyApplicationWindows(); }

    // Runs after each test, a failed one included: a failing QVERIFY or QCOMPARE returns from its
    // test at once, so a close at the test's end could be skipped.
    void cleanup() { Info->close(); }

    void aboutLabelsAndFonts()
    {
        QCOMPARE(Info->Control<QLabel>("Label1")->text(), QString("Spojomer "));
        QCOMPARE(Info->Control<QLabel>("Label1")->pos(), QPoint(Info->Scaled(56), Info->Scaled(16)));
        const QFont title = Info->Control<QLabel>("Label1")->font();
        QVERIFY2(QStringList({"Verdana", QFont::substitute("Verdana")}).contains(title.family()), qPrintable(title.family()));
        QCOMPARE(title.pixelSize(), Info->Scaled(23));
        QVERIFY(title.bold());
        QVERIFY(title.italic());
        QCOMPARE(Info->Control<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // Sized to the text, its trailing blank included.
        QVERIFY(Info->Control<QLabel>("Label1")->width() >= QFontMetricsF(title).horizontalAdvance("Spojomer "));
        // QRect::right() is left + width - 1, the label's last pixel column, so the strict
        // comparison keeps all of it inside.
        QVERIFY(Info->Control<QLabel>("Label1")->geometry().right() < Info->ClientArea()->width());

        QCOMPARE(Info->Control<QLabel>("Label2")->text(), QString("Verzia: 1.0"));
        QCOMPARE(Info->Control<QLabel>("Label2")->pos(), QPoint(Info->Scaled(104), Info->Scaled(56)));
        QCOMPARE(Info->Control<QLabel>("Label2")->font().pixelSize(), Info->Scaled(11));
        QVERIFY(Info->Control<QLabel>("Label2")->font().bold());
        QVERIFY(!Info->Control<QLabel>("Label2")->font().italic());
        QCOMPARE(Info->Control<QLabel>("Label2")->palette().color(QPalette::WindowText), Info->palette().color(QPalette::WindowText));

        QCOMPARE(Info->Control<QLabel>("Label5")->text(), QString());
        QCOMPARE(Info->Control<QLabel>("Label5")->geometry(),
                 QRect(Info->Scaled(24), Info->Scaled(120), Info->Scaled(216), Info->Scaled(13)));
        QCOMPARE(Info->Control<QLabel>("Label5")->font(), Info->font());
        // Label1, Label2 and Label5; a label added to the layout needs this count raised.
        QCOMPARE(Info->ClientArea()->findChildren<QLabel*>().size(), 3);
    }

    // The title's stand-in face is a real face of its own, not the window font.
    void aboutTitleFaceStandsInForVerdana()
    {
        // QFontInfo tells the face the system really matched, while QFont's own getters return
        // what was asked for.
        const QFontInfo face(Info->Control<QLabel>("Label1")->font());
        QVERIFY2(face.family() != QFontInfo(Info->font()).family(), qPrintable(face.family()));
        QVERIFY(face.bold());
        QVERIFY(face.italic());
    }

    void aboutIconAtItsNaturalSizeWithTransparentCorners()
    {
        TImage* image = Info->Control<TImage>("Image1");
        QCOMPARE(image->geometry(), QRect(Info->Scaled(16), Info->Scaled(16), Info->Scaled(33), Info->Scaled(33)));
        // At scale 1 the 32-pixel picture leaves one column and one row of its 33-pixel box free,
        // which the pixel checks below rely on.
        QCOMPARE(image->PictureSize(), QSize(Info->Scaled(32), Info->Scaled(32)));

        Info->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Info));
        const QImage shot = Info->ClientArea()->grab().toImage();
        const QColor face = Info->palette().color(QPalette::Button);
        const QPoint at = image->pos();
        const int side = image->PictureSize().width();
        // Outside the rounded corner, and the box's last row and column: the window colour.
        QCOMPARE(QColor(shot.pixel(at)), face);
        QCOMPARE(QColor(shot.pixel(at + QPoint(side - 1, side - 1))), face);
        // With side 32 and a box 33 wide, x = 32 is the column just right of the picture, whose
        // own last column is 31.
        QCOMPARE(QColor(shot.pixel(at + QPoint(image->width() - 1, side / 2))), face);
        QCOMPARE(QColor(shot.pixel(at + QPoint(side / 2, image->height() - 1))), face);
        // The green outline and the pale cyan fill, at the picture's own pixels.
        QCOMPARE(QColor(shot.pixel(at + QPoint(side / 2, 0))), QColor(0, 128, 0));
        QCOMPARE(QColor(shot.pixel(at + QPoint(side - 1, side / 2))), QColor(0, 128, 0));
        QCOMPARE(QColor(shot.pixel(at + QPoint(Info->Scaled(2), Info->Scaled(16)))), QColor(201, 248, 252));
    }

    void aboutIsADialogWithoutIconMinimiseOrMaximise()
    {
        const Qt::WindowFlags flags = Info->windowFlags();
        QCOMPARE(Info->windowType(), Qt::Dialog);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!Info->testAttribute(Qt::WA_SetWindowIcon));
        // A widget without an icon of its own returns the application's, so this also fails if
        // WindowIcon() is set for the whole application. Keys are compared because QIcon has no
        // equality operator.
        QVERIFY(Info->windowIcon().cacheKey() != WindowIcon().cacheKey());
        Info->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Info));
        QCOMPARE(Info->minimumSize(), Info->maximumSize());
        QCOMPARE(Info->ClientArea()->size(), QSize(Info->Scaled(273), Info->Scaled(191)));
    }
};

QTEST_MAIN(TestInfo)
#include "tst_info.moc"
