// Waits until a viewable top-level window with exactly the given title
// appears on the X display, then asks it to close the way a window manager
// does: a WM_DELETE_WINDOW message. Exit code 0 once sent, 1 on timeout,
// 2 when the display cannot be opened.
//
//     x11_close_window <title> <timeout-seconds>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Polls the root window's children until one is viewable and bears the wanted title, then sends
// that window a close message. main repeats FindViewable every 50 ms up to a deadline, and
// FindViewable reads each viewable candidate's title through TitleOf. All three share one display
// connection, opened and closed by main.
std::string TitleOf(Display* display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length counts 32-bit units, so 1024 reads at most 4096 bytes. A window without this
    // property leaves data null and falls through to the older WM_NAME.
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success && data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        return title;
    }
    XTextProperty text;
    if (XGetWMName(display, window, &text) && text.value) {
        title.assign(reinterpret_cast<char*>(text.value), text.nitems);
        XFree(text.value);
    }
    return title;
}

Window FindViewable(Display* display, const std::string& title)
{
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return 0;
    // Children come in stacking order, bottom first, so of several windows with the same title the
    // lowest one wins.
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        // The map state is tested first, so no title is fetched for a hidden window.
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            TitleOf(display, children[i]) == title)
            found = children[i];
    }
    // Xlib allocated the list and the caller must free it; it is null when the root has no
    // children.
    if (children)
        XFree(children);
    return found;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <title> <timeout-seconds>\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    Window window = 0;
    while (!(window = FindViewable(display, title))) {
        // Checked only after a failed search, so a timeout of 0 still looks once.
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "no window titled \"%s\" appeared\n", title.c_str());
            XCloseDisplay(display);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the receiver read the data as longs, the l member filled below.
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the X server delivers the event to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    std::printf("closed the window titled \"%s\"\n", title.c_str());
    return 0;
}
