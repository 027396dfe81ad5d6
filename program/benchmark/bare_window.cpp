// A bare Qt window of the main window's size, without any control: what the
// toolkit alone costs.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Spojomer"));
    window.resize(618, 323);
    window.show();
    return QApplication::exec();
}
