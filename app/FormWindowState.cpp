// What minimising and maximising do to the program's windows: the main
// window takes the other windows along when it is minimised, and a window of
// fixed size grows to the work area when it is maximised.
//
// Everything here follows the state a window is in now, never the change
// that an event reports: the old state a state change event carries is that
// of the platform window, and when the window manager changes states quickly
// (a user hammering the title bar buttons, a taskbar and the window manager's
// keys fighting) it need not be the state the window was last seen in. A
// restore of the main window could then pass unnoticed, and the next
// minimising would forget the windows the one before had hidden. Whether the
// main window is minimised is asked of the window manager: Qt delivers a
// quick series of state changes late and in a burst, each with the state it
// had then, and the windows taken along would be hidden and shown again for
// every state of the series, a burst of withdrawals and mappings that the
// window manager in turn works through late.

#include "Form.h"
#include "X11Desktop.h"

#include <QApplication>
#include <QLayout>

void TForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    FitClientArea(isMaximized());
    if (mainWindow_)
        TakeOthersAlong(WindowManagerMinimised(this));
    CentreByFrame();
    // The window manager may have exposed the frame at another size than
    // the one the window was last drawn at.
    update();
}

// Maximised, the window takes the size the window manager gives it: the
// controls keep their places at the top left and the rest of the client area
// shows the window colour. Restored, it has its design size again.
void TForm::FitClientArea(bool maximised)
{
    if (maximised) {
        client_->setMinimumSize(designClientSize_);
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        client_->setFixedSize(designClientSize_);
        layout()->activate();
        ResizeInPlace(this, minimumSize());
    }
}

// Where the window manager lets the user drag the border of a window that may
// be maximised, the window takes its design size back. A window manager may
// resize a window it maximises before Qt learns of the new state, so what
// counts is the state the window manager has already written.
void TForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    CentreByFrame();
    if (maximisable_ && isVisible() && size() != minimumSize())
        QMetaObject::invokeMethod(this, &TForm::KeepDesignSize, Qt::QueuedConnection);
}

// Also each time the window is mapped: Qt may hold the design size while the
// X window has another (ServerSize), and then sends no resize event.
void TForm::KeepDesignSize()
{
    if (isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) &&
        (size() != minimumSize() || ServerSize(this) != minimumSize()) && !WindowManagerMaximised(this))
        ResizeInPlace(this, minimumSize());
}

// Minimising the main window minimises the program: its other visible
// windows go with it, and exactly those come back with it, at their places,
// shown (some window managers minimise a program's other windows with its
// main window and leave them so). A window stays listed until it is shown
// again: the main window may be minimised again before it is.
void TForm::TakeOthersAlong(bool minimised)
{
    if (minimised == othersTakenAlong_)
        return;
    othersTakenAlong_ = minimised;
    if (minimised) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* form = dynamic_cast<TForm*>(widget);
            // Minimised ones too: a window manager may have minimised them
            // along with the main window a moment before.
            if (form && form != this && form->isVisible()) {
                if (!hiddenWithMainWindow_.contains(form))
                    hiddenWithMainWindow_.append(form);
                form->hide();
            }
        }
        return;
    }
    hiddenWithMainWindow_.removeAll(nullptr);
    for (const QPointer<TForm>& form : QList(hiddenWithMainWindow_)) {
        WhenWithdrawn(form, [self = QPointer(this), form] {
            if (self && form)
                self->BringBack(form);
        });
    }
}

// Once the window manager has withdrawn the window.
void TForm::BringBack(TForm* form)
{
    if (othersTakenAlong_)
        return;  // minimised again meanwhile
    hiddenWithMainWindow_.removeAll(form);
    if (form->isHidden()) {
        // Hidden, it was shown nowhere: whatever state it was given meanwhile, it comes back shown.
        // Qt maps a window it held minimised as soon as it is given another
        // state, before the window is shown: its desktop states go first.
        KeepOffDesktop(form, !form->mainWindow_, !form->hasIcon_);
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
        form->setAttribute(Qt::WA_ShowWithoutActivating);
        form->show();
        form->setAttribute(Qt::WA_ShowWithoutActivating, false);
        KeepShownOnceBack(form);
    }
}
