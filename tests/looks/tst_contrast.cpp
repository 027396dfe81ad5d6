// Every text of the five windows and of both boxes reads against its own
// background under a light, a dark and a high-contrast palette: the contrast
// is taken from the pixels, the control drawn with its text and without it.

#include "BoxAnswerer.h"
#include "TestSeparators.h"

#include "app/Application.h"
#include "app/Colors.h"
#include "app/Edit.h"
#include "app/Form.h"
#include "app/MessageBoxes.h"
#include "numbers/Exceptions.h"
#include "program/Startup.h"

#include "Unit1/Form1.h"
#include "Unit2/Pomoc.h"
#include "Unit3/Info.h"
#include "Unit4/Form4.h"
#include "Unit5/Form5.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

#include <algorithm>

namespace {

// The list is built from the global window pointers at each call, so it follows the windows that
// are made anew for each palette. Do not keep a copy across a palette switch.
QList<TForm*> AllWindows()
{
    return {Form1, Pomoc, Info, Form4, Form5};
}

// Builds a palette from the named roles; a role that is not named keeps what a default-constructed
// QPalette has.
QPalette FromRoles(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles, const QColor& disabledText)
{
    QPalette palette;
    for (const auto& [role, colour] : roles)
        palette.setColor(role, colour);
    // This has to follow the loop above: setColor() without a group sets the disabled group too
    // and would overwrite these three.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

// The dark scheme a user picks in the platform theme settings ("darker").
QPalette DarkPalette()
{
    // The values carry no alpha part; QColor takes a plain RGB number as fully opaque.
    return FromRoles({{QPalette::WindowText, QColor(0xffffff)},
                      {QPalette::Button, QColor(0x424245)},
                      {QPalette::Light, QColor(0x979797)},
                      {QPalette::Midlight, QColor(0x5e5c5b)},
                      {QPalette::Dark, QColor(0x302f2e)},
                      {QPalette::Mid, QColor(0x4a4947)},
                      {QPalette::Text, QColor(0xffffff)},
                      {QPalette::BrightText, QColor(0xffffff)},
                      {QPalette::ButtonText, QColor(0xffffff)},
                      {QPalette::Base, QColor(0x3d3d3d)},
                      {QPalette::Window, QColor(0x222020)},
                      {QPalette::Shadow, QColor(0xe7e4e0)},
                      {QPalette::Highlight, QColor(0x12608a)},
                      {QPalette::HighlightedText, QColor(0xf9f9f9)},
                      {QPalette::Link, QColor(0x0986d3)},
                      {QPalette::ToolTipBase, QColor(0x3f3f36)},
                      {QPalette::ToolTipText, QColor(0xffffff)}},
                     QColor(0x808080));
}

// White on black with a cyan highlight, as the high-contrast desktop themes have it.
QPalette HighContrastPalette()
{
    return FromRoles({{QPalette::WindowText, Qt::white},
                      {QPalette::Button, Qt::black},
                      {QPalette::Light, Qt::white},
                      {QPalette::Midlight, Qt::white},
                      {QPalette::Dark, Qt::white},
                      {QPalette::Mid, Qt::white},
                      {QPalette::Text, Qt::white},
                      {QPalette::BrightText, Qt::white},
                      {QPalette::ButtonText, Qt::white},
                      {QPalette::Base, Qt::black},
                      {QPalette::Window, Qt::black},
                      {QPalette::Shadow, Qt::white},
                      {QPalette::Highlight, QColor(0x1aebff)},
                      {QPalette::HighlightedText, Qt::black},
                      {QPalette::Link, QColor(0xffff00)},
                      {QPalette::ToolTipBase, Qt::black},
                      {QPalette::ToolTipText, Qt::white}},
                     QColor(0x3ff23f));
}

// Any name other than the two tested here, "light" among them, gives the standard palette of the
// current style.
QPalette PaletteNamed(const QString& name)
{
    if (name == "dark")
        return DarkPalette();
    if (name == "high contrast")
        return HighContrastPalette();
    return QApplication::style()->standardPalette();
}

// Keeps a palette change from the control while its text is hidden: the
// control would otherwise put its design colours back at once.
class TPaletteChangeSwallower : public QObject {
protected:
    // Returning true stops the event before the control sees it. Every other event passes, so the
    // control still paints itself while the filter is in place.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::PaletteChange; }
};

// The part of a control its text lies in, in the control's coordinates.
QRect TextArea(QWidget* control)
{
    if (qobject_cast<QLineEdit*>(control))
        return control->rect().adjusted(2, 2, -2, -2);  // inside the field's own border
    // The controls inside a group box lie in its rectangle and can inherit its palette, so their
    // texts would change with it. Only the strip of one text line at the top belongs to the title.
    if (qobject_cast<QGroupBox*>(control))
        return QRect(0, 0, control->width(), control->fontMetrics().height());  // the title
    return control->rect();
}

// Decides whether a control is measured at all; kinds not listed here never are. A label that
// shows only a picture has an empty text and is passed over.
bool HasText(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return !label->text().trimmed().isEmpty();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return !edit->text().isEmpty();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return !button->text().isEmpty();
    if (auto* box = qobject_cast<QGroupBox*>(control))
        return !box->title().trimmed().isEmpty();
    // A menu bar has no text of its own to ask for, so it always counts as having one.
    return qobject_cast<QMenuBar*>(control) != nullptr;
}

// A row of underscores stands in for a separator line: a graphical object,
// which WCAG asks 3:1 of; every real text 4.5:1.
double WantedContrast(QWidget* control)
{
    auto* label = qobject_cast<QLabel*>(control);
    // "____" has 4 underscores in 4 characters and needs 3:1, "a_b" has 1 in 3 and needs the full
    // contrast. An empty text would match as well, 0 of 0, but PoorTexts drops those through
    // HasText first.
    if (label && label->text().count(u'_') == label->text().size())
        return 3.0;
    return ReadableContrast;
}

// The ratio starts at 1, the contrast of a colour with itself. The colours stay invalid until a
// pixel beats that, which is how PoorTexts recognises a text that cannot be seen.
struct TMeasured {
    double ratio = 1.0;
    QColor text;
    QColor background;
};

// The contrast of the text's darkest or lightest pixel against what lies
// under it: the pixels that change when the text is drawn transparent.
TMeasured MeasureText(QWidget* window, QWidget* control)
{
    // The whole window is grabbed, not the control alone, so that whatever the parents paint under
    // the control is in both pictures.
    const QImage with = window->grab().toImage();

    TPaletteChangeSwallower swallower;
    // setPalette() delivers the change event at once, so the filter must be in place before the
    // first call and stay until the saved palette is back.
    control->installEventFilter(&swallower);
    const QPalette saved = control->palette();
    QPalette hidden = saved;
    // A field draws its text with Text, the other kinds with WindowText or ButtonText; setting
    // both of these spares a case for each kind.
    const QList<QPalette::ColorRole> roles = qobject_cast<QLineEdit*>(control)
                                                 ? QList<QPalette::ColorRole>{QPalette::Text}
                                                 : QList<QPalette::ColorRole>{QPalette::WindowText, QPalette::ButtonText};
    // No colour group is given, so the text of a disabled control is hidden too.
    for (const QPalette::ColorRole role : roles)
        hidden.setColor(role, Qt::transparent);
    control->setPalette(hidden);
    // Nothing but the text may change between the two grabs, since every pixel that differs counts
    // as ink.
    const QImage without = window->grab().toImage();
    control->setPalette(saved);
    control->removeEventFilter(&swallower);

    TMeasured measured;
    // Widget coordinates serve directly as pixel coordinates here, which holds at a device pixel
    // ratio of 1. The intersection keeps pixelColor() inside the picture when a control reaches
    // past the window's edge.
    const QRect area = TextArea(control).translated(control->mapTo(window, QPoint(0, 0))) & with.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor ink = with.pixelColor(x, y);
            const QColor under = without.pixelColor(x, y);
            if (ink == under)
                continue;
            const double ratio = ContrastRatio(ink, under);
            // Smoothed edge pixels blend into the background and have a low contrast, so the
            // highest one stands for the text: ratios of 2.1, 7.4 and 5.0 leave 7.4 and the two
            // colours of that pixel.
            if (ratio > measured.ratio)
                measured = {ratio, ink, under};
        }
    }
    return measured;
}

