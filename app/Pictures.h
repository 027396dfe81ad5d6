#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QSvgRenderer;

// A picture of the program's resources (":/name.svg") drawn at the given
// size in device-independent pixels, sharp on high-density screens.
QPixmap RenderPicture(const QString& resource, QSize size, qreal devicePixelRatio);

// The window icon (16 x 16) of the title bars and the program icon (32 x 32) of the application.
QIcon WindowIcon();
QIcon ProgramIcon();

// A picture control: draws its picture at the picture's natural size,
// multiplied by the layout scale, at its top-left corner; takes no focus.
class TImage : public QWidget {
public:
    TImage(const QString& resource, double layoutScale, QWidget* parent);
    ~TImage() override;
    QSize PictureSize() const { return pictureSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
    QSize pictureSize_;
};
