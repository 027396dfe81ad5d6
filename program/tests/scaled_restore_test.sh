#!/usr/bin/env bash
# The real program at a device pixel ratio of 2 (QT_SCALE_FACTOR=2) under a
# window manager in Xvfb: the main window keeps its size in device pixels
# through minimising and restoring, when the program gives a restored window
# its design size itself.
#   scaled_restore_test.sh <window manager> <program>
set -euo pipefail
wm=$1
program=$2
xvfb_screen=1280x1024

source "$(dirname "$0")/x_session.sh"
run_inside_xvfb SCALED_RESTORE_TEST_INSIDE_X "$0" "$@"

export QT_SCALE_FACTOR=2
start_window_manager "$wm"
start_program "$program"

size_of() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
shown=$(size_of "$main")
xdotool windowminimize --sync "$main"
activate_window "$main"
for ((i = 0; i < 20; i++)); do
    restored=$(size_of "$main")
    [[ $restored != "$shown" ]] && break
    sleep 0.1
done
echo "shown at $shown, restored at $restored"
[[ $restored == "$shown" ]]
