#!/usr/bin/env bash
# The real program on two monitors side by side (RandR monitors on Xvfb)
# when the right one goes away while it runs, as when a second monitor is
# unplugged: the main window and an information box left on it come back
# whole onto the monitor that is left, and the box still takes the input.
#   output_change_test.sh <window manager> <program>
set -euo pipefail
wm=$1
program=$2

xvfb_screen=2048x768
source "$(dirname "$0")/x_session.sh"
run_inside_xvfb OUTPUT_CHANGE_TEST_INSIDE_X "$0" "$@"

start_window_manager "$wm"
xrandr --setmonitor left 1024/270x768/203+0+0 screen >/dev/null
xrandr --setmonitor right 1024/270x768/203+1024+0 none >/dev/null
if ! xrandr --listmonitors | grep -qx 'Monitors: 2'; then
    echo "the two monitors could not be set up" >&2
    exit 1
fi

start_program "$program"

# x y width height of a window's client area on the screen.
place_of() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}
# Whether the window's client area lies whole within x0 <= x < x1 (and on the screen's height).
within() {
    local x y width height
    read -r x y width height < <(place_of "$1")
    ((x >= $2 && x + width <= $3 && y >= 0 && y + height <= 768))
}

# The main window dragged onto the right monitor.
xdotool windowmove --sync "$main" 1300 200
if ! within "$main" 1024 2048; then
    echo "the main window could not be moved onto the right monitor (at $(place_of "$main"))" >&2
    exit 1
fi

# A transmit gain that is no number (the field that has the focus), and OK:
# the information box comes up on the main window's monitor.
activate_window "$main"
xdotool key ctrl+a x Return
box=
for ((i = 0; i < 100; i++)); do
    box=$(xdotool search --onlyvisible --name '^Spojomer$' | grep -vx "$main" | head -1 || true)
    [[ -n $box ]] && within "$box" 1024 2048 && break
    sleep 0.1
done
if [[ -z $box ]] || ! within "$box" 1024 2048; then
    echo "the information box did not come up on the right monitor${box:+ (at $(place_of "$box"))}" >&2
    exit 1
fi

xrandr --delmonitor right
for ((i = 0; i < 50; i++)); do
    within "$main" 0 1024 && within "$box" 0 1024 && break
    sleep 0.1
done
echo "after the right monitor went away: the main window at $(place_of "$main"), the box at $(place_of "$box")"
if ! within "$main" 0 1024 || ! within "$box" 0 1024; then
    echo "a window was left where no monitor shows it" >&2
    exit 1
fi

# The box is still the one that takes the input: Enter closes it.
xdotool windowactivate --sync "$box" key Return
for ((i = 0; i < 50; i++)); do
    xwininfo -id "$box" 2>/dev/null | grep -q IsViewable || break
    sleep 0.1
done
if xwininfo -id "$box" 2>/dev/null | grep -q IsViewable; then
    echo "the box does not close by Enter after it was moved" >&2
    exit 1
fi
echo "the main window and the box came back onto the monitor that is left"
