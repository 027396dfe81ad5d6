// The help and about windows: their fixed texts and fonts, the program icon,
// the dialog frame, the focus on the Close button and the ways of closing them.

#include "app/Application.h"
#include "app/Form.h"
#include "app/Pictures.h"
#include "program/Startup.h"

#include "Unit1/Form1.h"
#include "Unit2/Pomoc.h"
#include "Unit3/Info.h"

#include <QAction>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {

// Test rows carry a window's name rather than its pointer, and this turns the name into the global
// form when the test runs.
TForm* WindowNamed(const QString& name)
{
    // The names match the strings in the window columns below. A further window needs its own
    // branch here and in MenuCommandFor.
    if (name == "Pomoc")
        return Pomoc;
    if (name == "Info")
        return Info;
    // Callers use the result without checking it, so a data row must hold one of the two names
    // above.
    return nullptr;
}

// Finds the main window's menu action by object name, so the tests go through the same command as
// a user.
QAction* MenuCommandFor(const TForm* form)
{
    // Whatever is not the help window is taken to be the about window.
    return Form1->findChild<QAction*>(form == Pomoc ? "Pomoc1" : "Oprogame1");
}

// Shows a window the way the main window's menu does and waits until it is active.
bool ShowByMenu(TForm* form)
{
    // trigger() sets off the action as a click on the menu entry would. The wait that follows
    // returns false on a timeout, which callers turn into a failure with QVERIFY.
    MenuCommandFor(form)->trigger();
    return QTest::qWaitForWindowActive(form);
}

// The first column of the label, as the window shows it, with a pixel darker
// than halfway between the background and the label's text colour.
int FirstInkedColumn(QLabel* label)
{
    // The whole window is grabbed and the label's rectangle cut out, so the image has the group
    // box's shade behind the letters. mapTo is needed because the label's own position counts from
    // its parent, not from the window.
    const QImage image = label->window()->grab().toImage().copy(QRect(label->mapTo(label->window(), QPoint(0, 0)), label->size()));
    // The top right pixel stands for the background, so no letter may reach that corner.
    const int background = qGray(image.pixel(image.width() - 1, 0));
    // With black text (0) on a background of grey 240 the threshold is 120: faint smoothing at a
    // letter's edge stays above it, and the stroke itself falls below. The text has to be darker
    // than its background for this to work.
    const int threshold = (qGray(label->palette().color(QPalette::WindowText).rgb()) + background) / 2;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < threshold)
                return x;
    // No ink found. Being below any column, -1 fails the checks that a text starts at least a
    // blank's width in.
    return -1;
}

}  // namespace

