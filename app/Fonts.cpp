/*
 * Turns the font descriptions of the layouts into fonts sized in pixels. WindowFont scales by the
 * screen's resolution and ControlFont by the layout scale it is given; both round the height and
 * build the font in MakeFont.
 */
#include "Fonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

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
