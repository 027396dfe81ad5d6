#pragma once

// Where the program's windows and boxes go on the desktop. Only screens that
// show something count: a screen whose output is switched off, or that
// reports a size of 0, is left out. With no screen left the whole virtual
// desktop stands in (on X11 the root window), so that a window or a box is
// always placed where it can be seen.

#include <QPoint>
#include <QRect>

class QApplication;
class QWidget;

// The whole desktop over all monitors that show something.
QRect DesktopArea();

// The monitor that shows most of the window; the primary one when the
// window is on none, or there is no window; DesktopArea() when no monitor
// shows anything.
QRect MonitorAreaOf(const QWidget* window);

// The place of an outer rectangle of that size centred in the area:
// (area size - outer size) / 2 from the area's top left, never left of or
// above it.
QPoint CentredIn(const QRect& area, QSize outerSize);

// Whether any part of the outer rectangle lies on a monitor that shows something.
bool IsOnSomeMonitor(const QRect& outer);

// Where an outer rectangle that lies on no monitor goes: into the monitor
// nearest to it, as far inside as its size allows.
QPoint BroughtInside(const QRect& outer);

// Keeps the application's windows in sight when monitors come, go or change
// their size: a visible window that ends up on no monitor is moved back inside.
void KeepWindowsOnMonitors(QApplication& app);
