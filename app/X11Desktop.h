#pragma once

// What the window manager of an X11 desktop reads from the program's windows
// beyond what Qt writes for them. On any other platform, and on Qt's
// offscreen platform, these do nothing.

#include <functional>

class QWidget;

#ifdef SPOJOMER_X11_DESKTOP

// The window gets no taskbar entry of its own (_NET_WM_STATE_SKIP_TASKBAR):
// the program has one entry, the main window's. A window manager drops the
// state when the window is hidden, so this is called before every showing.
void KeepOffTaskbar(QWidget* window);

// The window carries no icon: Qt gives every window the application's icon,
// and a window manager shows it in the title bar.
void RemoveWindowIcon(QWidget* window);

// Calls changed, from the event loop, each time the window manager sets the
// window's frame extents (_NET_FRAME_EXTENTS). Qt then takes the frame anew,
// but sends the window no event of its own for it. Ends with the window.
void WhenFrameChanges(QWidget* window, std::function<void()> changed);

#else
inline void KeepOffTaskbar(QWidget*) {}
inline void RemoveWindowIcon(QWidget*) {}
inline void WhenFrameChanges(QWidget*, std::function<void()>) {}
#endif
