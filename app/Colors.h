#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// A colour of a control in a layout table: inherited from the parent, a fixed
// RGB value, or one of the system colours, which follow the palette.
class TColorValue {
public:
    enum class TSource : unsigned char { Inherited, Rgb, BtnFace, Window, WindowText };

    constexpr TColorValue() = default;
    constexpr explicit TColorValue(TSource source, QRgb rgb = 0) : source_(source), rgb_(rgb) {}
    static constexpr TColorValue Rgb(int red, int green, int blue)
    {
        return TColorValue(TSource::Rgb, 0xff000000u | (unsigned(red) << 16) | (unsigned(green) << 8) | unsigned(blue));
    }
    static TColorValue Rgb(const QColor& color) { return Rgb(color.red(), color.green(), color.blue()); }

    constexpr bool IsInherited() const { return source_ == TSource::Inherited; }
    constexpr bool IsFixed() const { return source_ == TSource::Rgb; }
    constexpr bool operator==(const TColorValue&) const = default;
    // The colour to paint with; an inherited colour resolves to the palette's window text.
    QColor Resolve(const QPalette& palette) const;

private:
    TSource source_ = TSource::Inherited;
    QRgb rgb_ = 0;
};

inline constexpr TColorValue clDefault{};
inline constexpr TColorValue clBtnFace{TColorValue::TSource::BtnFace};
inline constexpr TColorValue clWindow{TColorValue::TSource::Window};
inline constexpr TColorValue clWindowText{TColorValue::TSource::WindowText};
inline constexpr TColorValue clWhite = TColorValue::Rgb(255, 255, 255);
inline constexpr TColorValue clCream = TColorValue::Rgb(255, 251, 240);
inline constexpr TColorValue clSkyBlue = TColorValue::Rgb(166, 202, 240);
inline constexpr TColorValue clBlue = TColorValue::Rgb(0, 0, 255);
inline constexpr TColorValue clBlack = TColorValue::Rgb(0, 0, 0);
inline constexpr TColorValue clRed = TColorValue::Rgb(255, 0, 0);

// The contrast of two colours as WCAG 2.1 defines it, from 1 (the same
// luminance) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast of a text against its background (WCAG 2.1 AA).
inline constexpr double ReadableContrast = 4.5;

// Gives a control the background and font colour of its layout row, under
// the program's one rule for dark, high-contrast and any other palette:
//   - on a background the design fixes, the text is fixed too: the design's
//     own text colour, black where it names none, so that a palette's light
//     text never lands on a light design colour;
//   - on a background that follows the system, the text follows the system:
//     black stands for the system's text colour, and any other colour the
//     design gives is kept while it reads against the system's background
//     and otherwise drawn toward the system's text colour until it does (a
//     colour the design itself sets below 4.5:1 on white, the red EIRP, keeps
//     the contrast the design gives it).
// A disabled text on a fixed background shows halfway to its background.
// The colours are worked out again whenever the palette changes.
void SetDesignColors(QWidget* control, TColorValue background, TColorValue text);
// Changes the font colour alone, under the same rule.
void SetDesignTextColor(QWidget* control, TColorValue text);
// Changes the background alone, under the same rule.
void SetDesignBackground(QWidget* control, TColorValue background);
