#pragma once

// Without a usable display (DISPLAY unset or unreachable, or a platform plugin
// that cannot be loaded) Qt ends the process inside the QApplication
// constructor with qFatal, that is with abort() and a core dump. While the
// application is being constructed, this watch holds back Qt's messages and
// turns a fatal one into one line on stderr and a clean exit with
// NoDisplayExitCode; once the application stands, it hands the messages it
// held to the handler that was there before and steps aside.
//
// A message handler is used rather than a check ahead of Qt: it sees every
// way the platform can fail to start, with no copy of how Qt chooses and
// loads its plugin (xcb, wayland, offscreen, a -platform argument, plugin
// paths), and it does not depend on the wording of Qt's messages.

// The exit code of a start without a usable display (EX_UNAVAILABLE).
inline constexpr int NoDisplayExitCode = 69;

class TPlatformStartWatch {
public:
    TPlatformStartWatch();
    ~TPlatformStartWatch();
    TPlatformStartWatch(const TPlatformStartWatch&) = delete;
    TPlatformStartWatch& operator=(const TPlatformStartWatch&) = delete;

    // The application stands: replays the held messages, restores the handler.
    void Started();
};

// The line printed for a start without a usable display, from the environment:
// what is missing, and how to run the program.
const char* NoDisplayMessage();

// On a desktop that offers X11 (DISPLAY is set) and where the user has chosen
// no platform (neither QT_QPA_PLATFORM nor -platform), the program runs on
// X11, through Xwayland in a Wayland session: placing windows, one taskbar
// entry and minimising the program as one need what only X11 lets a client
// ask for. Without X11 Qt's own choice stands. Adds "-platform xcb" to the
// arguments ("xcb;wayland" where WAYLAND_DISPLAY is set: Wayland if X11
// cannot be started); call before the application is constructed.
void PreferX11(int& argc, char**& argv);
