#include "Scaling.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

// Font metrics come in 1/64 pixel steps; a value a step above a whole pixel is that pixel.
int RoundUpToPixel(qreal value)
{
    return int(std::ceil(value - 1.0 / 64));
}

}  // namespace

int TextHeight(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return RoundUpToPixel(metrics.ascent()) + RoundUpToPixel(metrics.descent());
}

double LayoutScale(const QFont& windowFont)
{
    return double(TextHeight(windowFont)) / DesignTextHeight;
}

int Scaled(int designPixels, double layoutScale)
{
    return int(std::lround(designPixels * layoutScale));
}
