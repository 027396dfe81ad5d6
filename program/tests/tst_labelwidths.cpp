// Labels reach the widths the windows were laid out for, whatever the
// proportions of the face that stands in for the layout's: their text is
// stretched to the width, so lines end and fields follow where they were drawn.

#include "app/Application.h"
#include "app/Form.h"
#include "program/Startup.h"

#include "Unit1/Form1.h"
#include "Unit1/Form1Layout.h"
#include "Unit4/Form4.h"
#include "Unit4/Form4Layout.h"
#include "Unit5/Form5.h"
#include "Unit5/Form5Layout.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A label's text is drawn from its left edge; this is where it ends.
int TextExtent(const QLabel* label)
{
    // The width is measured with the label's own font, so a stretch set on that font counts. The
    // advance includes trailing blanks, and rounding up turns a partly used pixel into a whole
    // one: 121.2 becomes 122.
    return int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->text())));
}

// Reads the global window pointers at the time of the call, so it works only between
// CreateApplicationWindows and DestroyApplicationWindows. A name outside the three gives null,
// which the tests turn into a failure before using the pointer.
TForm* Window(const QString& name)
{
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (TForm* form : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form4), static_cast<TForm*>(Form5)})
        if (form->objectName() == name)
            return form;
    return nullptr;
}

std::span<const TControlRow> LayoutOf(const QString& window)
{
    if (window == QLatin1String("Form1"))
        return Form1Layout();
    if (window == QLatin1String("Form4"))
        return Form4Layout();
    return Form5Layout();
}

// The stretch lands on whole percents, so the text may end a pixel or two off.
constexpr int Tolerance = 2;

// The stretch a label's text gets, found by measuring every stretch within 3
// of the proportional guess: the nearest width, the lowest stretch of several
// as near, none if the font as it is comes as near (0, the font's own).
int StretchByMeasuringEach(QFont font, const QString& text, int width)
{
    font.setStretch(0);
    const int natural = TextWidth(font, text);
    if (natural <= 0 || natural == width)
        return 0;
    const int guess = int(std::lround(100.0 * width / natural));
    int best = 100;
    int bestError = std::abs(natural - width);
    for (int stretch = std::max(1, guess - 3); stretch <= std::min(4000, guess + 3); ++stretch) {
        font.setStretch(stretch);
        const int error = std::abs(TextWidth(font, text) - width);
        if (error < bestError) {
            best = stretch;
            bestError = error;
        }
    }
    return best;
}

}  // namespace

