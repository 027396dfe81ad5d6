#pragma once

#include <QIcon>
#include <QPicture>
#include <QPixmap>
#include <QString>
#include <QWidget>

// One of the program's drawings (":/name.picture"): the painter commands
// recorded from its SVG source at build time, and its natural size in
// device-independent pixels. An unreadable resource gives an empty drawing.
struct TDrawing {
    QSize Natural;
    QPicture Commands;
};
TDrawing LoadDrawing(const QString& resource);

// Replays the drawing scaled to fill `target`.
void PaintDrawing(QPainter& painter, const TDrawing& drawing, const QRectF& target);

// A drawing rendered at the given size in device-independent pixels, sharp
// on high-density screens.
QPixmap RenderPicture(const QString& resource, QSize size, qreal devicePixelRatio);

// The window icon (16 x 16, and 32 x 32) of the title bars and the program
// icon (32 x 32, and 64 x 64) of the application: their drawings drawn at
// those sizes at build time, as RenderPicture draws them.
QIcon WindowIcon();
QIcon ProgramIcon();

// A picture control: draws its picture at the picture's natural size,
// multiplied by the layout scale, at its top-left corner; takes no focus.
class TImage : public QWidget {
public:
    TImage(const QString& resource, double layoutScale, QWidget* parent);
    QSize PictureSize() const { return pictureSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TDrawing drawing_;
    QSize pictureSize_;
};
