# Sourced by the tests that run the real program on an X server.

# Runs the calling script again inside its own Xvfb (once: $1 names the
# variable that marks the second run), with a screen of 1024x768 or of the
# size in xvfb_screen. The program must use the X server, not the offscreen
# platform of the other tests; the display number is spread so that parallel
# Xvfb runs do not meet.
#   run_inside_xvfb MARK "$0" "$@"
run_inside_xvfb() {
    local mark=$1
    shift
    [[ -n ${!mark:-} ]] && return 0
    exec env -u QT_QPA_PLATFORM "$mark=1" \
        xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 ${xvfb_screen:-1024x768}x24 -nolisten tcp" "$@"
}

# Starts a window manager with a home of its own and waits until it has taken
# the screen and announced what it supports (a script asking for an
# activation before would be told it has none); it and the program
# (program_pid, once set) end with the script.
#   start_window_manager icewm
start_window_manager() {
    session_home=$(mktemp -d)
    program_pid=
    trap end_x_session EXIT
    HOME=$session_home "$1" >"$session_home/wm.log" 2>&1 &
    wm_pid=$!
    for ((i = 0; i < 300; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
            xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
        sleep 0.1
    done
}

# Starts the program and waits until its main window is shown; main is the
# window's id. xdotool's search gives up on a window that goes away while it
# looks at it (BadWindow), as Qt's windows of the start do: it looks again.
#   start_program <program> <argument>...
start_program() {
    "$@" &
    program_pid=$!
    main=
    for ((try = 0; try < 5; try++)); do
        main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Spojomer$' 2>/dev/null | head -1) || main=
        [[ -n $main ]] && break
    done
    [[ -n $main ]] || { echo "the main window was not shown" >&2; return 1; }
}

# Activates a window and waits until it is active. Just after the window
# manager started, xdotool now and then refuses the activation as one the
# window manager does not support (about 1 storm run in 200, and five tries
# within a second were not enough): asked again for up to ten seconds, and
# what the window manager announces is shown if it still refuses.
#   activate_window <window id>
activate_window() {
    for ((try = 0; try < 25; try++)); do
        xdotool windowactivate --sync "$1" 2>/dev/null && return 0
        sleep 0.4
    done
    echo "the window $1 could not be activated; the window manager announces:" >&2
    xprop -root _NET_SUPPORTING_WM_CHECK >&2 || true
    xprop -root _NET_SUPPORTED | tr ',' '\n' | grep -c _NET_ >&2 || true
    [[ -n ${wm_pid:-} ]] && { kill -0 "$wm_pid" 2>/dev/null && echo "the window manager runs" >&2 || echo "the window manager has ended" >&2; }
    return 1
}

end_x_session() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    kill "$wm_pid" 2>/dev/null
    rm -rf "$session_home"
}
