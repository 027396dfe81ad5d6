// The baseline of the start-up benchmark: a bare Qt window of the main
// window's size, reporting its first paint like the program's probe.

#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Spojomer"));
    window.resize(618, 323);
    new TFirstPaintReporter(&window);
    window.show();
    return QApplication::exec();
}
