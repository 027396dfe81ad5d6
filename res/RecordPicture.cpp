// Records one of the program's SVG drawings as the painter commands that draw
// it, so the program replays them at any scale without parsing SVG at run
// time (no SVG library, XML reader or document tree in its memory).
//   record_picture <drawing.svg> <drawing.picture>
// The file holds the drawing's natural size and the recorded QPicture (see
// app/Pictures.cpp, which reads it).

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: record_picture <drawing.svg> <drawing.picture>\n");
        return 2;
    }

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "record_picture: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QSize natural = renderer.defaultSize();
    QPicture picture;
    {
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(natural)));
    }

    QFile file(args.at(2));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "record_picture: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << natural << picture;
    return out.status() == QDataStream::Ok && file.flush() ? 0 : 1;
}
