/*
 * Supplies the help window's controls as a constant table that TPomoc::BuildWindow reads twice.
 * The first reading hands the rows to BuildControls. The second picks the labels that name a font
 * family and takes their widths as upper limits for condensing the text. Positions and sizes are
 * design units that the form scales, and a label's left and top count from the corner of the group
 * box it names as parent. The table is checked at compile time, so a layout that IsValidLayout
 * rejects stops the build instead of showing up in the window.
 */
#include "PomocLayout.h"

#include "app/LayoutCheck.h"

namespace {

// The group box's own font; the two headings take it over, every other label has a font of its own.
constexpr TFontProperties GroupFont{"MS Sans Serif", 12, true};
// The third field is left out and so is false, which makes these labels regular beside the bold
// headings. Naming a family here also matters to TPomoc::BuildWindow: a label row with a family
// joins the common condensing, while the headings Label5 and Label4 give no font and are passed
// over. For example, a text that comes out 480 wide in a room of 434 asks for a stretch of
// int(100.0 * 434 / 480) = 90, and that stretch then applies to the other labels with their own
// font too.
constexpr TFontProperties Plain12{"MS Sans Serif", 12};
// Used by Label20 alone, which continues the line begun by Label19. The two nearly touch: Label19
// starts at 8 with room for 191, so it ends before 199, and Label20 starts at 200. Its own room of
// 221 ends at 421, inside the group box's 457. Widening either text means checking these sums
// again.
constexpr TFontProperties Plain11{"MS Sans Serif", 11};

// Each label shows its text exactly, blanks at the ends and double blanks
// inside included; the texts are written as the program has always shown them.
// A label sizes itself to its text; its width here is the room the text was
// laid out for, which a wider stand-in face must not overrun (TPomoc).
// clang-format off
constexpr TControlRow Rows[] = {
    {.name = "Info", .kind = ckGroupBox, .left = 8, .top = 8, .width = 457, .height = 393,
     .text = " Informácie o programe ", .font = GroupFont, .color = clBtnFace, .tabOrder = 0},

    {.name = "Label2", .kind = ckLabel, .parent = "Info", .left = 8, .top = 24, .width = 356, .height = 13,
     .text = "Program slúži na výpočet parametrov rádiovéhio spoja pri návrhu WiFi siete.", .font = Plain12},
    {.name = "Label1", .kind = ckLabel, .parent = "Info", .left = 8, .top = 40, .width = 434, .height = 13,
     .text = "Program pri výpočte útlmu počíta s tlmením šírením pre danú vzdialenosť priamej  viditeľnosti", .font = Plain12},
    {.name = "Label3", .kind = ckLabel, .parent = "Info", .left = 8, .top = 56, .width = 161, .height = 13,
     .text = " v závislosti na použitej frekvencií.", .font = Plain12},

    {.name = "Label5", .kind = ckLabel, .parent = "Info", .left = 8, .top = 80, .width = 118, .height = 13, .text = "Umožnuje vypočítať "},
    {.name = "Label18", .kind = ckLabel, .parent = "Info", .left = 128, .top = 80, .width = 164, .height = 13,
     .text = "(v závislosti na zvolenej možnosti) :", .font = Plain12},
    {.name = "Label6", .kind = ckLabel, .parent = "Info", .left = 40, .top = 96, .width = 140, .height = 13,
     .text = "1. Zisk vysielacej antény [dBi]", .font = Plain12},
    {.name = "Label7", .kind = ckLabel, .parent = "Info", .left = 40, .top = 112, .width = 138, .height = 13,
     .text = "2. Zisk prijímacej antény [dBi]", .font = Plain12},
    {.name = "Label8", .kind = ckLabel, .parent = "Info", .left = 40, .top = 128, .width = 212, .height = 13,
     .text = "3. Maximálnu vzdialenosť medzi anténami [m]", .font = Plain12},
    {.name = "Label9", .kind = ckLabel, .parent = "Info", .left = 40, .top = 144, .width = 116, .height = 13,
     .text = "4. Prijímaný výkon [dBm]", .font = Plain12},

    {.name = "Label4", .kind = ckLabel, .parent = "Info", .left = 8, .top = 168, .width = 132, .height = 13, .text = "Doplnkové informácie :"},
    {.name = "Label10", .kind = ckLabel, .parent = "Info", .left = 32, .top = 184, .width = 233, .height = 13,
     .text = "1. Efektívny izotropný vyžirený výkon EIRP [dBm]", .font = Plain12},
    {.name = "Label11", .kind = ckLabel, .parent = "Info", .left = 32, .top = 200, .width = 125, .height = 13,
     .text = "2. Tlmenie šírením TS [dB]", .font = Plain12},
    {.name = "Label17", .kind = ckLabel, .parent = "Info", .left = 32, .top = 216, .width = 212, .height = 13,
     .text = "3. Maximálny polomer 1. Fresnelovej zóny [m]", .font = Plain12},

    {.name = "Label12", .kind = ckLabel, .parent = "Info", .left = 8, .top = 240, .width = 422, .height = 13,
     .text = "* Maximálny vysielací a minimálny prijímaný výkon určuje výrobca hardwaru sieťovej karty.", .font = Plain12},
    {.name = "Label13", .kind = ckLabel, .parent = "Info", .left = 8, .top = 256, .width = 413, .height = 13,
     .text = "* Tlmenie kábla je závislé na použitom materiály samotného kábla + tlmenie konektormi. ", .font = Plain12},
    {.name = "Label14", .kind = ckLabel, .parent = "Info", .left = 8, .top = 272, .width = 123, .height = 13,
     .text = "* Predpokladaný PSV = 1.", .font = Plain12},
    {.name = "Label15", .kind = ckLabel, .parent = "Info", .left = 8, .top = 288, .width = 409, .height = 13,
     .text = "* Podľa IEEE 802.11 je EIRP max  20dBm a prijímaný výkon je definovaný v siedmich  ", .font = Plain12},
    {.name = "Label16", .kind = ckLabel, .parent = "Info", .left = 16, .top = 304, .width = 157, .height = 13,
     .text = " stupňoch od -87dBm až -57dBm.", .font = Plain12},
    {.name = "Label19", .kind = ckLabel, .parent = "Info", .left = 8, .top = 320, .width = 191, .height = 13,
     .text = "* Polomer 1. Fresnelovej zóny určuje tzv.", .font = Plain12},
    {.name = "Label20", .kind = ckLabel, .parent = "Info", .left = 200, .top = 320, .width = 221, .height = 13,
     .text = "\"Význačný objem pre rádiový prenos\" v ktorom", .font = Plain11},
    {.name = "Label21", .kind = ckLabel, .parent = "Info", .left = 16, .top = 336, .width = 405, .height = 13,
     .text = "sa šíri najväčšia časť elektromagnetickej energie. Pri realizácií takéhoto spoja je nutné", .font = Plain12},
    {.name = "Label22", .kind = ckLabel, .parent = "Info", .left = 16, .top = 352, .width = 420, .height = 13,
     .text = "aby okolité predmety napr. stromy, strechy budov a pod. nezasahovali do polomeru 1. FZ.", .font = Plain12},
    {.name = "Label23", .kind = ckLabel, .parent = "Info", .left = 16, .top = 368, .width = 345, .height = 13,
     .text = "V opačnom prípade by prudko klesla intenzity signálu v prijímacej anténe.", .font = Plain12},

    {.name = "BitBtn1", .kind = ckBitBtn, .left = 192, .top = 408, .width = 81, .height = 25, .bitBtnKind = bkClose, .tabOrder = 1},
};
// clang-format on
static_assert(IsValidLayout(Rows));

}  // namespace

// The span is a view and copies nothing. It may be kept or asked for repeatedly, because the rows
// have static storage and live as long as the program.
std::span<const TControlRow> PomocLayout()
{
    // The array converts to a span that carries its length, here 25 rows: the group box, 23 labels
    // and the button. Adding a row needs no count changed here, but the help window's test expects
    // exactly 23 labels.
    return Rows;
}
