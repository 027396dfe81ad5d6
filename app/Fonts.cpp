#include "Fonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

namespace {

double ScreenDpiFactor()
{
    // Without a screen the design size is kept; 120 dots per inch give 1.25.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
}

QFont MakeFont(const TFontProperties& wanted, int pixelHeight)
{
    QFont font(QString::fromUtf8(wanted.family));
    // Qt refuses a pixel size of zero or less, so a height left at 0 becomes 1.
    font.setPixelSize(std::max(1, pixelHeight));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    return font;
}

}  // namespace

QFont WindowFont()
{
    // At a factor of 1.25 the height of 11 becomes 13.75, rounded to 14.
    return MakeFont(fnWindow, int(std::lround(fnWindow.height * ScreenDpiFactor())));
}

QFont ControlFont(const TFontProperties& wanted, double layoutScale)
{
    return MakeFont(wanted, int(std::lround(wanted.height * layoutScale)));
}

int TextWidth(const QFont& font, const QString& text)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

namespace {

// The stretch of StretchedToWidth, from the widths at the stretches from low
// to high, which never shrink as the stretch grows: the highest stretch not
// wider than wanted and the lowest wider one are the nearest from either
// side, and of several stretches as wide as the nearer one the lowest wins.
template <class WidthAt>
int NearestStretch(int width, int natural, int low, int high, int guess, WidthAt widthAt)
{
    int below = std::clamp(guess, low, high);  // ends as the highest stretch not wider, low - 1 if none is
    if (widthAt(below) <= width) {
        while (below < high && widthAt(below + 1) <= width)
            ++below;
    } else {
        while (below >= low && widthAt(below) > width)
            --below;
    }
    const int above = below + 1;
    const int belowError = below >= low ? width - widthAt(below) : INT_MAX;
    const int aboveError = above <= high ? widthAt(above) - width : INT_MAX;
    const int naturalError = std::abs(natural - width);
    if (belowError <= aboveError && belowError < naturalError) {
        while (below > low && widthAt(below - 1) == widthAt(below))
            --below;
        return below;
    }
    return aboveError < naturalError ? above : 100;
}

}  // namespace

// Every stretch measured loads a face of its own, which is most of what
// building a window costs, so the widths are foreseen instead: a face's
// advances grow in proportion to its horizontal size, which the stretch sets
// in 1/64 pixel steps. What the foresight cannot settle is measured: a width
// foreseen within a hair of a whole pixel, and the stretch chosen, whose face
// the label loads anyway; if that one measures other than foreseen, every
// stretch the choice rests on is measured. A face hinted to whole pixels
// rounds each advance, so its widths do not grow in proportion: its text
// measures a whole number of pixels, and all its stretches are measured.
QFont StretchedToWidth(QFont font, const QString& text, int width)
{
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    const int natural = int(std::ceil(advance));
    if (natural <= 0 || natural == width)
        return font;
    const int guess = int(std::lround(100.0 * width / natural));
    const int low = std::max(1, guess - 3);
    const int high = std::min(4000, guess + 3);
    if (low > high)
        return font;

    std::array<int, 7> measured;
    measured.fill(-1);
    const auto measure = [&](int stretch) {
        int& known = measured[std::size_t(stretch - low)];
        if (known < 0) {
            QFont stretched = font;
            stretched.setStretch(stretch);
            known = TextWidth(stretched, text);
        }
        return known;
    };
    const qreal height64 = std::round(font.pixelSize() * 64.0);
    const qreal hair = 0.05 + 0.01 * text.size();
    const auto foreseen = [&](int stretch) { return advance * std::floor(height64 * stretch / 100) / height64; };
    const auto foresee = [&](int stretch) {
        const qreal foreseenAdvance = foreseen(stretch);
        if (std::ceil(foreseenAdvance - hair) != std::ceil(foreseenAdvance + hair))
            return measure(stretch);
        return int(std::ceil(foreseenAdvance));
    };

    const bool proportional = font.pixelSize() > 0 && advance != std::floor(advance);
    int best = proportional ? NearestStretch(width, natural, low, high, guess, foresee) : -1;
    if (best < 0 || (best != 100 && measure(best) != foresee(best)))
        best = NearestStretch(width, natural, low, high, guess, measure);
    font.setStretch(best);
    return font;
}
