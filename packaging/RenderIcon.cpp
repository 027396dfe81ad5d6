// Renders one of the program's SVG drawings into a square PNG for the icon
// theme, so the installed icons are the same pictures the windows show.
//   render_icon <drawing.svg> <side in pixels> <icon.png>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    bool sideIsNumber = false;
    const int side = args.size() == 4 ? args.at(2).toInt(&sideIsNumber) : 0;
    if (!sideIsNumber || side <= 0) {
        std::fprintf(stderr, "usage: render_icon <drawing.svg> <side in pixels> <icon.png>\n");
        return 2;
    }

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, side, side));
    }
    if (!image.save(args.at(3), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(args.at(3)));
        return 1;
    }
    return 0;
}
