#include "Pictures.h"

#include "Scaling.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap RenderPicture(const QString& resource, QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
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
    static const QIcon icon = IconOf(QStringLiteral(":/window_icon.svg"), {16, 32});
    return icon;
}

QIcon ProgramIcon()
{
    static const QIcon icon = IconOf(QStringLiteral(":/program_icon.svg"), {32, 64});
    return icon;
}

TImage::TImage(const QString& resource, double layoutScale, QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(resource, this))
{
    const QSize natural = renderer_->defaultSize();
    pictureSize_ = QSize(Scaled(natural.width(), layoutScale), Scaled(natural.height(), layoutScale));
    setFocusPolicy(Qt::NoFocus);
}

TImage::~TImage() = default;

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(pictureSize_)));
}
