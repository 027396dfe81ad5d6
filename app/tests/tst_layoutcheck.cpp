// The rules of a layout table, as the compile-time check reads them: each
// case is a small table that breaks one rule, next to the smallest table
// that keeps them all.

#include "app/LayoutCheck.h"

#include <QTest>

// Feeds small control tables to LayoutProblem at run time and compares the result with the one
// problem each table is built to have, while a complete table is also checked during compilation
// by IsValidLayout. The _data slot fills Qt Test's table, and the slot of the same name then runs
// once per row, fetching both columns by name. The shared rows at the top keep the tables short,
// so that the broken rule stands out. Both types are declared to Qt's meta-type system, which
// carries the values of test columns.
Q_DECLARE_METATYPE(TControlRow)
Q_DECLARE_METATYPE(TLayoutProblem)

namespace {

// Names no parent, so it takes tab place 0 of the client area; rows added to it below either clash
// with that place or avoid it.
constexpr TControlRow Box{.name = "GroupBox1", .kind = ckGroupBox, .tabOrder = 0};
// Also at tab place 0, but inside GroupBox1, so it does not clash with Box: places are counted
// separately under each parent.
constexpr TControlRow Field{.name = "Edit1", .kind = ckEdit, .parent = "GroupBox1", .tabOrder = 0};
constexpr TControlRow Caption{.name = "Label1", .kind = ckLabel, .text = "P = "};

// Every rule kept, in a table of the shape the windows use.
constexpr TControlRow ValidRows[] = {
    Caption,
    Box,
    Field,
    {.name = "Edit2", .kind = ckEdit, .parent = "GroupBox1", .border = ebNone, .readOnly = true, .tabOrder = 1},
    {.name = "RadioButton1", .kind = ckRadioButton, .text = "A", .checked = true, .tabOrder = 1},
    {.name = "Image1", .kind = ckImage, .picture = ":/signal_bars.picture"},
    {.name = "Label2", .kind = ckLabel, .width = 10, .height = 10, .text = "B", .autoSize = false},
    {.name = "BitBtn1", .kind = ckBitBtn, .bitBtnKind = bkClose, .tabOrder = 2},
};
// Stops the build if the table breaks a rule. Its tab places are 0, 1 and 2 in the client area
// (GroupBox1, RadioButton1, BitBtn1) and 0 and 1 inside GroupBox1 (Edit1, Edit2).
static_assert(IsValidLayout(ValidRows));

}  // namespace

