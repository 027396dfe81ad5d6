#pragma once

#include <QColor>
#include <QPalette>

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

    constexpr bool IsInherited() const { return source_ == TSource::Inherited; }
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
