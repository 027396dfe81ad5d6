// A storm of window state changes against the running program, the way a
// user hammering the title bar buttons, or a taskbar and a window manager's
// keys fighting, sends them: minimise, restore and maximise of the main window
// and of the unit conversion window, as fast as the X server takes them,
// while all five windows are open and an information box is up. Afterwards
// the window set must be whole:
//  - every window the user opened is shown, and goes and comes back with the
//    main window when that is minimised and restored;
//  - no window but the main window has a taskbar entry of its own, at any
//    moment of the storm or after it;
//  - a window is maximised exactly when the window manager says so;
//  - a window the window manager does not hold maximised has its design size;
//  - the main window's client area is painted.
// Runs under a window manager (storm_test.sh starts one, the program and
// this). Exit code 0 when the window set is whole, 1 when not, 2 on a setup
// failure.
//
//     x11_window_storm <cycles>

#include "X11Frame.h"

#include <X11/keysym.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Watches the program's windows as a taskbar does, from a connection of its
// own, through the storm and after it. A window the window manager manages
// (WM_STATE Normal or Iconic) whose _NET_WM_STATE lacks SKIP_TASKBAR has an
// entry of its own until the state lists it again. The window manager
// writes a managed window's _NET_WM_STATE from the states it holds (icewm
// takes none from the client's writes to it): read just as it changes, it
// tells what the window manager's own taskbar shows.
class TTaskbarWatch {
public:
    struct TEntries {
        int Times = 0;              // how often the window got an entry of its own
        unsigned long Longest = 0;  // in milliseconds of X server time
        Time Since = 0;             // when its present one came, 0 for none
    };

    explicit TTaskbarWatch(const std::vector<Window>& windows) : display_(XOpenDisplay(nullptr))
    {
        if (!display_)
            return;
        wmState_ = XInternAtom(display_, "WM_STATE", False);
        netWmState_ = XInternAtom(display_, "_NET_WM_STATE", False);
        skipTaskbar_ = XInternAtom(display_, "_NET_WM_STATE_SKIP_TASKBAR", False);
        for (Window window : windows) {
            XSelectInput(display_, window, PropertyChangeMask);
            entries_[window];
        }
        XSync(display_, False);
    }
    ~TTaskbarWatch()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    TTaskbarWatch(const TTaskbarWatch&) = delete;
    TTaskbarWatch& operator=(const TTaskbarWatch&) = delete;

    // Takes the property changes that came, waiting up to the time for one.
    void Serve(int milliseconds)
    {
        if (!display_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            return;
        }
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        if (!XPending(display_))
            poll(&connection, 1, milliseconds);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == PropertyNotify && (event.xproperty.atom == wmState_ || event.xproperty.atom == netWmState_))
                Update(event.xproperty.window, event.xproperty.time);
        }
    }

    const TEntries& Of(Window window) { return entries_[window]; }

private:
    void Update(Window window, Time time)
    {
        TEntries& entries = entries_[window];
        if (HasEntry(window)) {
            if (!entries.Since)
                entries.Since = time ? time : 1;
            return;
        }
        if (entries.Since) {
            ++entries.Times;
            entries.Longest = std::max(entries.Longest, time - entries.Since);
            entries.Since = 0;
        }
    }

    bool HasEntry(Window window) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool managed = false;
        if (XGetWindowProperty(display_, window, wmState_, 0, 2, False, wmState_, &type, &format, &count, &after, &data) == Success &&
            data) {
            const unsigned long state = format == 32 && count ? *reinterpret_cast<const unsigned long*>(data) : WithdrawnState;
            managed = state == NormalState || state == IconicState;
            XFree(data);
        }
        data = nullptr;
        // A state the window manager has deleted (withdrawing the window)
        // is no entry: the WM_STATE goes a moment later.
        if (!managed ||
            XGetWindowProperty(display_, window, netWmState_, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) != Success ||
            type != XA_ATOM)
            return false;
        bool skipped = false;
        for (unsigned long i = 0; i < count && format == 32; ++i)
            skipped = skipped || reinterpret_cast<const unsigned long*>(data)[i] == skipTaskbar_;
        if (data)
            XFree(data);
        return !skipped;
    }

    Display* display_;
    Atom wmState_ = None;
    Atom netWmState_ = None;
    Atom skipTaskbar_ = None;
    std::map<Window, TEntries> entries_;
};

