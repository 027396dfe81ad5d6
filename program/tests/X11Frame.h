#pragma once

// The X window tree as the tests of the real program read it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

// A window's frame: its ancestor that is a child of the root window (the
// window itself where no window manager has framed it).
inline Window FrameOf(Display* display, Window window)
{
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return window;
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            return window;
        window = parent;
    }
}

// Maps a window that takes no keyboard focus (ICCCM input hint false), so a
// window manager frames it without moving the focus: a marker that tells,
// once framed, that the window manager has handled every request before it.
inline void MapWithoutFocus(Display* display, Window window)
{
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = False;
    XSetWMHints(display, window, &hints);
    XMapWindow(display, window);
    XFlush(display);
}
