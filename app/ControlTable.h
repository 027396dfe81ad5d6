#pragma once

#include "BitBtn.h"
#include "Colors.h"
#include "Edit.h"
#include "Fonts.h"

// The kinds of control a layout table can declare.
//   ckLabel        QLabel: one line, sized to its text, "&" shown as it is; paints its
//                  own background colour if the row gives one, else shows its parent's;
//                  takes no focus.
//   ckEdit         TEdit (QLineEdit): background colour, border, read-only, font colour.
//   ckRadioButton  QRadioButton: the radio buttons of one parent form one group.
//   ckButton       QPushButton with a caption.
//   ckBitBtn       TBitBtn of kind bitBtnKind (bkOK or bkClose); the caption is the stock one.
//   ckGroupBox     QGroupBox, caption optional; its font is inherited by its children.
//   ckImage        TImage: picture (":/name.picture") at its natural size, scaled like the layout;
//                  announced as a picture by its accessibleName, a sentence on what it shows.
// A label without text is decoration and is left out of the accessibility tree.
enum TControlKind { ckLabel, ckEdit, ckRadioButton, ckButton, ckBitBtn, ckGroupBox, ckImage };

// One row of a window's layout table. Positions and sizes are design pixels,
// (0, 0) at the top-left of the client area or of the holding group box.
// Members are listed in the order designated initializers must follow.
struct TControlRow {
    const char* name = "";  // objectName of the widget
    TControlKind kind = ckLabel;
    const char* parent = nullptr;  // a group box declared by an earlier row; nullptr: the client area
    int left = 0;
    int top = 0;
    int width = 0;  // labels size themselves to their text unless autoSize is false
    int height = 0;
    const char* text = "";          // caption or initial text, UTF-8, exactly as shown
    const char* picture = nullptr;  // ckImage: resource path
    TFontProperties font = {};      // no family: inherited from the parent
    TColorValue fontColor = clDefault;
    TColorValue color = clDefault;                // background; without one a control shows its parent's colour
    TEditBorder border = ebSunken;                // ckEdit
    bool readOnly = false;                        // ckEdit
    bool checked = false;                         // ckRadioButton selected at creation
    TBitBtnKind bitBtnKind = bkOK;                // ckBitBtn
    int tabOrder = -1;                            // position among the tab stops of the same parent; -1: no tab stop
    const char* accessibleName = nullptr;         // what a screen reader announces, e.g. "Frekvencia [MHz]"; pictures need one
    const char* accessibleDescription = nullptr;  // read after the name: what a button does that its caption does not say
    bool autoSize = true;                         // ckLabel: false keeps width and height as given
    int designWidth = 0;                          // ckLabel sized to its text: the width its text is stretched to; 0: none
};

// The edit field of a quantity that the window's quantity table in the core
// describes (a row with Field, InitialText and AccessibleName): its name,
// initial text and accessible name come from there, the rest from `row`.
template <class TQuantity>
consteval TControlRow QuantityEdit(const TQuantity& quantity, TControlRow row)
{
    row.name = quantity.Field;
    row.kind = ckEdit;
    row.text = quantity.InitialText;
    row.accessibleName = quantity.AccessibleName;
    return row;
}
