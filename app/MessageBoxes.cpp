#include "MessageBoxes.h"

#include "Form.h"

#include "numbers/Arithmetic.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

std::string WithFullStop(const std::string& message)
{
    const QString text = QString::fromStdString(message);
    if (text.isEmpty())
        return message;
    // The code of the last character, not of its last byte or half of a surrogate pair.
    const QList<uint> codes = text.right(2).toUcs4();
    if (codes.back() > u'.')
        return message + ".";
    return message;
}

namespace {

// Built anew for every call and owned by no window of the program. Once it
// is closed, the window that was active before is activated again: the
// program's window activated last, as boxes are no windows of the program.
void ShowBox(QMessageBox::Icon icon, const std::string& text)
{
    ResetArithmetic();
    QMessageBox box(icon, QString::fromUtf8(ApplicationTitle), QString::fromStdString(text), QMessageBox::NoButton);
    box.setObjectName(icon == QMessageBox::NoIcon ? QStringLiteral("InfoMessageBox") : QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    if (TForm* form = LastActiveForm())
        form->activateWindow();
}

}  // namespace

void ShowInfoMessage(const std::string& text)
{
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowErrorBox(const Exception& failure)
{
    // A window that holds the mouse leaves whatever it was doing with it.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();

    ShowBox(QMessageBox::Critical, WithFullStop(failure.Message()));
}