// What the test does while it waits: the taskbar watch, once there, takes
// the changes that came meanwhile.
TTaskbarWatch* taskbarWatch = nullptr;
void Pause()
{
    if (taskbarWatch)
        taskbarWatch->Serve(20);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

class TDesktop {
public:
    explicit TDesktop(Display* display) : display_(display), root_(DefaultRootWindow(display)) {}

    Atom AtomOf(const char* name) const { return XInternAtom(display_, name, False); }

    std::vector<unsigned long> Longs(Window window, const char* name, Atom type) const
    {
        std::vector<unsigned long> values;
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, AtomOf(name), 0, 4096, False, type, &actualType, &format, &count, &after, &data) ==
                Success &&
            data) {
            if (format == 32) {
                const auto* items = reinterpret_cast<const unsigned long*>(data);
                values.assign(items, items + count);
            }
            XFree(data);
        }
        return values;
    }

    std::string Title(Window window) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(display_, window, AtomOf("_NET_WM_NAME"), 0, 1024, False, AtomOf("UTF8_STRING"), &type, &format, &count,
                               &after, &data) == Success &&
            data) {
            title.assign(reinterpret_cast<char*>(data), count);
            XFree(data);
        }
        return title;
    }

    std::vector<Window> Clients() const
    {
        std::vector<Window> clients;
        for (unsigned long id : Longs(root_, "_NET_CLIENT_LIST", XA_WINDOW))
            clients.push_back(Window(id));
        return clients;
    }

    // The managed windows with that title, in the order they were managed.
    std::vector<Window> Titled(const std::string& title) const
    {
        std::vector<Window> found;
        for (Window client : Clients())
            if (Title(client) == title)
                found.push_back(client);
        return found;
    }

    bool IsMapped(Window window) const
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
    }

    bool HasState(Window window, const char* state) const
    {
        for (unsigned long atom : Longs(window, "_NET_WM_STATE", XA_ATOM))
            if (atom == AtomOf(state))
                return true;
        return false;
    }

    std::string States(Window window) const
    {
        std::string states;
        for (unsigned long atom : Longs(window, "_NET_WM_STATE", XA_ATOM)) {
            char* name = XGetAtomName(display_, Atom(atom));
            states += (states.empty() ? "" : " ") + std::string(name ? name + 14 : "?");  // without "_NET_WM_STATE_"
            if (name)
                XFree(name);
        }
        return states.empty() ? "-" : states;
    }

    int WmState(Window window) const
    {
        const auto state = Longs(window, "WM_STATE", AtomOf("WM_STATE"));
        return state.empty() ? WithdrawnState : int(state.front());
    }

    // Shown as the window manager has it: mapped, and neither minimised
    // nor hidden. (icewm unmaps a window it minimises; mutter, compositing,
    // keeps it mapped and only stops drawing it.)
    bool IsShown(Window window) const
    {
        return IsMapped(window) && WmState(window) == NormalState && !HasState(window, "_NET_WM_STATE_HIDDEN");
    }

    bool Size(Window window, int& width, int& height) const
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window, &attributes))
            return false;
        width = attributes.width;
        height = attributes.height;
        return true;
    }

    // The share of the window's pixels that no other window covers and that
    // have their most frequent colour, and whether that colour is black: a
    // painted window shows mostly the window colour, one that nobody painted
    // after the window manager exposed it mostly black. Only the uncovered
    // part counts: the X server keeps no picture of a covered part of a
    // window (uncovered: that part's share of the window).
    double DominantShare(Window window, bool& black, double& uncovered) const
    {
        black = true;
        uncovered = 0.0;
        int width = 0, height = 0;
        if (!Size(window, width, height) || width == 0 || height == 0)
            return 0.0;
        Window child = 0;
        int left = 0, top = 0;
        XTranslateCoordinates(display_, window, root_, 0, 0, &left, &top, &child);
        const std::vector<XRectangle> covers = Covers(window);
        XImage* image = XGetImage(display_, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
        if (!image)
            return 0.0;
        std::map<unsigned long, long> counts;
        long seen = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool covered = std::any_of(covers.cbegin(), covers.cend(), [&](const XRectangle& cover) {
                    return left + x >= cover.x && left + x < cover.x + cover.width && top + y >= cover.y &&
                           top + y < cover.y + cover.height;
                });
                if (!covered) {
                    ++counts[XGetPixel(image, x, y) & 0xFFFFFF];
                    ++seen;
                }
            }
        XDestroyImage(image);
        if (counts.empty())
            return 0.0;
        const auto dominant =
            std::max_element(counts.cbegin(), counts.cend(), [](const auto& a, const auto& b) { return a.second < b.second; });
        black = dominant->first == 0;
        uncovered = double(seen) / (double(width) * height);
        return double(dominant->second) / double(seen);
    }

    // What a taskbar sends: minimise (ICCCM WM_CHANGE_STATE to IconicState).
    void Minimise(Window window) { Send(window, "WM_CHANGE_STATE", {IconicState}); }
    // What a taskbar sends when its entry is clicked (EWMH, source: a pager).
    void Activate(Window window) { Send(window, "_NET_ACTIVE_WINDOW", {2, CurrentTime}); }
    // What a click into the window does: activated and raised (EWMH
    // _NET_RESTACK_WINDOW from a pager, sibling None, Above; some window
    // managers raise on an activation request only a window that is
    // minimised).
    void Raise(Window window)
    {
        Activate(window);
        Send(window, "_NET_RESTACK_WINDOW", {2, None, Above});
    }

    // The shown windows that lie over a part of this one, as the X server
    // stacks them, in root coordinates. The window manager's own list of the
    // stacking order (_NET_CLIENT_LIST_STACKING) can disagree with it after a
    // storm.
    std::vector<XRectangle> Covers(Window window) const
    {
        std::vector<XRectangle> covers;
        const Window frame = FrameOf(display_, window);
        XWindowAttributes own;
        if (!XGetWindowAttributes(display_, frame, &own))
            return covers;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, root_, &root, &parent, &children, &count))
            return covers;
        bool above = false;
        for (unsigned int i = 0; i < count; ++i) {  // bottom to top
            if (children[i] == frame) {
                above = true;
                continue;
            }
            XWindowAttributes other;
            if (above && XGetWindowAttributes(display_, children[i], &other) && other.map_state == IsViewable &&
                other.c_class == InputOutput && other.x < own.x + own.width && own.x < other.x + other.width &&
                other.y < own.y + own.height && own.y < other.y + other.height)
                covers.push_back({short(other.x), short(other.y), (unsigned short)(other.width + 2 * other.border_width),
                                  (unsigned short)(other.height + 2 * other.border_width)});
        }
        if (children)
            XFree(children);
        return covers;
    }

    // The maximise button: 2 toggles the state.
    void ToggleMaximised(Window window)
    {
        Send(window, "_NET_WM_STATE", {2, long(AtomOf("_NET_WM_STATE_MAXIMIZED_VERT")), long(AtomOf("_NET_WM_STATE_MAXIMIZED_HORZ")), 2});
    }
    // The close button of the title bar (ICCCM WM_DELETE_WINDOW).
    void Close(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = AtomOf("WM_PROTOCOLS");
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(AtomOf("WM_DELETE_WINDOW"));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
    }
    void SetMaximised(Window window, bool on)
    {
        Send(window, "_NET_WM_STATE",
             {on ? 1L : 0L, long(AtomOf("_NET_WM_STATE_MAXIMIZED_VERT")), long(AtomOf("_NET_WM_STATE_MAXIMIZED_HORZ")), 2});
    }

    void Flush() { XFlush(display_); }

    // Waits until the window manager has handled every request sent before:
    // under a storm it can be busy with them for seconds after the last one
    // went out. It takes events in the order the X server delivers them, so
    // once it has framed a window mapped now, the storm is behind it. The
    // window takes no focus and is gone afterwards.
    bool WindowManagerCaughtUp(int milliseconds)
    {
        XSetWindowAttributes attributes{};
        const Window marker = XCreateWindow(display_, root_, 0, 0, 1, 1, 0, CopyFromParent, InputOutput, CopyFromParent, 0, &attributes);
        MapWithoutFocus(display_, marker);
        const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
        bool framed = false;
        while (!(framed = WmState(marker) == NormalState) && Clock::now() < deadline)
            Pause();
        XDestroyWindow(display_, marker);
        XFlush(display_);
        return framed;
    }