class TestLabelWidths : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication(*qApp);
        // Fills the globals that Window() searches, so it has to come before any lookup.
        CreateApplicationWindows();
        // The hidden windows' controls, as their first showing builds them.
        for (TForm* form : std::initializer_list<TForm*>{Form4, Form5})
            form->EnsureBuilt();
    }

    void cleanupTestCase() { DestroyApplicationWindows(); }

    // Every label laid out to a width gets the stretch that measuring each
    // stretch finds, though the windows measure only a few of them.
    void stretchIsTheOneMeasuringEachFinds_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "Form1";
        QTest::newRow("unit conversion") << "Form4";
        QTest::newRow("Fresnel window") << "Form5";
    }

    void stretchIsTheOneMeasuringEachFinds()
    {
        QFETCH(QString, window);
        TForm* form = Window(window);
        QVERIFY(form);
        int stretched = 0;
        for (const TControlRow& row : LayoutOf(window)) {
            if (row.kind != ckLabel || !row.autoSize || row.designWidth <= 0)
                continue;
            const auto* label = form->findChild<QLabel*>(QString::fromUtf8(row.name));
            QVERIFY2(label, row.name);
            const int wanted = StretchByMeasuringEach(label->font(), label->text(), form->Scaled(row.designWidth));
            QVERIFY2(label->font().stretch() == wanted, qPrintable(QString("%1 \"%2\": stretch %3, measuring each finds %4")
                                                                       .arg(row.name, label->text())
                                                                       .arg(label->font().stretch())
                                                                       .arg(wanted)));
            stretched += wanted != 0;
        }
        QVERIFY(stretched > 0);
    }

    // design width: the width of the text as laid out, in design pixels.
    void textReachesItsDesignWidth_data()
    {
        // The values streamed into a row must follow the order and types of these columns. The
        // window is part of the key because label names repeat: Label11 exists in Form4 and in
        // Form1.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("designWidth");

        // A long run of one character adds up any error in its width: 421 pixels over 60
        // characters is about 7 each, so being off by a tenth of a pixel per character would
        // already miss by 6.
        QTest::newRow("Fresnel window: line of 60 underscores") << "Form5"
                                                                << "Label8" << 421;
        QTest::newRow("Fresnel window: Maximálny polomer 1. Fresnelovej zóny (bnmax) =") << "Form5"
                                                                                         << "Label10" << 280;
        QTest::newRow("Fresnel window: l1 = in Arial") << "Form5"
                                                       << "Label1" << 23;
        QTest::newRow("unit conversion: Vysielací výkon =") << "Form4"
                                                            << "Label11" << 122;
        QTest::newRow("unit conversion: line of 44 underscores") << "Form4"
                                                                 << "Label15" << 264;
        QTest::newRow("unit conversion: Watt / dBW / dBm") << "Form4"
                                                           << "Label2" << 126;
        // The blank belongs to the 27 pixels. It is counted because the advance is measured and
        // not the inked area.
        QTest::newRow("unit conversion: P = with its trailing blank") << "Form4"
                                                                      << "Label3" << 27;
        QTest::newRow("main window: Effective Isotropic Radiated Power :") << "Form1"
                                                                           << "Label28" << 170;
        QTest::newRow("main window: Max EIRP = 20dBm") << "Form1"
                                                       << "Label24" << 110;
        QTest::newRow("main window: m, one letter") << "Form1"
                                                    << "Label11" << 10;
    }

    void textReachesItsDesignWidth()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(int, designWidth);
        TForm* form = Window(window);
        QVERIFY(form);
        // The search covers nested children and needs both the name and the type to match;
        // otherwise it gives null and the next check stops the row.
        const auto* control = form->findChild<QLabel*>(label);
        QVERIFY(control);
        const int wanted = form->Scaled(designWidth);
        const int extent = TextExtent(control);
        // With a scaled width of 122, extents from 120 to 124 pass.
        QVERIFY2(std::abs(extent - wanted) <= Tolerance, qPrintable(QString("text %1 px wide, laid out %2 px").arg(extent).arg(wanted)));
        // A separate check, because the tolerance above lets the text run up to two pixels over;
        // the label must still be wide enough for what it really draws.
        QVERIFY2(control->width() >= extent, "the label clips its own text");
    }

    // gap: design pixels between the label's design width and the field it names.
    void textEndsBeforeItsField_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("gap");

        // The gap is written as the field's left edge minus the label's left edge plus its width:
        // 152 - (24 + 122) = 6.
        QTest::newRow("unit conversion: Vysielací výkon =") << "Form4"
                                                            << "Label11"
                                                            << "Edit4" << 152 - (24 + 122);
        // Here the gap is 0: the text ends exactly where the field starts, and the tolerance
        // allows two pixels either way.
        QTest::newRow("unit conversion: Zisk antény =") << "Form4"
                                                        << "Label13"
                                                        << "Edit5" << 152 - (56 + 96);
        QTest::newRow("Fresnel window: Číslo poradia FZ =") << "Form5"
                                                            << "Label7"
                                                            << "Edit4" << 328 - (216 + 105);
        QTest::newRow("Fresnel window: Polomer n-tej Fresnelovej zóny (bn) =") << "Form5"
                                                                               << "Label9"
                                                                               << "Edit6" << 328 - (104 + 211);
        QTest::newRow("main window: EIRP =") << "Form1"
                                             << "Label25"
                                             << "Edit10" << 53 - (8 + 41);
    }

    void textEndsBeforeItsField()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, field);
        QFETCH(int, gap);
        TForm* form = Window(window);
        QVERIFY(form);
        const auto* control = form->findChild<QLabel*>(label);
        const auto* next = form->findChild<QWidget*>(field);
        QVERIFY(control);
        QVERIFY(next);
        // Both ends are mapped to the form's coordinates, so the comparison holds even if the
        // label and the field have different parents.
        const int textEnd = control->mapTo(form, QPoint(TextExtent(control), 0)).x();
        const int fieldStart = next->mapTo(form, QPoint(0, 0)).x();
        // The difference is signed, so text running into its field gives a negative distance and
        // is measured against the gap like any other. For a scaled gap of 6, distances from 4 to 8
        // pass.
        QVERIFY2(std::abs(fieldStart - textEnd - form->Scaled(gap)) <= Tolerance,
                 qPrintable(QString("text ends %1 px before its field, laid out %2 px").arg(fieldStart - textEnd).arg(gap)));
    }
};

// The macro supplies main() and the QApplication behind qApp. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLabelWidths)
#include "tst_labelwidths.moc"
