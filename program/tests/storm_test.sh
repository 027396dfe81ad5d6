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

if [[ -z ${STORM_TEST_INSIDE_X:-} ]]; then
    # The program must use the X server, not the offscreen platform of the other
    # tests; the display number is spread so that parallel Xvfb runs do not meet.
    exec env -u QT_QPA_PLATFORM STORM_TEST_INSIDE_X=1 \
        xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

home=$(mktemp -d)
program_pid=
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    kill "$wm_pid" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT
HOME=$home "$wm" >"$home/wm.log" 2>&1 &
wm_pid=$!
for ((i = 0; i < 300; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

"$program" &
program_pid=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Spojomer$' | head -1)

# Opens a window by a click on its command in the main window's menu bar (x
# in the window, at the menu bar's height); waits until the window is shown.
open_window() {
    local x=$1 title=$2
    for ((try = 0; try < 5; try++)); do
        xdotool windowactivate --sync "$main" mousemove --window "$main" "$x" 10 click 1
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
xdotool windowactivate --sync "$main"
xdotool key ctrl+a x Return

"$storm" "$cycles"
