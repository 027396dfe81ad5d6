#!/usr/bin/env bash
# The real program under a window manager in Xvfb, all five windows open and
# an information box up, through a storm of minimise, restore and maximise
# requests (x11_window_storm); afterwards the window set must be whole.
#   storm_test.sh <window manager> <program> <x11_window_storm> [cycles]
set -euo pipefail
wm=$1
program=$2
storm=$3
cycles=${4:-200}

source "$(dirname "$0")/x_session.sh"
run_inside_desktop_session STORM_TEST_INSIDE_X "$wm" "$0" "$@"

start_window_manager "$wm"

start_program "$program"

# Opens a window by a click on its command in the main window's menu bar (x
# in the window, at the menu bar's height); waits until the window is shown.
open_window() {
    local x=$1 title=$2
    for ((try = 0; try < 5; try++)); do
        activate_window "$main"
        xdotool mousemove --window "$main" "$x" 10 click 1
        timeout 5 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null && return 0
    done
    echo "the window \"$title\" did not open" >&2
    return 1
}
open_window 103 "Prevod jednotiek"
open_window 193 "Výpočet Fresnelovej zóny"
open_window 259 "Pomoc"
open_window 324 "O programe"

# A transmit gain that is no number (the field that has the focus), and OK:
# the information box comes up and stays up through the storm.
activate_window "$main"
xdotool key ctrl+a x Return

"$storm" "$cycles"
