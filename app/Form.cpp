#include "Form.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Placement.h"
#include "Scaling.h"
#include "X11Desktop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QPushButton>
#include <QWindow>

namespace {

Qt::WindowFlags FlagsOf(TBorderStyle style)
{
    const Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style == bsDialog)
        return Qt::Dialog | common;
    return Qt::Window | common | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
}

// The program's windows, the most recently activated first: closing the
// active window activates the next one that can take it.
QList<TForm*>& ActivationOrder()
{
    static QList<TForm*> forms;
    return forms;
}

}  // namespace

TForm::TForm(const TFormProperties& properties)
    : QMainWindow(nullptr, FlagsOf(properties.borderStyle)), client_(new QWidget(this)), mainWindow_(properties.mainWindow),
      hasIcon_(properties.windowIcon), maximisable_(properties.borderStyle == bsSingle), announcedAsDialog_(properties.announcedAsDialog)
{
    InstallAccessibleInterfaces();
    setObjectName(QString::fromUtf8(properties.name));
    setProperty(AnnouncedAsDialogProperty, properties.announcedAsDialog);
    // Set on the window alone: the application has no display name, so nothing is appended.
    setWindowTitle(QString::fromUtf8(properties.caption));
    const QFont font = WindowFont();
    setFont(font);
    layoutScale_ = ::LayoutScale(font);

    designClientSize_ = QSize(Scaled(properties.clientWidth), Scaled(properties.clientHeight));
    client_->setFixedSize(designClientSize_);
    setCentralWidget(client_);
    // A window that may be maximised has its design size as its least size and
    // no greatest, else the window manager offers no maximising; the user still
    // cannot drag its border (OfferMaximisingWithoutResizing). Any other window
    // has its design size and no other.
    layout()->setSizeConstraint(maximisable_ ? QLayout::SetMinimumSize : QLayout::SetFixedSize);

    if (hasIcon_)
        setWindowIcon(WindowIcon());
    // Closing ends the program only through the main window (closeEvent).
    setAttribute(Qt::WA_QuitOnClose, false);

    ActivationOrder().append(this);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if ((old && old->window() == this) || (now && now->window() == this))
            UpdateDefaultFrame();
    });
}

TForm::~TForm()
{
    // The controls are destroyed after this, and the focus leaving them must not reach this window any more.
    disconnect(focusWatch_);
    ActivationOrder().removeAll(this);
}

int TForm::Scaled(int designPixels) const
{
    return ::Scaled(designPixels, layoutScale_);
}

void TForm::MissingControl(const char* name) const
{
    qFatal("%s has no control named %s", qPrintable(objectName()), name);
}

void TForm::EnsureBuilt()
{
    if (built_)
        return;
    built_ = true;
    BuildWindow();
}

void TForm::setVisible(bool visible)
{
    if (visible) {
        EnsureBuilt();
        BackWhereHidden();
    } else if (isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        hiddenAt_ = geometry().topLeft();
    }
    QMainWindow::setVisible(visible);
}

