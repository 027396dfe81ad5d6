#include "Form4Layout.h"

#include "UnitConversion.h"

#include "app/LayoutCheck.h"

namespace {

// The face of the headings, the unit names and the formula labels beside the fields; the rows of
// fields and buttons name no font. The size 13 is in design pixels, the third value makes it bold,
// and italic keeps its default. It has to be constexpr because the constexpr table below copies
// it. A larger size widens the labels, and some have no room to spare: Label13 starts at 56 with a
// design width of 96 and so ends at 152, exactly where Edit5 begins, while Label3 ends at 16 + 27
// = 43, five pixels before Edit1.
constexpr TFontProperties Bold13{"MS Sans Serif", 13, true};

// The edit field of a quantity: its name, initial text and accessible name
// come from the window's quantity table (UnitConversion.h).
consteval TControlRow QuantityField(const char* field, TControlRow row)
{
    return QuantityEdit(QuantityInField(ConversionQuantities, field), row);
}

// A row of underscores standing in for a separator line.
constexpr const char* SeparatorLine = "____________________________________________";  // 44

// clang-format off
constexpr TControlRow Rows[] = {
    {.name = "Label1", .kind = ckLabel, .left = 8, .top = 16, .text = "Prevod výkonu medzi:", .designWidth = 105},
    {.name = "Label2", .kind = ckLabel, .left = 120, .top = 16, .text = "Watt / dBW / dBm", .font = Bold13, .designWidth = 126},
    {.name = "Label9", .kind = ckLabel, .left = 288, .top = 16, .text = "Výpočet výkonu:", .designWidth = 80},
    {.name = "Label10", .kind = ckLabel, .left = 376, .top = 16, .text = "ERP / EIRP", .font = Bold13, .designWidth = 82},
    {.name = "Label22", .kind = ckLabel, .left = 16, .top = 152, .text = "Prevod zisku antény:", .designWidth = 99},
    {.name = "Label25", .kind = ckLabel, .left = 120, .top = 152, .text = "dBd / dBi", .font = Bold13, .designWidth = 67},

    // Power: watts, dBW and dBm, one row and one button per unit.
    {.name = "GroupBox1", .kind = ckGroupBox, .left = 8, .top = 32, .width = 265, .height = 113, .tabOrder = 0},
    {.name = "Label3", .kind = ckLabel, .parent = "GroupBox1", .left = 16, .top = 16, .text = "P = ", .font = Bold13, .designWidth = 27},
    QuantityField("Edit1", {.parent = "GroupBox1", .left = 48, .top = 16, .width = 73, .height = 21, .tabOrder = 0}),
    {.name = "Label4", .kind = ckLabel, .parent = "GroupBox1", .left = 128, .top = 22, .text = "W", .font = Bold13, .designWidth = 15},
    {.name = "Button1", .kind = ckButton, .parent = "GroupBox1", .left = 184, .top = 16, .width = 65, .height = 17,
     .text = "Preveď", .tabOrder = 3, .accessibleDescription = "Preveď: W na dBW a dBm"},
    {.name = "Label6", .kind = ckLabel, .parent = "GroupBox1", .left = 16, .top = 48, .text = "P = ", .font = Bold13, .designWidth = 27},
    QuantityField("Edit2", {.parent = "GroupBox1", .left = 48, .top = 48, .width = 73, .height = 21, .tabOrder = 1}),
    {.name = "Label5", .kind = ckLabel, .parent = "GroupBox1", .left = 128, .top = 54, .text = "dBW", .font = Bold13, .designWidth = 34},
    {.name = "Button2", .kind = ckButton, .parent = "GroupBox1", .left = 184, .top = 48, .width = 65, .height = 17,
     .text = "Preveď", .tabOrder = 4, .accessibleDescription = "Preveď: dBW na W a dBm"},
    {.name = "Label7", .kind = ckLabel, .parent = "GroupBox1", .left = 16, .top = 80, .text = "P = ", .font = Bold13, .designWidth = 27},
    QuantityField("Edit3", {.parent = "GroupBox1", .left = 48, .top = 80, .width = 73, .height = 21, .tabOrder = 2}),
    {.name = "Label8", .kind = ckLabel, .parent = "GroupBox1", .left = 128, .top = 86, .text = "dBm", .font = Bold13, .designWidth = 32},
    {.name = "Button3", .kind = ckButton, .parent = "GroupBox1", .left = 184, .top = 80, .width = 65, .height = 17,
     .text = "Preveď", .tabOrder = 5, .accessibleDescription = "Preveď: dBm na W a dBW"},

    // ERP and EIRP from transmit power and antenna gain.
    {.name = "GroupBox2", .kind = ckGroupBox, .left = 288, .top = 32, .width = 297, .height = 217, .tabOrder = 1},
    {.name = "Label11", .kind = ckLabel, .parent = "GroupBox2", .left = 24, .top = 24, .text = "Vysielací výkon =", .font = Bold13,
     .designWidth = 122},
    QuantityField("Edit4", {.parent = "GroupBox2", .left = 152, .top = 24, .width = 65, .height = 21, .tabOrder = 0}),
    {.name = "Label12", .kind = ckLabel, .parent = "GroupBox2", .left = 224, .top = 24, .text = "dBW", .font = Bold13, .designWidth = 34},
    {.name = "Label13", .kind = ckLabel, .parent = "GroupBox2", .left = 56, .top = 56, .text = "Zisk antény = ", .font = Bold13,
     .designWidth = 96},
    QuantityField("Edit5", {.parent = "GroupBox2", .left = 152, .top = 56, .width = 65, .height = 21, .tabOrder = 1}),
    {.name = "Label14", .kind = ckLabel, .parent = "GroupBox2", .left = 224, .top = 56, .text = "dBi", .font = Bold13, .designWidth = 24},
    {.name = "Label15", .kind = ckLabel, .parent = "GroupBox2", .left = 16, .top = 80, .text = SeparatorLine, .designWidth = 264},
    {.name = "Button4", .kind = ckButton, .parent = "GroupBox2", .left = 120, .top = 104, .width = 65, .height = 25,
     .text = "Vypočítaj", .tabOrder = 2, .accessibleDescription = "Vypočítaj: ERP a EIRP z vysielacieho výkonu a zisku antény"},
    {.name = "Label16", .kind = ckLabel, .parent = "GroupBox2", .left = 8, .top = 154, .text = "ERP =", .font = Bold13, .designWidth = 44},
    QuantityField("Edit8", {.parent = "GroupBox2", .left = 56, .top = 152, .width = 65, .height = 21, .readOnly = true, .tabOrder = 3}),
    {.name = "Label18", .kind = ckLabel, .parent = "GroupBox2", .left = 136, .top = 154, .text = "dBW =", .font = Bold13,
     .designWidth = 46},
    QuantityField("Edit10", {.parent = "GroupBox2", .left = 192, .top = 152, .width = 73, .height = 21, .readOnly = true, .tabOrder = 5}),
    {.name = "Label20", .kind = ckLabel, .parent = "GroupBox2", .left = 272, .top = 154, .text = "W", .font = Bold13, .designWidth = 15},
    {.name = "Label17", .kind = ckLabel, .parent = "GroupBox2", .left = 8, .top = 186, .text = "EIRP =", .font = Bold13, .designWidth = 48},
    QuantityField("Edit9", {.parent = "GroupBox2", .left = 56, .top = 184, .width = 65, .height = 21, .readOnly = true, .tabOrder = 4}),
    {.name = "Label19", .kind = ckLabel, .parent = "GroupBox2", .left = 136, .top = 186, .text = "dBW =", .font = Bold13,
     .designWidth = 46},
    QuantityField("Edit11", {.parent = "GroupBox2", .left = 192, .top = 184, .width = 73, .height = 21, .readOnly = true, .tabOrder = 6}),
    {.name = "Label21", .kind = ckLabel, .parent = "GroupBox2", .left = 272, .top = 186, .text = "W", .font = Bold13, .designWidth = 15},

    // Antenna gain: dBd and dBi; the two buttons come first in the tab order.
    {.name = "GroupBox3", .kind = ckGroupBox, .left = 8, .top = 168, .width = 265, .height = 81, .tabOrder = 2},
    {.name = "Label26", .kind = ckLabel, .parent = "GroupBox3", .left = 8, .top = 17, .text = "Gr =", .font = Bold13, .designWidth = 29},
    QuantityField("Edit6", {.parent = "GroupBox3", .left = 48, .top = 16, .width = 73, .height = 21, .tabOrder = 2}),
    {.name = "Label24", .kind = ckLabel, .parent = "GroupBox3", .left = 128, .top = 22, .text = "dBd", .font = Bold13, .designWidth = 29},
    {.name = "Button5", .kind = ckButton, .parent = "GroupBox3", .left = 184, .top = 16, .width = 65, .height = 17,
     .text = "Preveď", .tabOrder = 0, .accessibleDescription = "Preveď: dBd na dBi"},
    {.name = "Label27", .kind = ckLabel, .parent = "GroupBox3", .left = 8, .top = 49, .text = "Ga =", .font = Bold13, .designWidth = 33},
    QuantityField("Edit7", {.parent = "GroupBox3", .left = 48, .top = 48, .width = 73, .height = 21, .tabOrder = 3}),
    {.name = "Label23", .kind = ckLabel, .parent = "GroupBox3", .left = 128, .top = 54, .text = "dBi", .font = Bold13, .designWidth = 24},
    {.name = "Button6", .kind = ckButton, .parent = "GroupBox3", .left = 184, .top = 48, .width = 65, .height = 17,
     .text = "Preveď", .tabOrder = 1, .accessibleDescription = "Preveď: dBi na dBd"},

    {.name = "BitBtn1", .kind = ckBitBtn, .left = 248, .top = 264, .width = 81, .height = 25, .bitBtnKind = bkClose, .tabOrder = 3},
};
// clang-format on
static_assert(IsValidLayout(Rows));

}  // namespace

// Gives the table to TForm4::BuildWindow as a view. The span owns and copies nothing; it stays
// valid because Rows has static storage and lives until the program ends, and its const elements
// keep callers from altering a row. Rows itself has internal linkage, so other source files reach
// it through this function. The table has passed IsValidLayout at compile time, so a layout that
// breaks those rules stops the build instead of showing up when the window opens.
std::span<const TControlRow> Form4Layout()
{
    // The span takes its length from the array's type, so a row added or removed needs no count
    // changed here. Rows come out in table order, which is separate from the tab order: in
    // GroupBox2 Edit10 is listed before Edit9 but has tab order 5 against 4, so the numbering runs
    // through both dBW results, Edit8 and Edit9, before both watt results, Edit10 and Edit11.
    // Moving a row therefore leaves its tab order as it was.
    return Rows;
}
