// Starts a program under the running X server and measures it from outside,
// the same way for every program of the benchmark, whatever its toolkit:
// the time from the start to the mapping of its first top-level window, and
// its peak resident memory up to the end of a settling time after that.
//
//   map_timer SETTLE_MS PROGRAM [ARGUMENTS...]
//
// Prints "<milliseconds to the mapped window> <peak resident KiB>" and ends the
// program. Needs no window manager: without one, every top-level window is a
// direct child of the root window, whose SubstructureNotify reports its mapping.

#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Waits for the first top-level window mapped after the start; false if the program ended or took too long.
bool WaitForMappedWindow(Display* display, pid_t pid, double deadlineMs)
{
    const int fd = ConnectionNumber(display);
    while (NowMs() < deadlineMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return true;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return false;
        pollfd readable{fd, POLLIN, 0};
        poll(&readable, 1, 10);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double started = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    if (!WaitForMappedWindow(display, pid, started + 20000)) {
        std::fprintf(stderr, "map_timer: %s mapped no window\n", argv[2]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    const double mapped = NowMs();

    // The first painting and whatever the program does right after its start
    // happen within the settling time; the peak is the largest resident size
    // the process ever had, as the kernel reports it once the process has ended.
    usleep(settleMs * 1000);
    kill(pid, SIGKILL);
    rusage usage{};
    int status = 0;
    wait4(pid, &status, 0, &usage);
    XCloseDisplay(display);
    std::printf("%.1f %ld\n", mapped - started, usage.ru_maxrss);
    return 0;
}