// Qt Test runs the private slots: initTestCase once at the start, cleanup after every test
// function and data row, cleanupTestCase once at the end. A slot ending in _data fills the table
// for the slot of the same name without the ending. The forms are shared by all the tests, so a
// test must not leave them altered in a way that closing does not undo.
class TestInfoWindows : public QObject {
    Q_OBJECT

private slots:
    // A failure in here makes Qt Test skip the test functions, so they can rely on built windows
    // and an active main window.
    void initTestCase()
    {
        // Comes before the windows are created, so they are made in an application that is already
        // prepared.
        PrepareApplication(*qApp);
        CreateApplicationWindows();
        // The hidden windows' controls, as their first showing builds them.
        for (TForm* form : std::initializer_list<TForm*>{Pomoc, Info})
            form->EnsureBuilt();
        // Later tests wait for the main window to become active again after a close, so it has to
        // have been active to begin with.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    // Counterpart of CreateApplicationWindows in initTestCase; after it the global forms must not
    // be used.
    void cleanupTestCase() { DestroyApplicationWindows(); }

    // Also runs when a test stops early at a failed check, so a window left open there does not
    // disturb the next test.
    void cleanup()
    {
        // Closing only hides these windows, as waysOfClosing checks, so the pointers and the
        // controls stay usable for the next test.
        Pomoc->close();
        Info->close();
    }

    // The table repeats the layout's numbers and texts by hand instead of reading PomocLayout(),
    // so an accidental change there shows up as a difference. A deliberate change has to be made
    // in both places.
    void helpLabelsShowTheirTextsExactly_data()
    {
        // Positions, widths and pixel sizes are design units; the test scales them before
        // comparing.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");  // the room the text was laid out for
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        // The label's name doubles as the row's tag, so a failure report tells which label it was.
        // fromUtf8 is needed for the accented letters.
        const auto row = [](const char* name, int left, int top, int width, int pixelSize, bool bold, const char* text) {
            QTest::newRow(name) << QString(name) << left << top << width << pixelSize << bold << QString::fromUtf8(text);
        };
        row("Label2", 8, 24, 356, 12, false, "Program slúži na výpočet parametrov rádiovéhio spoja pri návrhu WiFi siete.");
        row("Label1", 8, 40, 434, 12, false,
            "Program pri výpočte útlmu počíta s tlmením šírením pre danú vzdialenosť priamej  viditeľnosti");
        row("Label3", 8, 56, 161, 12, false, " v závislosti na použitej frekvencií.");
        // One of the two bold rows. This label and Label4 have no font of their own and take over
        // the group box's.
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
        // The only row of 11 pixels; it shares its line with Label19.
        row("Label20", 200, 320, 221, 11, false, "\"Význačný objem pre rádiový prenos\" v ktorom");
        row("Label21", 16, 336, 405, 12, false,
            "sa šíri najväčšia časť elektromagnetickej energie. Pri realizácií takéhoto spoja je nutné");
        row("Label22", 16, 352, 420, 12, false, "aby okolité predmety napr. stromy, strechy budov a pod. nezasahovali do polomeru 1. FZ.");
        row("Label23", 16, 368, 345, 12, false, "V opačnom prípade by prudko klesla intenzity signálu v prijímacej anténe.");
    }

    // Runs once per label and compares the built control with its design row.
    void helpLabelsShowTheirTextsExactly()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        // findChild gives null for an unknown name, so the check after it ends the test before the
        // pointer is used.
        auto* label = Pomoc->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        // Plain text keeps double blanks and blanks at the ends, which rich text would collapse.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->parentWidget(), Pomoc->Control<QGroupBox>("Info"));
        // pos() counts from the group box, as the design numbers do.
        QCOMPARE(label->pos(), QPoint(Pomoc->Scaled(left), Pomoc->Scaled(top)));
        QCOMPARE(label->font().pixelSize(), Pomoc->Scaled(pixelSize));
        QCOMPARE(label->font().bold(), bold);
        QVERIFY(!label->font().italic());
        // One line, wide enough for the whole text with its blanks, within the
        // room it was laid out for (a pixel of rounding aside) and inside the group box.
        QVERIFY(label->width() >= QFontMetricsF(label->font()).horizontalAdvance(text));
        // Condensing stops at a stretch of 75 even if a text is still too wide, and this check
        // would then fail. At scale 1 the widest room, 434 for Label1, allows 435. The message
        // gives the actual width.
        QVERIFY2(label->width() <= Pomoc->Scaled(width) + 1, qPrintable(QString::number(label->width())));
        // Less than two line spacings means that the text was not broken over lines.
        QVERIFY(label->height() < 2 * QFontMetricsF(label->font()).lineSpacing());
        // right() is the last column inside the label, left + width - 1. For Label1 at its design
        // size that is 8 + 434 - 1 = 441, against a box width of 457.
        QVERIFY2(label->geometry().right() < Pomoc->Control<QGroupBox>("Info")->width(),
                 qPrintable(QString::number(label->geometry().right())));
    }