// A window comes back where it was hidden. Some window managers (metacity,
// mutter) put a window they withdraw where its frame was, as if it had asked
// for its frame's place, which Qt takes as the window's new place: shown
// again, it would stand higher by its title bar each time.
void TForm::BackWhereHidden()
{
    if (!hiddenAt_ || isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    if (geometry().topLeft() != *hiddenAt_)
        setGeometry(QRect(*hiddenAt_, size()));
}

void TForm::ShowWindow()
{
    EnsureBuilt();
    PrepareFirstShowing();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm::ShowWindowStarting(Qt::WindowStates state)
{
    EnsureBuilt();
    PrepareFirstShowing();
    // Given before the window is mapped, the state reaches the window manager
    // with the window: minimised as the initial state of its WM_HINTS, so that
    // it is never shown, maximised in its _NET_WM_STATE.
    setWindowState(state);
    const bool minimised = state.testFlag(Qt::WindowMinimized);
    setAttribute(Qt::WA_ShowWithoutActivating, minimised);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (!minimised) {
        raise();
        activateWindow();
    }
}

void TForm::PrepareFirstShowing()
{
    if (shownBefore_)
        return;
    shownBefore_ = true;
    WatchButtons();
    CentreOnDesktop();
    WhenMapped(this, [this] { KeepDesignSize(); });
    // Also when Qt reports no state change: it reads the state only once it
    // handles the window manager's change, and then it may be back already.
    if (mainWindow_)
        WhenWindowManagerStateChanges(this, [this] { TakeOthersAlong(WindowManagerMinimised(this)); });
}

QPoint TForm::CentredPosition(QSize outerSize) const
{
    return CentredIn(DesktopArea(), outerSize);
}

// Centred by the outer size, frame and title bar included. The frame of a
// window is known only once the window manager has framed it; until then the
// frame of another visible window of the program stands in for it, and the
// window is centred again if its own frame turns out different.
void TForm::CentreOnDesktop()
{
    layout()->activate();
    // Never shown, the window still has Qt's default size.
    resize(minimumSize());
    QSize frame(0, 0);
    for (const TForm* other : ActivationOrder()) {
        if (other != this && other->isVisible()) {
            frame = other->frameGeometry().size() - other->size();
            break;
        }
    }
    move(CentredPosition(size() + frame));
    centringPending_ = true;
    WhenFrameChanges(this, [this] { CentreByFrame(); });
}

// Once the window manager has told the window's frame (a move or an
// activation may come before it does), the window is centred by it, placed
// by its own position: some window managers take a framed window's
// requested position as that of its frame, others not.
void TForm::CentreByFrame()
{
    // Not while minimised (Qt restores a window it is asked to move then) or
    // maximised: a window first shown so is centred once restored. Both as
    // the X server has them too: a window manager that writes a window's
    // states in steps leaves Qt without them for a while, and a move then
    // lost a minimised or maximised start.
    if (!centringPending_ || !isVisible() || isMinimized() || isMaximized() || !windowHandle() || WindowManagerMaximised(this) ||
        WindowManagerMinimised(this))
        return;
    const QMargins margins = windowHandle()->frameMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (std::min({margins.left(), margins.right(), margins.top(), margins.bottom()}) < 0 || frame.isNull())
        return;
    centringPending_ = false;
    // At the design size: restored, the window may not have it back yet.
    const QPoint client = CentredPosition(minimumSize() + frame) + QPoint(margins.left(), margins.top());
    if (geometry().topLeft() != client)
        setGeometry(QRect(client, minimumSize()));
}

void TForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    CentreByFrame();
}

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // Just before the window is mapped: the desktop sees one program, the
        // main window's, and a window without an icon of its own shows none;
        // both again whenever the window is mapped.
        KeepOffDesktop(this, !mainWindow_, !hasIcon_);
        if (maximisable_ && !resizingRefused_) {
            resizingRefused_ = true;
            OfferMaximisingWithoutResizing(this);
        }
    }
    if (event->type() == QEvent::WindowActivate) {
        ActivationOrder().removeAll(this);
        ActivationOrder().prepend(this);
        CentreByFrame();
        if (!focusWidget())
            FocusFirstControl();
    }
    return QMainWindow::event(event);
}

void TForm::FocusFirstControl()
{
    for (QWidget* control : std::as_const(tabStops_)) {
        if (control->isVisibleTo(this) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

void TForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (mainWindow_) {
        // Ends the event loop alone: the other windows vanish with the program.
        QCoreApplication::exit(0);
        return;
    }
    if (isActiveWindow() && !isMinimized())
        ActivateNextWindow();
}

void TForm::ActivateNextWindow()
{
    for (TForm* other : std::as_const(ActivationOrder())) {
        if (other != this && other->isVisible() && other->isEnabled() && !other->isMinimized()) {
            other->activateWindow();
            return;
        }
    }
}

TForm* LastActiveForm()
{
    for (TForm* form : std::as_const(ActivationOrder()))
        if (form->isVisible() && !form->isMinimized())
            return form;
    return nullptr;
}

void TForm::SetDefaultButton(QPushButton* button)
{
    defaultButton_ = button;
    UpdateDefaultFrame();
}