class TestLayoutCheck : public QObject {
    Q_OBJECT

private slots:
    void tablesBreakingOneRuleAreFound_data()
    {
        QTest::addColumn<QList<TControlRow>>("rows");
        QTest::addColumn<TLayoutProblem>("problem");
        using P = TLayoutProblem;

        // The same rows as in the static_assert, copied into a list so that they also pass through
        // the run-time call.
        QTest::newRow("every rule kept") << QList<TControlRow>(std::begin(ValidRows), std::end(ValidRows)) << P::None;
        QTest::newRow("row without a name") << QList<TControlRow>{Caption, {.kind = ckLabel}} << P::UnnamedRow;
        // The two rows called Label1 differ in kind, so the name alone must be enough to make a
        // duplicate.
        QTest::newRow("name used twice") << QList<TControlRow>{Caption, Box, {.name = "Label1", .kind = ckEdit}} << P::DuplicateName;
        QTest::newRow("parent declared after its child") << QList<TControlRow>{Field, Box} << P::ParentNotDeclaredBefore;
        // A parent that is nowhere in the table gives the same problem as one that comes too late.
        QTest::newRow("parent misspelt") << QList<TControlRow>{Box, {.name = "Edit1", .kind = ckEdit, .parent = "GroupBox2"}}
                                         << P::ParentNotDeclaredBefore;
        // The parent is found here and stands before its child, so only its kind is left to object
        // to.
        QTest::newRow("label as a parent") << QList<TControlRow>{Caption, {.name = "Edit1", .kind = ckEdit, .parent = "Label1"}}
                                           << P::ParentHoldsNoControls;
        QTest::newRow("picture on a label") << QList<TControlRow>{{.name = "Label1", .kind = ckLabel, .picture = ":/signal_bars.picture"}}
                                            << P::PictureOnNonImage;
        QTest::newRow("image without a picture") << QList<TControlRow>{{.name = "Image1", .kind = ckImage}} << P::ImageWithoutPicture;
        QTest::newRow("border on a button") << QList<TControlRow>{{.name = "Button1", .kind = ckButton, .border = ebFlat}}
                                            << P::BorderOnNonEdit;
        QTest::newRow("read-only label") << QList<TControlRow>{{.name = "Label1", .kind = ckLabel, .readOnly = true}}
                                         << P::ReadOnlyOnNonEdit;
        QTest::newRow("checked button") << QList<TControlRow>{{.name = "Button1", .kind = ckButton, .checked = true}}
                                        << P::CheckedOnNonRadioButton;
        QTest::newRow("stock kind on a plain button")
            << QList<TControlRow>{{.name = "Button1", .kind = ckButton, .bitBtnKind = bkClose}} << P::StockKindOnNonBitBtn;
        QTest::newRow("fixed size on an edit field")
            << QList<TControlRow>{{.name = "Edit1", .kind = ckEdit, .autoSize = false}} << P::FixedSizeOnNonLabel;
        QTest::newRow("design width on a label of fixed size")
            << QList<TControlRow>{{.name = "Label1", .kind = ckLabel, .autoSize = false, .designWidth = 40}} << P::DesignWidthOnFixedSize;
        // autoSize keeps its default here, yet the problem is the same as for a label of fixed
        // size.
        QTest::newRow("design width on an edit field")
            << QList<TControlRow>{{.name = "Edit1", .kind = ckEdit, .designWidth = 40}} << P::DesignWidthOnFixedSize;
        QTest::newRow("text on a bitmap button")
            << QList<TControlRow>{{.name = "BitBtn1", .kind = ckBitBtn, .text = "OK"}} << P::TextOnControlWithoutOne;
        // Place 0 counts as a tab stop, so a row that sets no tabOrder has to be told apart from
        // one that sets 0.
        QTest::newRow("tab stop on a label") << QList<TControlRow>{{.name = "Label1", .kind = ckLabel, .tabOrder = 0}}
                                             << P::TabStopOnControlWithoutFocus;
        QTest::newRow("two tab stops of the client area in one place")
            << QList<TControlRow>{Box, {.name = "Button1", .kind = ckButton, .tabOrder = 0}} << P::DuplicateTabOrder;
        QTest::newRow("two tab stops of a group box in one place")
            << QList<TControlRow>{Box, Field, {.name = "Edit2", .kind = ckEdit, .parent = "GroupBox1", .tabOrder = 0}}
            << P::DuplicateTabOrder;
        // Box and Field both have place 0, but in the client area and in GroupBox1; Edit2 takes
        // place 1 of the client area, so nothing clashes.
        QTest::newRow("same tab order under different parents")
            << QList<TControlRow>{Box, Field, {.name = "Edit2", .kind = ckEdit, .tabOrder = 1}} << P::None;
    }

    void tablesBreakingOneRuleAreFound()
    {
        QFETCH(QList<TControlRow>, rows);
        QFETCH(TLayoutProblem, problem);
        // Only one problem comes back per table, so a new table should break a single rule; with
        // two broken, the result would hang on the order of the checks.
        QCOMPARE(LayoutProblem(rows), problem);
    }
};

// Creates no application object, which is enough because the cases handle plain data and no
// widgets.
QTEST_APPLESS_MAIN(TestLayoutCheck)
#include "tst_layoutcheck.moc"
