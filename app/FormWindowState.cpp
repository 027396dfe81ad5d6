// What minimising and maximising do to the program's windows: the main
// window takes the other windows along when it is minimised, and a window of
// fixed size grows to the work area when it is maximised.

#include "Form.h"

#include <QApplication>
#include <QLayout>
#include <QWindowStateChangeEvent>

void TForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates now = windowState();

    if ((before ^ now) & Qt::WindowMaximized)
        FitClientArea(now & Qt::WindowMaximized);
    if (mainWindow_ && (now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized))
        HideOthersWithMainWindow();
    else if (mainWindow_ && !(now & Qt::WindowMinimized) && (before & Qt::WindowMinimized))
        ShowOthersWithMainWindow();
}

// Maximised, the window may take any size the window manager gives it: the
// controls keep their places at the top left and the rest of the client area
// shows the window colour. Otherwise it has its design size and no other.
void TForm::FitClientArea(bool maximised)
{
    if (maximised) {
        client_->setMinimumSize(designClientSize_);
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        client_->setFixedSize(designClientSize_);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

// Minimising the main window minimises the program: its other visible
// windows go with it, and come back with it, at their places.
void TForm::HideOthersWithMainWindow()
{
    hiddenWithMainWindow_.clear();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<TForm*>(widget);
        if (form && form != this && form->isVisible() && !form->isMinimized()) {
            hiddenWithMainWindow_.append(form);
            form->hide();
        }
    }
}

void TForm::ShowOthersWithMainWindow()
{
    for (const QPointer<TForm>& form : std::exchange(hiddenWithMainWindow_, {})) {
        if (form && form->isHidden()) {
            form->setAttribute(Qt::WA_ShowWithoutActivating);
            form->show();
            form->setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
    }
}
