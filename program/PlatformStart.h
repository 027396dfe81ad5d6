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
