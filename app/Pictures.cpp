/*
 * Loads recorded painter commands from a resource and replays them scaled, into pixmaps for the
 * icons or straight onto a widget. Both paths rest on LoadDrawing and PaintDrawing: a drawing that
 * could not be read has an empty natural size, and PaintDrawing then leaves its target untouched.
 */
#include "Pictures.h"

#include "Scaling.h"

#include <QDataStream>
#include <QFile>
#include <QPainter>

TDrawing LoadDrawing(const QString& resource)
{
    TDrawing drawing;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return drawing;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);  // as recorded
    in >> drawing.Natural >> drawing.Commands;
    // The size is read before the commands, so a failed read can leave a drawing half filled; a
    // fresh empty one is returned instead.
    if (in.status() != QDataStream::Ok || drawing.Natural.isEmpty())
        return TDrawing{QSize(), QPicture()};
    return drawing;
}

void PaintDrawing(QPainter& painter, const TDrawing& drawing, const QRectF& target)
{
    if (drawing.Natural.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    // Scaling after the move keeps the target's corner itself unscaled. A drawing 32 wide in a
    // target 16 wide gets the factor 0.5.
    painter.scale(target.width() / drawing.Natural.width(), target.height() / drawing.Natural.height());
    painter.drawPicture(QPointF(0, 0), drawing.Commands);
    painter.restore();
}

QPixmap RenderPicture(const QString& resource, QSize size, qreal devicePixelRatio)
{
    // Size 16 at ratio 2 gives 32 device pixels, while the painter still works in 16 units.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintDrawing(painter, LoadDrawing(resource), QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

namespace {

QIcon IconOf(const QString& resource, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int side : sizes)
        icon.addPixmap(RenderPicture(resource, QSize(side, side), 1.0));
    return icon;
}

}  // namespace

QIcon WindowIcon()
{
    static const QIcon icon = IconOf(QStringLiteral(":/window_icon.picture"), {16, 32});
    return icon;
}

QIcon ProgramIcon()
{
    static const QIcon icon = IconOf(QStringLiteral(":/program_icon.picture"), {32, 64});
    return icon;
}

TImage::TImage(const QString& resource, double layoutScale, QWidget* parent) : QWidget(parent), drawing_(LoadDrawing(resource))
{
    pictureSize_ = QSize(Scaled(drawing_.Natural.width(), layoutScale), Scaled(drawing_.Natural.height(), layoutScale));
    setFocusPolicy(Qt::NoFocus);
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintDrawing(painter, drawing_, QRectF(QPointF(0, 0), QSizeF(pictureSize_)));
}
