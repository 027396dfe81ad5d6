#pragma once

#include <QFont>

// Layout scaling. Every layout was designed for a window font whose text
// height is 13 pixels. When a window is created, the text height of "0" in its
// window font is measured, and every control position and size, every control
// font of its own and the client area are multiplied by measured / 13.
//
// "Text height" is the font's cell height: its ascent plus its descent, each
// rounded up to whole pixels, as the layouts' design toolkit reported it
// (QFontMetrics rounds both to nearest instead, which would make the
// stand-in face 12 pixels high and shrink every window by 8 percent while its
// texts stay as wide).
inline constexpr int DesignTextHeight = 13;

int TextHeight(const QFont& font);

// measured text height of the window font / 13
double LayoutScale(const QFont& windowFont);

// A design length multiplied by the layout scale, rounded to the nearest pixel.
int Scaled(int designPixels, double layoutScale);
