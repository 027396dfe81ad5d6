#include "BitBtn.h"

#include "Pictures.h"
#include "Scaling.h"

#include <QGuiApplication>

namespace {

inline constexpr int GlyphSide = 18;

QIcon Glyph(TBitBtnKind kind, int side, qreal devicePixelRatio)
{
    const QString resource = kind == bkOK ? QStringLiteral(":/glyph_ok.svg") : QStringLiteral(":/glyph_close.svg");
    // The disabled image is the toolkit's greyed form of this one.
    return QIcon(RenderPicture(resource, QSize(side, side), devicePixelRatio));
}

}  // namespace

TBitBtn::TBitBtn(TBitBtnKind kind, double layoutScale, QWidget* parent) : QPushButton(parent), kind_(kind)
{
    setAutoDefault(false);
    setText(kind == bkOK ? QStringLiteral("OK") : QStringLiteral("&Close"));
    const int side = Scaled(GlyphSide, layoutScale);
    setIcon(Glyph(kind, side, qApp->devicePixelRatio()));
    setIconSize(QSize(side, side));
    if (kind == bkClose)
        connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}
