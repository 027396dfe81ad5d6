#include "Colors.h"

QColor TColorValue::Resolve(const QPalette& palette) const
{
    switch (source_) {
    case TSource::Rgb: return QColor::fromRgb(rgb_);
    case TSource::BtnFace: return palette.color(QPalette::Button);
    case TSource::Window: return palette.color(QPalette::Base);
    case TSource::Inherited:
    case TSource::WindowText: break;
    }
    return palette.color(QPalette::WindowText);
}
