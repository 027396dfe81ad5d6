#!/usr/bin/env bash
# Runs a test program in an X server (Xvfb) under a real window manager, the
# way the program meets a desktop: taskbar entries, minimising, maximising,
# frames and icons are the window manager's business.
#   desktop_test.sh <window manager> <test program> [arguments...]
set -euo pipefail
wm=$1
shift

if [[ -z ${DESKTOP_TEST_INSIDE_X:-} ]]; then
    # The display number is spread so that parallel Xvfb runs do not meet.
    exec env QT_QPA_PLATFORM=xcb DESKTOP_TEST_INSIDE_X=1 \
        xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$wm" "$@"
fi

# The window manager keeps its settings and state in a home of its own.
home=$(mktemp -d)
trap 'kill "$wm_pid" 2>/dev/null || true; rm -rf "$home"' EXIT
HOME=$home "$wm" >"$home/wm.log" 2>&1 &
wm_pid=$!
for ((i = 0; i < 300; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    echo "$wm did not start within 30 s" >&2
    cat "$home/wm.log" >&2
    exit 1
fi
"$@"