    // Checks the drawn pixels, where the test above checks only properties and measures.
    void helpLabelsKeepTheirBlanksOnScreen()
    {
        Pomoc->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Pomoc));
        // A leading blank is drawn as a blank: the first letter stands a blank's width in.
        for (QLabel* label : {Pomoc->Control<QLabel>("Label3"), Pomoc->Control<QLabel>("Label16")}) {
            // Measured in the label's own font, since condensing changes the width of a blank as
            // well.
            const qreal blank = QFontMetricsF(label->font()).horizontalAdvance(' ');
            QVERIFY2(FirstInkedColumn(label) >= int(blank), qPrintable(label->objectName()));
        }
        // The opposite case: this text starts with a letter, so its ink must begin within a
        // blank's width. It shows that the distance found above comes from the blank and not from
        // a margin of the label.
        QVERIFY(FirstInkedColumn(Pomoc->Control<QLabel>("Label2")) <
                int(QFontMetricsF(Pomoc->Control<QLabel>("Label2")->font()).horizontalAdvance(' ')));
        // The labels show the group box's own shade behind their texts, not bands of another colour.
        const QImage shot = Pomoc->Control<QGroupBox>("Info")->grab().toImage();
        // Label13's text ends in a blank, so its top right corner has no ink. geometry() counts
        // from the group box, which is also what was grabbed, so the point needs no mapping.
        const QPoint blankCorner = Pomoc->Control<QLabel>("Label13")->geometry().topRight();
        // The second pixel lies in the same row, 6 short of the box's right edge. At design size
        // that is column 451, beyond the end of Label13 at 420, so it shows the box's bare
        // background.
        QCOMPARE(shot.pixel(blankCorner), shot.pixel(Pomoc->Control<QGroupBox>("Info")->width() - 6, blankCorner.y()));
        // Trailing and double blanks take their room too: the label is as wide as the whole text.
        for (QLabel* label : {Pomoc->Control<QLabel>("Label1"), Pomoc->Control<QLabel>("Label13"), Pomoc->Control<QLabel>("Label15")}) {
            // simplified() strips the ends and reduces inner runs to one blank. Label1 and Label13
            // lose one blank that way and Label15 loses three, so a label sized to its full text
            // exceeds the shortened one by at least a blank. Asking for half a blank leaves room
            // for rounding.
            const QFontMetricsF metrics(label->font());
            QVERIFY2(label->width() > metrics.horizontalAdvance(label->text().simplified()) + metrics.horizontalAdvance(' ') / 2,
                     qPrintable(label->objectName()));
        }
    }

    // The group box's font matters beyond its title, because the two headings inherit it.
    void helpGroupBoxCarriesTheHeadingFont()
    {
        QGroupBox* box = Pomoc->Control<QGroupBox>("Info");
        QCOMPARE(box->objectName(), QString("Info"));
        QCOMPARE(box->title(), QString::fromUtf8(" Informácie o programe "));
        QCOMPARE(box->geometry(), QRect(Pomoc->Scaled(8), Pomoc->Scaled(8), Pomoc->Scaled(457), Pomoc->Scaled(393)));
        QCOMPARE(box->font().pixelSize(), Pomoc->Scaled(12));
        QVERIFY(box->font().bold());
        QVERIFY(box->autoFillBackground());
        // The layout's clBtnFace has to arrive as the palette's button shade, and
        // autoFillBackground makes the box paint it.
        QCOMPARE(box->palette().color(QPalette::Window), Pomoc->palette().color(QPalette::Button));
        // The two headings take over the group box's font; no other label does.
        for (QLabel* label : Pomoc->Control<QGroupBox>("Info")->findChildren<QLabel*>()) {
            // Label5 and Label4 are the rows without a font in the layout.
            const bool heading = label == Pomoc->Control<QLabel>("Label5") || label == Pomoc->Control<QLabel>("Label4");
            // Qt sets WA_SetFont once setFont has been called on a widget, and an inherited font
            // leaves it clear. Condensing calls setFont, so a heading drawn into it by mistake
            // would fail here.
            QCOMPARE(!label->testAttribute(Qt::WA_SetFont), heading);
            if (heading)
                QCOMPARE(label->font(), box->font());
        }
        // Catches a label added or dropped without a matching row in the table above.
        QCOMPARE(Pomoc->Control<QGroupBox>("Info")->findChildren<QLabel*>().size(), 23);
        // The smaller label on the line of Label19 lies right of it.
        QVERIFY(Pomoc->Control<QLabel>("Label19")->geometry().right() < Pomoc->Control<QLabel>("Label20")->x());
        // The heading Label5 is not condensed, so nothing shrinks it to its room. By design it
        // ends before 8 + 118 = 126 and Label18 begins at 128.
        QVERIFY(Pomoc->Control<QLabel>("Label5")->geometry().right() < Pomoc->Control<QLabel>("Label18")->x());
    }

    // Also serves closeButtonHasTheFocusOnActivation and secondShowOnlyRaises, which read only the
    // window column.
    void closeButtonsAreStockAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("design");
        QTest::newRow("help") << "Pomoc" << QRect(192, 408, 81, 25);
        QTest::newRow("about") << "Info" << QRect(88, 152, 81, 25);
    }

    // Both windows name their button BitBtn1, so one test body covers the two.
    void closeButtonsAreStockAtTheirPlaces()
    {
        QFETCH(QString, window);
        QFETCH(QRect, design);
        TForm* form = WindowNamed(window);
        auto* button = form->Control<TBitBtn>("BitBtn1");
        QCOMPARE(button->Kind(), bkClose);
        QCOMPARE(button->text(), QString("&Close"));
        // The four numbers are scaled one by one, so position and size are each rounded by Scaled
        // on their own.
        QCOMPARE(button->geometry(),
                 QRect(form->Scaled(design.x()), form->Scaled(design.y()), form->Scaled(design.width()), form->Scaled(design.height())));
        // The button is the only tab stop, which leaves the focus no other control to go to.
        QCOMPARE(form->TabStops(), QList<QWidget*>({button}));
        // The form has no default button of its own. closeButtonHasTheFocusOnActivation still
        // finds isDefault() true once the button holds the focus.
        QVERIFY(!form->DefaultButton());
    }

    // Checks the about window's labels control by control, as each has a font, colour or size of
    // its own.
    void aboutLabelsAndFonts()
    {
        QCOMPARE(Info->Control<QLabel>("Label1")->text(), QString("Spojomer "));
        QCOMPARE(Info->Control<QLabel>("Label1")->pos(), QPoint(Info->Scaled(56), Info->Scaled(16)));
        const QFont title = Info->Control<QLabel>("Label1")->font();
        // Where a substitute for Verdana is registered, the label's font may name either face.
        // Without one, substitute() returns the name it was given.
        QVERIFY2(QStringList({"Verdana", QFont::substitute("Verdana")}).contains(title.family()), qPrintable(title.family()));
        QCOMPARE(title.pixelSize(), Info->Scaled(23));
        QVERIFY(title.bold());
        QVERIFY(title.italic());
        QCOMPARE(Info->Control<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // Sized to the text, its trailing blank included.
        QVERIFY(Info->Control<QLabel>("Label1")->width() >= QFontMetricsF(title).horizontalAdvance("Spojomer "));
        // The title sizes itself to its text, so a wider face could push it past the window's
        // edge.
        QVERIFY(Info->Control<QLabel>("Label1")->geometry().right() < Info->ClientArea()->width());

        QCOMPARE(Info->Control<QLabel>("Label2")->text(), QString("Verzia: 1.0"));
        QCOMPARE(Info->Control<QLabel>("Label2")->pos(), QPoint(Info->Scaled(104), Info->Scaled(56)));
        QCOMPARE(Info->Control<QLabel>("Label2")->font().pixelSize(), Info->Scaled(11));
        QVERIFY(Info->Control<QLabel>("Label2")->font().bold());
        QVERIFY(!Info->Control<QLabel>("Label2")->font().italic());
        // This label keeps the form's own text colour, unlike the blue title.
        QCOMPARE(Info->Control<QLabel>("Label2")->palette().color(QPalette::WindowText), Info->palette().color(QPalette::WindowText));

        QCOMPARE(Info->Control<QLabel>("Label5")->text(), QString());
        QCOMPARE(Info->Control<QLabel>("Label5")->geometry(),
                 QRect(Info->Scaled(24), Info->Scaled(120), Info->Scaled(216), Info->Scaled(13)));
        QCOMPARE(Info->Control<QLabel>("Label5")->font(), Info->font());
        QCOMPARE(Info->ClientArea()->findChildren<QLabel*>().size(), 3);
    }

    // The title's stand-in face is a real face of its own, not the window font.
    void aboutTitleFaceStandsInForVerdana()
    {
        const QFontInfo face(Info->Control<QLabel>("Label1")->font());
        QVERIFY2(face.family() != QFontInfo(Info->font()).family(), qPrintable(face.family()));
        QVERIFY(face.bold());
        QVERIFY(face.italic());
    }

    // Compares single pixels of the drawn window, because properties cannot show whether the
    // corners let the window colour through.
    void aboutIconAtItsNaturalSizeWithTransparentCorners()
    {
        TImage* image = Info->Control<TImage>("Image1");
        // The control is 33 units wide and high and the picture 32, so one row and one column are
        // left uncovered. The pixel checks below rely on this.
        QCOMPARE(image->geometry(), QRect(Info->Scaled(16), Info->Scaled(16), Info->Scaled(33), Info->Scaled(33)));
        QCOMPARE(image->PictureSize(), QSize(Info->Scaled(32), Info->Scaled(32)));

        Info->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Info));
        // The client area is grabbed because the image's position, used as the offset below,
        // counts from there.
        const QImage shot = Info->ClientArea()->grab().toImage();
        const QColor face = Info->palette().color(QPalette::Button);
        const QPoint at = image->pos();
        // At scale 1 this is 32, so the picture covers columns 0 to 31 and column 32 belongs to
        // the control alone.
        const int side = image->PictureSize().width();
        // Outside the rounded corner, and the box's last row and column: the window colour.
        QCOMPARE(QColor(shot.pixel(at)), face);
        // The opposite corner of the picture itself, (31, 31) at scale 1. The next two points lie
        // in the uncovered column and row, (32, 16) and (16, 32).
        QCOMPARE(QColor(shot.pixel(at + QPoint(side - 1, side - 1))), face);
        QCOMPARE(QColor(shot.pixel(at + QPoint(image->width() - 1, side / 2))), face);
        QCOMPARE(QColor(shot.pixel(at + QPoint(side / 2, image->height() - 1))), face);
        // The green outline and the pale cyan fill, at the picture's own pixels.
        QCOMPARE(QColor(shot.pixel(at + QPoint(side / 2, 0))), QColor(0, 128, 0));
        // The middle of the right edge, (31, 16) at scale 1, shows that the picture reaches its
        // full width without being cut or shrunk.
        QCOMPARE(QColor(shot.pixel(at + QPoint(side - 1, side / 2))), QColor(0, 128, 0));
        QCOMPARE(QColor(shot.pixel(at + QPoint(Info->Scaled(2), Info->Scaled(16)))), QColor(201, 248, 252));
    }

    // The help window serves as the counterexample at the end, so the test shows that the two
    // frames really differ.
    void aboutIsADialogWithoutIconMinimiseOrMaximise()
    {
        const Qt::WindowFlags flags = Info->windowFlags();
        QCOMPARE(Info->windowType(), Qt::Dialog);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Qt sets this attribute when a widget is given an icon of its own.
        QVERIFY(!Info->testAttribute(Qt::WA_SetWindowIcon));
        // Copies of an icon share their cache key, so different keys mean that the window does not
        // show the program's icon.
        QVERIFY(Info->windowIcon().cacheKey() != WindowIcon().cacheKey());
        Info->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Info));
        // Equal limits fix the window's size. This is read after the window has been shown.
        QCOMPARE(Info->minimumSize(), Info->maximumSize());
        QCOMPARE(Info->ClientArea()->size(), QSize(Info->Scaled(273), Info->Scaled(191)));

        // The help window, by contrast, has the full title bar and the window icon.
        QVERIFY(Pomoc->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(Pomoc->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(Pomoc->windowIcon().cacheKey(), WindowIcon().cacheKey());
    }

    void closeButtonHasTheFocusOnActivation_data() { closeButtonsAreStockAtTheirPlaces_data(); }

    // Goes through two showings, because the second reuses a window that was only hidden and the
    // focus has to land on the button again.
    void closeButtonHasTheFocusOnActivation()
    {
        QFETCH(QString, window);
        TForm* form = WindowNamed(window);
        auto* button = form->Control<TBitBtn>("BitBtn1");
        for (int showing = 0; showing < 2; ++showing) {
            QVERIFY(ShowByMenu(form));
            // Focus arrives through events after activation, so the check is retried instead of
            // made once.
            QTRY_COMPARE(QApplication::focusWidget(), button);
            QVERIFY(button->isDefault());  // drawn as the button Enter presses
            form->close();
            // Waits for the main window to be active, so the next round starts from the same state
            // as the first.
            QTRY_VERIFY(Form1->isActiveWindow());
        }
    }

    // Builds 18 rows, nine ways for each of the two windows. The last column tells whether the
    // window must close or stay.
    void waysOfClosing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");  // 0: the title bar's close button
        // Stored as a plain number and turned back into Qt::KeyboardModifiers when the key is
        // sent.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        for (const char* window : {"Pomoc", "Info"}) {
            const auto row = [window](const char* way, int key, Qt::KeyboardModifiers modifiers, bool closes) {
                // The tag joins window and way, for example "Pomoc Enter", so each row can be told
                // apart in a report.
                QTest::addRow("%s %s", window, way) << QString(window) << key << int(modifiers) << closes;
            };
            row("Enter", Qt::Key_Return, Qt::NoModifier, true);
            row("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true);
            row("Space", Qt::Key_Space, Qt::NoModifier, true);
            // The button's text is "&Close", so C is its access key. It has to work with Alt and
            // also alone or with Shift.
            row("C", Qt::Key_C, Qt::NoModifier, true);
            row("Shift+C", Qt::Key_C, Qt::ShiftModifier, true);
            row("Alt+C", Qt::Key_C, Qt::AltModifier, true);
            row("title bar", 0, Qt::NoModifier, true);
            // The last two rows are the ways that must leave the window open. X shows that it is
            // the access key that closes and not just any letter.
            row("Escape", Qt::Key_Escape, Qt::NoModifier, false);
            row("other letter", Qt::Key_X, Qt::NoModifier, false);
        }
    }

    // Opens the window by its menu command, applies one way of closing and checks the outcome.
    void waysOfClosing()
    {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        TForm* form = WindowNamed(window);
        QVERIFY(ShowByMenu(form));
        // The key goes to whichever widget has the focus, so the button must have it before
        // anything is sent.
        QTRY_COMPARE(QApplication::focusWidget(), form->Control<QWidget>("BitBtn1"));
        // close() stands for the title bar's button, and it returns true when the window accepts
        // being closed.
        if (key == 0)
            QVERIFY(form->close());
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Hiding may take a few events, so it is waited for.
        if (closes) {
            QTRY_VERIFY(form->isHidden());
            // Only hidden: the window lives on and comes back as it was.
            QTRY_VERIFY(Form1->isActiveWindow());
            // The same form is shown again through the menu, which would not work had closing
            // destroyed it.
            QVERIFY(ShowByMenu(form));
            QVERIFY(form->isVisible());
        } else {
            QCoreApplication::processEvents();  // anything the key queued runs first
            QVERIFY(form->isVisible());
            // Staying visible is not enough: an ignored key must not hand activation to another
            // window either.
            QVERIFY(form->isActiveWindow());
        }
    }

    void secondShowOnlyRaises_data() { closeButtonsAreStockAtTheirPlaces_data(); }

    // Tries a repeated show in two states: through the menu while the main window is in front,
    // then directly while the form is already active.
    void secondShowOnlyRaises()
    {
        QFETCH(QString, window);
        TForm* form = WindowNamed(window);
        QVERIFY(ShowByMenu(form));
        // Moves the window away from where it opened, so a show that placed it afresh would be
        // noticed.
        form->move(37, 29);
        QTRY_COMPARE(form->pos(), QPoint(37, 29));
        // Puts the form behind the main window, so that the next command has something to raise.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));

        QVERIFY(ShowByMenu(form));
        QCOMPARE(form->pos(), QPoint(37, 29));
        QCOMPARE(QApplication::focusWidget(), form->Control<QWidget>("BitBtn1"));
        // The form is visible and active here. The call must neither move it nor take its
        // activation away.
        form->ShowWindow();
        QCoreApplication::processEvents();
        QCOMPARE(form->pos(), QPoint(37, 29));
        QVERIFY(form->isActiveWindow());
    }
};

// Supplies main() with a QApplication, which is why initTestCase can use qApp. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
