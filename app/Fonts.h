#pragma once

#include <QFont>

// A font of a layout table. Heights are character heights in design pixels
// (96 pixels per inch); a font without a family is inherited from the parent.
struct TFontProperties {
    const char* family = nullptr;
    int height = 0;
    bool bold = false;
    bool italic = false;
};

// The window font of every window: "MS Sans Serif", character height 11 pixels.
inline constexpr TFontProperties fnWindow{"MS Sans Serif", 11};
// The window font with the bold style, as a control's own font.
inline constexpr TFontProperties fnWindowBold{"MS Sans Serif", 11, true};

// The faces the layouts name are not found on every system; these families of
// the same proportions stand in for them. Called once at start-up.
void InstallFontSubstitutes();

// The window font at the screen's resolution: its character height is
// multiplied by (logical dots per inch / 96), rounded.
QFont WindowFont();

// A control's own font: its character height multiplied by the layout scale, rounded.
QFont ControlFont(const TFontProperties& wanted, double layoutScale);

// The width in pixels the text takes in the font, rounded up to whole pixels.
int TextWidth(const QFont& font, const QString& text);

// The faces that stand in for the ones the windows were laid out in are
// narrower or wider, so a label would end short of its neighbour or run into
// it. Its text is stretched, all letters by the same factor, to the stretch
// that brings it nearest to the width it was laid out for: the lowest such
// stretch within 3 of the proportional guess, or none when no stretch there
// comes nearer than the font as it is.
QFont StretchedToWidth(QFont font, const QString& text, int width);
