#include "Form1Layout.h"

#include "LinkQuantities.h"

#include "app/LayoutCheck.h"

namespace {

// A short name that keeps the rows readable. A row that leaves out the font keeps the table's
// default, which is not bold: Label28 is drawn in the plain font and Label25 in this one. Among
// the edit fields, Edit10 and Edit11 use it.
constexpr TFontProperties Bold = fnWindowBold;

// The edit field of a link quantity: its name, initial text and accessible
// name come from the quantity table (LinkQuantities.h).
consteval TControlRow QuantityField(const char* field, TControlRow row)
{
    return QuantityEdit(LinkQuantityInField(field), row);
}

// Labels lie on the link diagram, each over the part of the picture it names.
// clang-format off
constexpr TControlRow Rows[] = {
    {.name = "Image1", .kind = ckImage, .left = 0, .top = 0, .width = 617, .height = 305, .picture = ":/link_diagram.picture",
     .accessibleName = "Schéma rádiového spoja: dve parabolické antény VA a PA oproti sebe ponad oblak, každá pripojená káblom k počítaču PC1 a PC2"},
    {.name = "Image2", .kind = ckImage, .left = 400, .top = 272, .width = 33, .height = 25, .picture = ":/signal_bars.picture",
     .accessibleName = "Stĺpce sily signálu od najslabšieho -87 dBm po najsilnejší -57 dBm"},

    {.name = "Label28", .kind = ckLabel, .left = 8, .top = 15, .text = "Effective Isotropic Radiated Power :", .color = clWhite,
     .designWidth = 170},
    {.name = "Label25", .kind = ckLabel, .left = 8, .top = 33, .text = "EIRP =", .font = Bold, .color = clWhite, .designWidth = 41},
    {.name = "Label26", .kind = ckLabel, .left = 104, .top = 33, .text = "dBm", .font = Bold, .color = clWhite, .designWidth = 25},
    {.name = "Label5", .kind = ckLabel, .left = 248, .top = 25, .text = "L =", .font = Bold, .color = clWhite, .designWidth = 19},
    {.name = "Label11", .kind = ckLabel, .left = 322, .top = 25, .text = "m", .font = Bold, .color = clWhite, .designWidth = 10},
    {.name = "Label29", .kind = ckLabel, .left = 416, .top = 15, .text = "Maximálny polomer 1. Fresnelovej zóny :", .color = clWhite,
     .designWidth = 189},
    {.name = "Label27", .kind = ckLabel, .left = 464, .top = 33, .text = "b1max =", .font = Bold, .color = clWhite, .designWidth = 48},
    {.name = "Label12", .kind = ckLabel, .left = 570, .top = 33, .text = "m", .font = Bold, .color = clWhite, .designWidth = 10},
    {.name = "Label1", .kind = ckLabel, .left = 160, .top = 65, .text = "VA", .font = Bold, .color = clWhite, .designWidth = 17},
    {.name = "Label2", .kind = ckLabel, .left = 408, .top = 65, .text = "PA", .font = Bold, .color = clWhite, .designWidth = 17},
    {.name = "Label8", .kind = ckLabel, .left = 255, .top = 87, .text = "Tlmenie šírením", .font = Bold, .color = clSkyBlue,
     .designWidth = 90},
    {.name = "Label10", .kind = ckLabel, .left = 256, .top = 104, .text = "TS =", .font = Bold, .color = clSkyBlue, .designWidth = 28},
    {.name = "Label19", .kind = ckLabel, .left = 328, .top = 104, .text = "dB", .font = Bold, .color = clSkyBlue, .designWidth = 16},
    {.name = "Label13", .kind = ckLabel, .left = 74, .top = 89, .text = "dBi", .font = Bold, .color = clWhite, .designWidth = 19},
    {.name = "Label14", .kind = ckLabel, .left = 562, .top = 89, .text = "dBi", .font = Bold, .color = clWhite, .designWidth = 19},
    {.name = "Label6", .kind = ckLabel, .left = 8, .top = 143, .text = "Tlmenie kábla", .font = Bold, .color = clWhite, .designWidth = 80},
    {.name = "Label9", .kind = ckLabel, .left = 496, .top = 143, .text = "Tlmenie kábla", .font = Bold, .color = clWhite,
     .designWidth = 80},
    {.name = "Label15", .kind = ckLabel, .left = 74, .top = 161, .text = "dB", .font = Bold, .color = clWhite, .designWidth = 16},
    {.name = "Label16", .kind = ckLabel, .left = 562, .top = 161, .text = "dB", .font = Bold, .color = clWhite, .designWidth = 16},
    {.name = "Label3", .kind = ckLabel, .left = 168, .top = 169, .text = "PC1", .font = Bold, .color = clWhite, .designWidth = 24},
    {.name = "Label4", .kind = ckLabel, .left = 400, .top = 169, .text = "PC2", .font = Bold, .color = clWhite, .designWidth = 24},
    {.name = "Label21", .kind = ckLabel, .left = 264, .top = 185, .text = "Frekvencia", .font = Bold, .color = clWhite, .designWidth = 64},
    {.name = "Label20", .kind = ckLabel, .left = 330, .top = 201, .text = "MHz", .font = Bold, .color = clWhite, .designWidth = 26},
    {.name = "Label7", .kind = ckLabel, .left = 8, .top = 209, .text = "Vysielací výkon", .font = Bold, .color = clWhite,
     .designWidth = 90},
    {.name = "Label17", .kind = ckLabel, .left = 74, .top = 225, .text = "dBm", .font = Bold, .color = clWhite, .designWidth = 25},
    {.name = "Label18", .kind = ckLabel, .left = 562, .top = 225, .text = "dBm", .font = Bold, .color = clWhite, .designWidth = 25},
    {.name = "Label24", .kind = ckLabel, .left = 128, .top = 281, .text = "Max EIRP = 20dBm", .font = Bold, .color = clWhite,
     .designWidth = 110},
    {.name = "Label22", .kind = ckLabel, .left = 352, .top = 281, .text = "-87dBm", .font = Bold, .color = clWhite, .designWidth = 43},
    {.name = "Label23", .kind = ckLabel, .left = 440, .top = 281, .text = "-57dBm", .font = Bold, .color = clWhite, .designWidth = 43},

    QuantityField("Edit1", {.left = 24, .top = 88, .width = 49, .height = 19,
     .color = clCream, .border = ebFlat, .tabOrder = 0}),
    QuantityField("Edit2", {.left = 24, .top = 160, .width = 49, .height = 19,
     .color = clCream, .border = ebFlat, .tabOrder = 1}),
    QuantityField("Edit3", {.left = 24, .top = 224, .width = 49, .height = 19,
     .color = clCream, .border = ebFlat, .tabOrder = 2}),
    QuantityField("Edit4", {.left = 272, .top = 24, .width = 49, .height = 19,
     .color = clCream, .border = ebFlat, .tabOrder = 3}),
    QuantityField("Edit5", {.left = 286, .top = 104, .width = 40, .height = 19,
     .color = clSkyBlue, .border = ebNone, .readOnly = true, .tabOrder = 4}),
    QuantityField("Edit6", {.left = 512, .top = 88, .width = 49, .height = 19,
     .color = clCream, .border = ebFlat, .tabOrder = 5}),
    QuantityField("Edit7", {.left = 512, .top = 160, .width = 49, .height = 19,
     .color = clCream, .border = ebFlat, .tabOrder = 6}),
    QuantityField("Edit8", {.left = 512, .top = 224, .width = 49, .height = 19,
     .color = clCream, .border = ebFlat, .tabOrder = 7}),
    QuantityField("Edit9", {.left = 272, .top = 200, .width = 57, .height = 19,
     .color = clCream, .border = ebFlat, .tabOrder = 8}),
    QuantityField("Edit10", {.left = 53, .top = 32, .width = 47, .height = 21, .font = Bold,
     .fontColor = clBlack, .color = clWindow, .border = ebNone, .readOnly = true, .tabOrder = 9,
     .accessibleDescription = "Povolený limit EIRP je 20 dBm"}),
    QuantityField("Edit11", {.left = 520, .top = 32, .width = 47, .height = 21, .font = Bold,
     .color = clWindow, .border = ebNone, .readOnly = true, .tabOrder = 15}),

    {.name = "RadioButton1", .kind = ckRadioButton, .left = 8, .top = 70, .width = 73, .height = 17, .text = "Zisk VA",
     .font = Bold, .fontColor = clBlue, .color = clWhite, .tabOrder = 10,
     .accessibleDescription = "Hľadaná veličina: zisk vysielacej antény"},
    {.name = "RadioButton2", .kind = ckRadioButton, .left = 224, .top = 6, .width = 137, .height = 17, .text = "Vzdialenosť VA - PA",
     .font = Bold, .fontColor = clBlue, .color = clWhite, .checked = true, .tabOrder = 11,
     .accessibleDescription = "Hľadaná veličina: vzdialenosť medzi anténami"},
    {.name = "RadioButton3", .kind = ckRadioButton, .left = 496, .top = 70, .width = 73, .height = 17, .text = "Zisk PA",
     .font = Bold, .fontColor = clBlue, .color = clWhite, .tabOrder = 12,
     .accessibleDescription = "Hľadaná veličina: zisk prijímacej antény"},
    {.name = "RadioButton4", .kind = ckRadioButton, .left = 496, .top = 206, .width = 121, .height = 17, .text = "Prijímaný výkon",
     .font = Bold, .fontColor = clBlue, .color = clWhite, .tabOrder = 13,
     .accessibleDescription = "Hľadaná veličina: prijímaný výkon"},

    {.name = "BitBtn1", .kind = ckBitBtn, .left = 264, .top = 240, .width = 73, .height = 25, .font = Bold, .fontColor = clBlack,
     .bitBtnKind = bkOK, .tabOrder = 14,
     .accessibleDescription = "Vypočítať hľadanú veličinu, EIRP, tlmenie šírením a maximálny polomer 1. Fresnelovej zóny"},
};
// clang-format on
static_assert(IsValidLayout(Rows));

}  // namespace

std::span<const TControlRow> Form1Layout()
{
    // The view points at an array with static storage, so it stays valid for the whole run and
    // nothing is copied. Moving a row changes what covers what: Image1 spans nearly the whole
    // client area and would hide any control placed before it. Moving a row does not change the
    // Tab order; Edit11, for instance, stands before the radio buttons here but has tabOrder 15,
    // after the OK button's 14.
    return Rows;
}