// Goes through all descendants of the window, not just its direct children, and collects every
// poor text, so that one failure names them all.
QStringList PoorTexts(QWidget* window, const QString& where)
{
    QStringList problems;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // isVisibleTo() leaves out what is hidden within the window, without asking whether the
        // window itself is on the screen.
        if (!control->isVisibleTo(window) || !HasText(control))
            continue;
        const TMeasured measured = MeasureText(window, control);
        const QString name = control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
        // Asked before the ratio: an unseen text still has the starting ratio of 1 and no valid
        // colours to report.
        if (!measured.text.isValid())
            problems << QStringLiteral("%1, %2: text not seen at all, drawn in its background's colour").arg(where, name);
        else if (measured.ratio < WantedContrast(control))
            problems << QStringLiteral("%1, %2: contrast %3:1, text %4 on %5")
                            .arg(where, name)
                            .arg(measured.ratio, 0, 'f', 2)
                            .arg(measured.text.name(), measured.background.name());
    }
    return problems;
}

}  // namespace

class TestContrast : public QObject {
    Q_OBJECT

private:
    static void AddPaletteRows(const QStringList& targets)
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("target");
        // The palette is the outer loop, so rows that share one follow each other and
        // OpenWindowsUnder rebuilds the windows once per palette. Five targets make 15 rows, two
        // make 6.
        for (const char* palette : {"light", "dark", "high contrast"})
            for (const QString& target : targets)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(palette, target))) << QString(palette) << target;
    }

