#include "BitBtn.h"

#include "Pictures.h"
#include "Scaling.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

inline constexpr int GlyphSide = 18;
inline constexpr int FocusInset = 3;  // design pixels between the button's edge and its focus rectangle

QIcon Glyph(TBitBtnKind kind, int side, qreal devicePixelRatio)
{
    const QString resource = kind == bkOK ? QStringLiteral(":/glyph_ok.picture") : QStringLiteral(":/glyph_close.picture");
    // The disabled image is the toolkit's greyed form of this one.
    return QIcon(RenderPicture(resource, QSize(side, side), devicePixelRatio));
}

}  // namespace

TBitBtn::TBitBtn(TBitBtnKind kind, double layoutScale, QWidget* parent)
    : QPushButton(parent), kind_(kind), focusInset_(Scaled(FocusInset, layoutScale))
{
    setAutoDefault(false);
    setText(kind == bkOK ? QStringLiteral("OK") : QStringLiteral("&Close"));
    const int side = Scaled(GlyphSide, layoutScale);
    setIcon(Glyph(kind, side, qApp->devicePixelRatio()));
    setIconSize(QSize(side, side));
    if (kind == bkClose) {
        // The caption is the stock English one; what it does is told in the program's language.
        setAccessibleDescription(QStringLiteral("Zavrieť okno"));
        connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
    }
}

// The default button wears the highlighted frame that the style gives a
// focused button, so the focus shows besides as a dotted rectangle inside it.
void TBitBtn::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(focusInset_, focusInset_, -focusInset_ - 1, -focusInset_ - 1));
}