private:
    void Send(Window window, const char* type, std::initializer_list<long> data)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = AtomOf(type);
        event.xclient.format = 32;
        int i = 0;
        for (long value : data)
            event.xclient.data.l[i++] = value;
        XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }

    Display* display_;
    Window root_;
};

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        Pause();
    }
    return true;
}

// Windows come and go under the storm (the box is destroyed once closed): a
// request about a window that is gone fails, and says so by its result.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

struct TWindowOfProgram {
    const char* Title;
    Window Id = 0;
    int Width = 0;  // its design size, as it was first shown
    int Height = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <cycles>\n", argv[0]);
        return 2;
    }
    const int cycles = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    TDesktop desktop(display);

    // The program's windows, opened before this runs (storm_test.sh): the main
    // window is the first "Spojomer", the information box the second.
    std::vector<TWindowOfProgram> secondary = {{"Pomoc"}, {"O programe"}, {"Prevod jednotiek"}, {"Výpočet Fresnelovej zóny"}};
    Window mainWindow = 0, box = 0;
    const bool found = WaitFor(
        [&] {
            const auto spojomer = desktop.Titled("Spojomer");
            if (spojomer.size() != 2)
                return false;
            mainWindow = spojomer[0];
            box = spojomer[1];
            for (TWindowOfProgram& window : secondary) {
                const auto titled = desktop.Titled(window.Title);
                if (titled.size() != 1 || !desktop.IsShown(titled.front()))
                    return false;
                window.Id = titled.front();
            }
            return desktop.IsShown(mainWindow) && desktop.IsShown(box);
        },
        30000);
    if (!found) {
        std::fprintf(stderr, "the five windows and the information box are not all open\n");
        return 2;
    }
    const Window other = secondary[2].Id;  // the unit conversion window
    TWindowOfProgram primary{"Spojomer", mainWindow};
    std::vector<TWindowOfProgram*> all = {&primary};
    for (TWindowOfProgram& window : secondary)
        all.push_back(&window);
    for (TWindowOfProgram* window : all)
        desktop.Size(window->Id, window->Width, window->Height);

    std::vector<Window> secondaryIds;
    for (const TWindowOfProgram& window : secondary)
        secondaryIds.push_back(window.Id);
    TTaskbarWatch watch(secondaryIds);
    taskbarWatch = &watch;

    const auto start = Clock::now();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (Window window : {mainWindow, other}) {
            desktop.Minimise(window);
            desktop.Flush();
            desktop.Activate(window);
            desktop.Flush();
            desktop.ToggleMaximised(window);
            desktop.Flush();
        }
    }
    XSync(display, False);
    std::printf("%d cycles, %d state changes sent in %.2f s\n", cycles, cycles * 6,
                std::chrono::duration<double>(Clock::now() - start).count());

    // What a user does next: closes the box, and brings both windows back at
    // their design size, the main window last, by its taskbar entry.
    if (!desktop.WindowManagerCaughtUp(30000)) {
        std::fprintf(stderr, "the window manager does not catch up with the storm\n");
        return 1;
    }
    desktop.Close(box);
    desktop.Flush();
    if (!WaitFor([&] { return !desktop.IsMapped(box); }, 10000)) {
        std::fprintf(stderr, "the information box does not close\n");
        return 1;
    }
    // Clicked again while the window manager is still busy with the storm.
    const auto bringBack = [&](Window window) {
        return WaitFor(
            [&] {
                if (desktop.IsShown(window) && !desktop.HasState(window, "_NET_WM_STATE_MAXIMIZED_HORZ"))
                    return true;
                desktop.SetMaximised(window, false);
                desktop.Activate(window);
                desktop.Flush();
                return false;
            },
            10000);
    };
    // The window manager may still take a minimising of the storm's after
    // that (icewm handles some requests late): the user clicks again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        bringBack(other);
        bringBack(mainWindow);
        if (!desktop.WindowManagerCaughtUp(30000)) {
            std::fprintf(stderr, "the window manager does not catch up\n");
            return 1;
        }
        if (desktop.IsShown(other) && !desktop.HasState(other, "_NET_WM_STATE_MAXIMIZED_HORZ") && desktop.IsShown(mainWindow))
            break;
    }

    int failures = 0;
    const auto check = [&](bool holds, const std::string& what) {
        if (!holds) {
            std::printf("FAIL: %s\n", what.c_str());
            ++failures;
        }
    };
    const auto describe = [&](Window window, const char* title) {
        std::printf("  %-26s mapped %d  WM_STATE %d  _NET_WM_STATE %s\n", title, desktop.IsMapped(window), desktop.WmState(window),
                    desktop.States(window).c_str());
    };
    const auto windowSetIsWhole = [&](const char* when) {
        const bool whole = WaitFor(
            [&] {
                for (const TWindowOfProgram& window : secondary)
                    if (!desktop.IsShown(window.Id) || !desktop.HasState(window.Id, "_NET_WM_STATE_SKIP_TASKBAR"))
                        return false;
                return desktop.IsShown(mainWindow);
            },
            10000);
        std::printf("%s:\n", when);
        describe(mainWindow, "Spojomer");
        for (const TWindowOfProgram& window : secondary)
            describe(window.Id, window.Title);
        for (const TWindowOfProgram& window : secondary) {
            check(desktop.IsShown(window.Id), std::string(window.Title) + " is shown " + when);
            check(desktop.HasState(window.Id, "_NET_WM_STATE_SKIP_TASKBAR"), std::string(window.Title) + " stays off the taskbar " + when);
        }
        check(whole, std::string("the window set is whole ") + when);
    };

    // A window the window manager does not hold maximised has its design
    // size: restored, it gets it back, and a window it withdrew has it anew.
    const auto designSizes = [&](const char* when) {
        const auto atDesignSize = [&](const TWindowOfProgram& window) {
            int width = 0, height = 0;
            return desktop.HasState(window.Id, "_NET_WM_STATE_MAXIMIZED_HORZ") ||
                   desktop.HasState(window.Id, "_NET_WM_STATE_MAXIMIZED_VERT") ||
                   (desktop.Size(window.Id, width, height) && width == window.Width && height == window.Height);
        };
        WaitFor(
            [&] { return std::all_of(all.cbegin(), all.cend(), [&](const TWindowOfProgram* window) { return atDesignSize(*window); }); },
            10000);
        for (const TWindowOfProgram* window : all) {
            int width = 0, height = 0;
            desktop.Size(window->Id, width, height);
            check(atDesignSize(*window), std::string(window->Title) + " has its design size " + when + ", " +
                                             std::to_string(window->Width) + "x" + std::to_string(window->Height) + " (is " +
                                             std::to_string(width) + "x" + std::to_string(height) + ", " + desktop.States(window->Id) +
                                             ")");
        }
    };

    windowSetIsWhole("after the storm");
    designSizes("after the storm");
    check(!desktop.HasState(other, "_NET_WM_STATE_MAXIMIZED_HORZ"),
          "the unit conversion window is restored (" + desktop.States(other) + ")");
    bool black = true;
    double share = 0.0, uncovered = 0.0;
    // Clicked to the front first, where the window manager lets it come
    // there: a window shown meanwhile may have come over it. (KWin keeps a
    // window that is transient for the program's group, the about window,
    // above the main window.)
    WaitFor(
        [&] {
            if (!desktop.Covers(mainWindow).empty()) {
                desktop.Raise(mainWindow);
                desktop.Flush();
            }
            return (share = desktop.DominantShare(mainWindow, black, uncovered)), !black && uncovered > 0.5;
        },
        10000);
    int mainWidth = 0, mainHeight = 0;
    desktop.Size(mainWindow, mainWidth, mainHeight);
    const std::string painting = std::to_string(int(share * 100)) + " % of the " + std::to_string(int(uncovered * 100)) + " % of its " +
                                 std::to_string(mainWidth) + "x" + std::to_string(mainHeight) +
                                 " pixels that nothing covers in their most frequent colour, " + (black ? "black" : "not black") + "; " +
                                 desktop.States(mainWindow);
    std::printf("the main window: %s\n", painting.c_str());
    check(!black && uncovered > 0.5, "the main window is painted (" + painting + ")");

    // The main window takes the others along, and brings back every one of them.
    desktop.Minimise(mainWindow);
    desktop.Flush();
    const bool gone = WaitFor(
        [&] {
            for (const TWindowOfProgram& window : secondary)
                if (desktop.IsShown(window.Id))
                    return false;
            return !desktop.IsShown(mainWindow);
        },
        10000);
    check(gone, "minimising the main window takes the others along");
    if (!gone) {
        std::printf("10 s after minimising the main window:\n");
        describe(mainWindow, "Spojomer");
        for (const TWindowOfProgram& window : secondary)
            describe(window.Id, window.Title);
    }
    bringBack(mainWindow);
    windowSetIsWhole("after minimising and restoring the main window");
    designSizes("after minimising and restoring the main window");

    watch.Serve(0);
    for (const TWindowOfProgram& window : secondary) {
        const TTaskbarWatch::TEntries& entries = watch.Of(window.Id);
        const int times = entries.Times + (entries.Since ? 1 : 0);
        check(times == 0, std::string(window.Title) + " had no taskbar entry of its own at any moment (had one " + std::to_string(times) +
                              " times, the ended ones at most for " + std::to_string(entries.Longest) + " ms)");
    }

    std::printf("%s\n", failures == 0 ? "the window set is whole" : "the window set is broken");
    XCloseDisplay(display);
    return failures == 0 ? 0 : 1;
}