private:
    // The palette the open windows were created under; empty as long as none have been opened.
    QString windowsPalette;

    // The windows as the program opens them under the desktop's palette.
    void OpenWindowsUnder(const QString& palette)
    {
        // Later rows under the same palette use the same windows, with the results and texts
        // filled in at the first opening.
        if (palette == windowsPalette)
            return;
        if (!windowsPalette.isEmpty())
            DestroyApplicationWindows();
        windowsPalette = palette;
        // Set before the windows are created, so that they pick up their colours from it as they
        // would at a program start.
        QApplication::setPalette(PaletteNamed(palette));
        CreateApplicationWindows();
        for (TForm* form : AllWindows())
            form->ShowWindow();
        // Form5 is the last one shown by the loop above.
        QVERIFY(QTest::qWaitForWindowExposed(Form5));
        // Results in the outputs of the main window, below the EIRP limit
        // (the red EIRP keeps the design's contrast, which is below 4.5:1).
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        // Checked before the fill below, which would put a text into this field even if the click
        // had calculated nothing. The fill in turn must come after the click, or its "-12,5" would
        // go into the calculation as input.
        QVERIFY(!Form1->Control<TEdit>("Edit11")->text().isEmpty());
        // Every other field shows a text.
        for (TForm* form : AllWindows())
            for (TEdit* edit : form->findChildren<TEdit*>())
                if (edit->text().isEmpty())
                    edit->setText(QStringLiteral("-12,5"));
    }

