#!/usr/bin/env bash
# Runs a test program on a desktop the way the program meets one: under a
# real window manager, which owns taskbar entries, minimising, maximising,
# frames and icons.
#   desktop_test.sh <desktop> <test program> [arguments...]
# <desktop> is an X11 window manager in an X server of its own (Xvfb): icewm,
# openbox, xfwm4, metacity or mutter; or mutter-wayland, a headless Wayland
# session of mutter whose X server is Xwayland. The test program learns the
# desktop from DESKTOP_TEST_DESKTOP. The X server takes the first free
# display number itself, so that tests run side by side never meet.
set -euo pipefail
desktop=$1
shift
here=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
source "$(dirname "$0")/x_session.sh"

# The window manager keeps its settings and state in a home of its own.
scratch=$(mktemp -d)
chmod 700 "$scratch"
wm_pid=
xvfb_pid=
cleanup() {
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

wait_until() {  # <seconds> <command...>: true once the command succeeds
    local tries=$(($1 * 10))
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

fail_start() {
    echo "$1" >&2
    cat "$scratch"/*.log >&2 2>/dev/null || true
    exit 1
}

case ${DESKTOP_TEST_STAGE:-outside}:$desktop in
    outside:mutter-wayland)
        # The compositor starts the test itself, in its session, once Xwayland
        # is up; the platform is left for the program to choose.
        code=0
        run_in_mutter_wayland_session "$scratch" 1280x1024 \
            env DESKTOP_TEST_STAGE=session DESKTOP_TEST_DESKTOP="$desktop" "$here" "$desktop" "$@" || code=$?
        exit "$code"
        ;;
    session:mutter-wayland)
        if ! wait_until 60 window_manager_announced; then
            echo "Xwayland did not come up within 60 s" >&2
            exit 1
        fi
        # Ends the session: mutter ends with the command it started.
        "$@"
        exit 0
        ;;
    outside:*)
        # (xvfb-run -a picks a number by looking for a free one first: two
        # runs starting at once may pick the same.)
        # It does not reset when its last client leaves (x_session.sh says why).
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
        xvfb_pid=$!
        wait_until 30 grep -q . "$scratch/display" || fail_start "Xvfb did not start within 30 s"
        code=0
        env DISPLAY=":$(cat "$scratch/display")" QT_QPA_PLATFORM=xcb DESKTOP_TEST_STAGE=x DESKTOP_TEST_DESKTOP="$desktop" \
            dbus-run-session -- "$here" "$desktop" "$@" || code=$?
        ((code == 0)) || cat "$scratch/xvfb.log" >&2
        exit "$code"
        ;;
esac

window_manager_command "$desktop"
HOME=$scratch "${wm_command[@]}" >"$scratch/wm.log" 2>&1 &
wm_pid=$!
wait_until 30 window_manager_announced || fail_start "$desktop did not start within 30 s"
"$@"
