// Records one of the program's SVG drawings as the painter commands that draw
// it, so the program replays them at any scale without parsing SVG at run
// time (no SVG library, XML reader or document tree in its memory).
//   record_picture <drawing.svg> <drawing.picture>
// The file holds the drawing's natural size and the recorded QPicture (see
// app/Pictures.cpp, which reads it).
//
// An icon is drawn from its recording at build time too, at each of its fixed
// sizes, as the program would draw it at start-up:
//   record_picture --icon <drawing.picture> <drawing.icon> <side>...
// The file holds the number of images, then each image's size and its pixels
// (premultiplied ARGB, 4 bytes a pixel, row by row).

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// Writes the file through `write`, in the streams' format of Qt 6.0; 0 if all was written.
template <class Write>
int WriteFile(const QString& target, Write write)
{
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "record_picture: cannot write %s\n", qPrintable(target));
        return 1;
    }
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    write(out);
    return out.status() == QDataStream::Ok && file.flush() ? 0 : 1;
}

int Record(const QString& source, const QString& target)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "record_picture: cannot read %s\n", qPrintable(source));
        return 1;
    }
    const QSize natural = renderer.defaultSize();
    QPicture picture;
    {
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(natural)));
    }

    return WriteFile(target, [&](QDataStream& out) { out << natural << picture; });
}

// Draws the recording as the program draws a drawing into a pixmap
// (app/Pictures.cpp, RenderPicture at a device pixel ratio of 1).
int DrawIcon(const QString& recording, const QString& target, const QStringList& sides)
{
    QFile in(recording);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "record_picture: cannot read %s\n", qPrintable(recording));
        return 1;
    }
    QDataStream stream(&in);
    stream.setVersion(QDataStream::Qt_6_0);
    QSize natural;
    QPicture picture;
    stream >> natural >> picture;
    if (stream.status() != QDataStream::Ok || natural.isEmpty()) {
        std::fprintf(stderr, "record_picture: %s holds no drawing\n", qPrintable(recording));
        return 1;
    }

    return WriteFile(target, [&](QDataStream& out) {
        out << quint32(sides.size());
        for (const QString& text : sides) {
            const int side = text.toInt();
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                painter.scale(qreal(side) / natural.width(), qreal(side) / natural.height());
                painter.drawPicture(QPointF(0, 0), picture);
            }
            out << image.size() << QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        }
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() >= 5 && args.at(1) == QStringLiteral("--icon"))
        return DrawIcon(args.at(2), args.at(3), args.mid(4));
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: record_picture <drawing.svg> <drawing.picture>\n"
                             "       record_picture --icon <drawing.picture> <drawing.icon> <side>...\n");
        return 2;
    }
    return Record(args.at(1), args.at(2));
}