private slots:
    void initTestCase()
    {
        PrepareApplication(*qApp);
        UseSeparators(false);
    }

    // The windows of the last row stay open until here and go while the QApplication still exists.
    void cleanupTestCase() { DestroyApplicationWindows(); }

    void everyTextOfTheWindowsReads_data() { AddPaletteRows({"Form1", "Pomoc", "Info", "Form4", "Form5"}); }
    void everyTextOfTheWindowsReads()
    {
        // The target has to be the object name of one of the windows; no other name finds a form
        // to measure.
        QFETCH(QString, palette);
        QFETCH(QString, target);
        OpenWindowsUnder(palette);
        TForm* form = nullptr;
        for (TForm* candidate : AllWindows())
            if (candidate->objectName() == target)
                form = candidate;
        const QStringList problems = PoorTexts(form, palette + ", " + target);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Tab landing on a control changes its pixels by at least 3:1 against
    // what they were without the focus (WCAG 2.2, focus appearance).
    void focusIsSeen_data() { AddPaletteRows({"Form1", "Pomoc", "Info", "Form4", "Form5"}); }
    void focusIsSeen()
    {
        QFETCH(QString, palette);
        QFETCH(QString, target);
        OpenWindowsUnder(palette);
        TForm* form = nullptr;
        for (TForm* candidate : AllWindows())
            if (candidate->objectName() == target)
                form = candidate;
        form->ShowWindow();
        // A control has the focus only while its window is the active one, so hasFocus() below
        // depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QStringList problems;
        const QList<QWidget*> stops = form->TabStops();
        for (QWidget* control : stops) {
            // Leaves out the stops that the Tab key would not land on.
            if (!control->isVisible() || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus))
                continue;
            // Unfocused: the focus on another tab stop, or on none.
            QWidget* other = stops.size() > 1 ? stops.at((stops.indexOf(control) + 1) % stops.size()) : nullptr;
            // The other stop is the next in the list, wrapping at the end: for index 3 of 4 it is
            // (3 + 1) % 4 = 0. With a single stop there is none and the focus is just cleared.
            if (other)
                other->setFocus(Qt::TabFocusReason);
            else
                control->clearFocus();
            const QImage without = form->grab().toImage();
            // Styles read this attribute of the window to decide whether to draw a focus frame;
            // setting the focus from code stands in for the key press.
            form->setAttribute(Qt::WA_KeyboardFocusChange);  // as the Tab key leaves it
            control->setFocus(Qt::TabFocusReason);
            // Without the focus, two equal pictures would be compared and the drawing blamed for
            // it.
            QVERIFY(control->hasFocus());
            const QImage with = form->grab().toImage();
            // Only the control's own area counts, as the other stop changes its look too when it
            // loses the focus.
            const QRect area = QRect(control->mapTo(form, QPoint(0, 0)), control->size()) & with.rect();
            // An unchanged pixel has a contrast of 1, so a focus that shows nowhere is reported as
            // 1.00:1.
            double best = 1.0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    best = std::max(best, ContrastRatio(with.pixelColor(x, y), without.pixelColor(x, y)));
            if (best < 3.0)
                problems << QStringLiteral("%1, %2, %3: the focus changes its pixels by %4:1 at most")
                                .arg(palette, target, control->objectName())
                                .arg(best, 0, 'f', 2);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void everyTextOfTheBoxesReads_data() { AddPaletteRows({"information box", "error box"}); }
    void everyTextOfTheBoxesReads()
    {
        QFETCH(QString, palette);
        QFETCH(QString, target);
        // Also sets the application palette, which is the one the boxes are shown under.
        OpenWindowsUnder(palette);
        TBoxAnswerer answerer;
        QStringList problems;
        // The measuring has to happen while the box is up; the call that shows it returns after it
        // has been answered. The problems list is captured by reference and outlives the call.
        answerer.whileShown = [&](QMessageBox* box) { problems = PoorTexts(box, palette + ", " + target); };
        if (target == "information box")
            ShowInfoMessage("Do políčoka pre frekvenciu musíte zadať kladné číslo!");
        else
            ShowErrorBox(Exception("Frekvencia musí byť kladné reálne číslo!"));
        // If no box came up, the problems would be empty and the check below would pass with
        // nothing measured.
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
