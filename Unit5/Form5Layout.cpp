#include "Form5Layout.h"

#include "FresnelZone.h"

#include "app/LayoutCheck.h"

namespace {

// Bold, at 13 instead of the window's 11. Label1 to Label4 name it, that is l1, l2 and the unit
// beside each; the group box's remaining labels name no font and so show the group's own.
constexpr TFontProperties Arial13{"Arial", 13, true};
// The group box's own font, which its labels take over.
constexpr TFontProperties GroupFont = fnWindowBold;
// Button1, Edit5 and Edit6 name this font because they sit inside the bold group box and have to
// look regular. Edit1 to Edit4 belong to the window and need no font of their own.
constexpr TFontProperties Plain11 = fnWindow;

// The edit field of a quantity: its name, initial text and accessible name
// come from the window's quantity table (FresnelZone.h).
consteval TControlRow QuantityField(const char* field, TControlRow row)
{
    return QuantityEdit(QuantityInField(FresnelQuantities, field), row);
}

// A row of underscores standing in for a separator line.
constexpr const char* SeparatorLine = "____________________________________________________________";  // 60

// clang-format off
constexpr TControlRow Rows[] = {
    {.name = "Image1", .kind = ckImage, .left = 0, .top = 0, .width = 465, .height = 177, .picture = ":/fresnel_zone.picture",
     .accessibleName = "Náčrt 1. Fresnelovej zóny: elipsa medzi anténami VA a PA ponad prekážku, s úsekmi l1 a l2 a polomermi bn a bn max"},

    {.name = "GroupBox1", .kind = ckGroupBox, .left = 8, .top = 184, .width = 449, .height = 217, .font = GroupFont, .tabOrder = 3},
    {.name = "Label1", .kind = ckLabel, .parent = "GroupBox1", .left = 16, .top = 32, .text = "l1 =", .font = Arial13, .designWidth = 23},
    {.name = "Label3", .kind = ckLabel, .parent = "GroupBox1", .left = 120, .top = 32, .text = "m", .font = Arial13, .designWidth = 12},
    {.name = "Label2", .kind = ckLabel, .parent = "GroupBox1", .left = 16, .top = 64, .text = "l2 =", .font = Arial13, .designWidth = 23},
    {.name = "Label4", .kind = ckLabel, .parent = "GroupBox1", .left = 120, .top = 64, .text = "m", .font = Arial13, .designWidth = 12},
    {.name = "Label5", .kind = ckLabel, .parent = "GroupBox1", .left = 248, .top = 32, .text = "Frekvencia =", .designWidth = 75},
    {.name = "Label6", .kind = ckLabel, .parent = "GroupBox1", .left = 400, .top = 40, .text = "MHz", .designWidth = 26},
    {.name = "Label7", .kind = ckLabel, .parent = "GroupBox1", .left = 216, .top = 64, .text = "Číslo poradia FZ =", .designWidth = 105},
    {.name = "Label8", .kind = ckLabel, .parent = "GroupBox1", .left = 16, .top = 88, .text = SeparatorLine, .designWidth = 421},
    {.name = "Button1", .kind = ckButton, .parent = "GroupBox1", .left = 192, .top = 112, .width = 73, .height = 25,
     .text = "Vypočítaj", .font = Plain11, .tabOrder = 2,
     .accessibleDescription = "Vypočítaj: polomer n-tej Fresnelovej zóny bn a maximálny polomer 1. zóny bnmax"},
    {.name = "Label9", .kind = ckLabel, .parent = "GroupBox1", .left = 104, .top = 155, .text = "Polomer n-tej Fresnelovej zóny (bn) =",
     .designWidth = 211},
    QuantityField("Edit6", {.parent = "GroupBox1", .left = 328, .top = 152, .width = 65, .height = 21, .font = Plain11,
     .readOnly = true, .tabOrder = 1}),
    {.name = "Label11", .kind = ckLabel, .parent = "GroupBox1", .left = 400, .top = 160, .text = "m", .designWidth = 10},
    {.name = "Label10", .kind = ckLabel, .parent = "GroupBox1", .left = 40, .top = 184,
     .text = "Maximálny polomer 1. Fresnelovej zóny (bnmax) =", .designWidth = 280},
    QuantityField("Edit5", {.parent = "GroupBox1", .left = 328, .top = 184, .width = 65, .height = 21, .font = Plain11,
     .readOnly = true, .tabOrder = 0}),
    {.name = "Label12", .kind = ckLabel, .parent = "GroupBox1", .left = 400, .top = 192, .text = "m", .designWidth = 10},

    // The input fields belong to the window and lie over the group box, each
    // just right of its label; they keep the regular window font.
    QuantityField("Edit1", {.left = 56, .top = 216, .width = 65, .height = 21, .tabOrder = 4}),
    QuantityField("Edit2", {.left = 56, .top = 248, .width = 65, .height = 21, .tabOrder = 0}),
    QuantityField("Edit3", {.left = 336, .top = 216, .width = 65, .height = 21, .tabOrder = 1}),
    QuantityField("Edit4", {.left = 336, .top = 248, .width = 65, .height = 21, .tabOrder = 2}),

    {.name = "BitBtn1", .kind = ckBitBtn, .left = 192, .top = 408, .width = 81, .height = 25, .bitBtnKind = bkClose, .tabOrder = 5},
};
// clang-format on
static_assert(IsValidLayout(Rows));

}  // namespace

// The span refers to the constant table above, which lives as long as the program, so callers may
// keep it. Tab positions count separately within each parent: the group box is 3 in the window, so
// its own 0, 1 and 2 (Edit5, Edit6, Button1) come between Edit4 at 2 and Edit1 at 4.
std::span<const TControlRow> Form5Layout()
{
    return Rows;
}
