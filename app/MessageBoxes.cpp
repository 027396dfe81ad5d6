#include "MessageBoxes.h"

#include "Form.h"
#include "X11Desktop.h"

#include "numbers/Arithmetic.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Keeps a box centred on the screen by its outer size, frame and title bar
// included. Just before the box is mapped its frame is taken to be that of
// the program's window activated last; once the window manager has framed the
// box, it is centred once more if its own frame turned out different.
class TCentredOnScreen : public QObject {
public:
    explicit TCentredOnScreen(QWidget* box) : QObject(box), box_(box)
    {
        box->winId();
        box->windowHandle()->installEventFilter(this);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_->windowHandle() && event->type() == QEvent::Show) {
            // After the box's own show handling has fixed its size, before it is mapped.
            const TForm* form = LastActiveForm();
            Centre(form ? form->frameGeometry().size() - form->size() : QSize(0, 0));
        } else if (watched == box_ && !framed_ && (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) &&
                   box_->frameGeometry().size() != box_->size()) {
            framed_ = true;
            Centre(box_->frameGeometry().size() - box_->size());
        }
        return false;
    }

private:
    void Centre(QSize frame)
    {
        const TForm* form = LastActiveForm();
        const QScreen* screen = form && form->screen() ? form->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->geometry();
        const QSize outer = box_->size() + frame;
        const QPoint place(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                           area.y() + std::max(0, (area.height() - outer.height()) / 2));
        if (!framed_) {
            box_->move(place);
        } else if (box_->frameGeometry().topLeft() != place) {
            // Placed by the window itself, not its frame: some window managers
            // take a framed window's requested position as that of its frame, others not.
            box_->setGeometry(QRect(place + (box_->geometry().topLeft() - box_->frameGeometry().topLeft()), box_->size()));
        }
    }

    QWidget* box_;
    bool framed_ = false;
};

// A box without an icon: the text at the left margin and OK centred below it.
void LayOutWithoutIcon(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        for (int i = 0; i < grid->count(); ++i)
            if (QSpacerItem* indent = grid->itemAt(i)->spacerItem())
                indent->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->invalidate();
    }
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
        buttons->setCenterButtons(true);
}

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
    if (icon == QMessageBox::NoIcon)
        LayOutWithoutIcon(box);
    new TCentredOnScreen(&box);
    // A box is no window of its own on the desktop: no taskbar entry, no icon.
    KeepOffTaskbar(&box);
    RemoveWindowIcon(&box);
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
