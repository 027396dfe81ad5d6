// The floor of the benchmark: a bare Qt window of the main window's size with
// one label and one field, the least a window that shows text and takes input
// holds.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Spojomer"));
    window.resize(618, 323);
    auto* label = new QLabel(QStringLiteral("Frekvencia"), &window);
    label->move(264, 185);
    auto* field = new QLineEdit(QStringLiteral("2400"), &window);
    field->setGeometry(272, 200, 57, 19);
    window.show();
    return QApplication::exec();
}
