#pragma once

// What the window manager of an X11 desktop reads from the program's windows
// beyond what Qt writes for them. On any other platform, and on Qt's
// offscreen platform, these do nothing.

#include <QSize>

#include <functional>

class QWidget;

#ifdef SPOJOMER_X11_DESKTOP

// The window gets no taskbar entry of its own (_NET_WM_STATE_SKIP_TASKBAR):
// the program has one entry, the main window's. A window manager drops the
// state when the window is hidden, so this is called before every showing.
// A dialog is typed a normal window for it (some window managers give a
// dialog an entry whatever it asks for).
void KeepOffTaskbar(QWidget* window);

// The window carries no icon: Qt gives every window the application's icon,
// and a window manager shows it in the title bar.
void RemoveWindowIcon(QWidget* window);

// Both of the above as the window needs them, now (call it just before the
// window is shown) and again each time the X server maps the window: a window
// manager drops the states of a window it withdraws, and when a window is
// hidden and shown again quickly it may do so only after it was asked to
// show the window. A window that a window manager withdraws only after it
// was shown again is mapped anew.
void KeepOffDesktop(QWidget* window, bool offTaskbar, bool withoutIcon);

// Calls changed, from the event loop, each time the window manager sets the
// window's frame extents (_NET_FRAME_EXTENTS). Qt then takes the frame anew,
// but sends the window no event of its own for it. Ends with the window.
void WhenFrameChanges(QWidget* window, std::function<void()> changed);

// The program's active window is the one the window manager gives the
// keyboard focus, and no other: Qt no longer takes a window for active as
// soon as it asks the window manager to activate it (its own request, sent to
// the root window, comes back to it, and Qt's xcb plugin takes it for the
// focus coming in). A window manager may refuse such a request, and keys
// would then go to the window Qt holds active while the user types into
// another. Call once, after the application is created.
void FollowWindowManagerFocus();

// The size of the whole virtual desktop, the root window's, asked of the X
// server now: it stays whatever the outputs do. Empty without an X server.
QSize VirtualDesktopSize();

// The window manager may maximise the window, but the user cannot drag its
// border to another size: the window asks for no maximum size (TForm), and
// its Motif hints (_MOTIF_WM_HINTS) list every function Qt lists but
// resizing. Qt writes its own hints when it creates and maps the window; each
// time, they are written again without resizing. A window manager that
// then offers no maximising (openbox: no maximising without resizing) gets
// resizing back for every window (and a window it was to map maximised is
// maximised anew). Where the user may drag the border
// (there, and under metacity, mutter and icewm, which let the user resize a
// window whose least and greatest sizes differ whatever its Motif hints
// say), TForm gives the window its size back. Ends with the window.
void OfferMaximisingWithoutResizing(QWidget* window);

// Whether the window manager holds the window maximised or full screen, as
// the X server has it now (Qt learns it a moment later).
bool WindowManagerMaximised(QWidget* window);

// Whether the window is minimised as the X server has it now: the window
// manager holds it iconic or hidden, or, before it manages the window, the
// window asks to start iconic. (Qt may hold a window in no state for a while
// when a window manager writes its states in steps, as mutter does when it
// manages a window.) Without an X server, as Qt has it.
bool WindowManagerMinimised(QWidget* window);

// Calls changed, from the event loop, each time the window manager writes
// the window's WM_STATE or _NET_WM_STATE (minimised or shown). Ends with the
// window.
void WhenWindowManagerStateChanges(QWidget* window, std::function<void()> changed);

// The window, shown again just now, comes back shown. A window manager that
// works late through a quick series of withdrawals and mappings of a window
// may take a withdrawal for minimising, or manage the window anew as
// minimised (icewm: WM_STATE Iconic, though nothing asked for it). Minimised
// so before it has handled the withdrawal and shown the window, it is shown
// again; minimised after it has shown it, it was the user. Until the window
// is hidden again.
void KeepShownOnceBack(QWidget* window);

// Calls then, from the event loop, once the window manager has withdrawn
// the window, hidden just now: at once where it has (no WM_STATE, or
// Withdrawn), as where no window manager runs. ICCCM asks a client to wait
// for it before it shows a withdrawn window again: a window manager that
// handles the withdrawal after the new mapping manages the window anew from
// the states it deletes when it withdraws it (icewm: no skip-taskbar, a
// taskbar entry of its own), or takes the withdrawal for minimising. If the
// window manager has not withdrawn the window within seconds, then is called
// all the same. A later call for the window replaces an earlier one that is
// still waiting. Ends with the window.
void WhenWithdrawn(QWidget* window, std::function<void()> then);

// Calls mapped, from the event loop, each time the X server maps the window.
// Ends with the window.
void WhenMapped(QWidget* window, std::function<void()> mapped);

// The window's size as the X server has it now, in the program's pixels. It
// can differ from the size Qt holds: a window manager that handles a
// withdrawal late may tell the window its restored size and leave the X
// window at the maximised one.
QSize ServerSize(QWidget* window);

// Gives a shown window another size and leaves its place as the window
// manager has it. (Qt asks for the place it last knew along with a new size;
// while a window manager restores a maximised window, that is still the
// maximised place, and the window would land there.)
void ResizeInPlace(QWidget* window, QSize size);

#else
#include <QWidget>

inline void OfferMaximisingWithoutResizing(QWidget*) {}
inline bool WindowManagerMaximised(QWidget*)
{
    return false;
}
inline bool WindowManagerMinimised(QWidget* window)
{
    return window->isMinimized();
}
inline void ResizeInPlace(QWidget* window, QSize size)
{
    window->resize(size);
}
inline void WhenWindowManagerStateChanges(QWidget*, std::function<void()>) {}
inline void KeepShownOnceBack(QWidget*) {}
inline void WhenWithdrawn(QWidget*, std::function<void()> then)
{
    then();
}
inline void WhenMapped(QWidget*, std::function<void()>) {}
inline QSize ServerSize(QWidget* window)
{
    return window->size();
}
inline void KeepOffTaskbar(QWidget*) {}
inline void RemoveWindowIcon(QWidget*) {}
inline void KeepOffDesktop(QWidget*, bool, bool) {}
inline void WhenFrameChanges(QWidget*, std::function<void()>) {}
inline void FollowWindowManagerFocus() {}
inline QSize VirtualDesktopSize()
{
    return {};
}
#endif
