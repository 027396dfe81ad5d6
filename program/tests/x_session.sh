# Sourced by the tests that run the real program on an X server.

# Runs the calling script again inside its own Xvfb (once: $1 names the
# variable that marks the second run), with a screen of 1024x768 or of the
# size in xvfb_screen. The program must use the X server, not the offscreen
# platform of the other tests; the display number is spread so that parallel
# Xvfb runs do not meet. The X server does not reset when its last client
# leaves: a script's first look at the screen (xprop), ending before the
# window manager it has just started connected, would leave the manager
# knocking during the reset ("Unable to open display", about 1 start in 160
# side by side).
#   run_inside_xvfb MARK "$0" "$@"
run_inside_xvfb() {
    local mark=$1
    shift
    [[ -n ${!mark:-} ]] && return 0
    exec env -u QT_QPA_PLATFORM "$mark=1" \
        xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 ${xvfb_screen:-1024x768}x24 -nolisten tcp -noreset" "$@"
}

# Runs the calling script again in a desktop session of its own (once: $1
# names the variable that marks the second run), as run_inside_xvfb does,
# with a session bus (mutter, xfwm4 and KWin talk to one); for the desktop
# mutter-wayland in a headless Wayland session of mutter instead, whose X
# server (Xwayland) is the script's DISPLAY, with a screen of the same size.
#   run_inside_desktop_session MARK <desktop> "$0" "$@"
run_inside_desktop_session() {
    local mark=$1 desktop=$2
    shift 2
    [[ -n ${!mark:-} ]] && return 0
    if [[ $desktop == mutter-wayland ]]; then
        local scratch code=0
        scratch=$(mktemp -d)
        chmod 700 "$scratch"
        run_in_mutter_wayland_session "$scratch" "${xvfb_screen:-1024x768}" env "$mark=1" "$@" || code=$?
        rm -rf "$scratch"
        exit "$code"
    fi
    run_inside_xvfb "$mark" dbus-run-session -- "$@"
}

# Runs a command in a headless Wayland session of mutter, on a virtual
# monitor of the size given, with the session's X server (Xwayland) as its
# DISPLAY once mutter has started it. Returns the command's exit code (mutter
# ends with the command it started, with a code of its own); the session's
# log, kept in the scratch directory, is shown when the command fails.
#   run_in_mutter_wayland_session <scratch directory> <width>x<height> <command>...
run_in_mutter_wayland_session() {
    local scratch=$1 size=$2 code
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE HOME="$scratch" XDG_RUNTIME_DIR="$scratch" \
        dbus-run-session -- mutter --wayland --headless --virtual-monitor "$size" --wayland-display="spojomer-test-$$" \
        -- bash -c '"$@"; echo $? >"$0"' "$scratch/rc" "$@" >"$scratch/session.log" 2>&1 || true
    if [[ ! -f $scratch/rc ]]; then
        echo "mutter --wayland did not run the command" >&2
        cat "$scratch/session.log" >&2
        return 1
    fi
    code=$(cat "$scratch/rc")
    ((code == 0)) || cat "$scratch/session.log" >&2
    return "$code"
}

# The command that starts a desktop's window manager on the X server of
# DISPLAY (wm_command): icewm, openbox, xfwm4 (without its compositor),
# metacity, mutter (X11) or kwin (KWin's X11 manager); none for
# mutter-wayland, whose window manager is the session's compositor.
#   window_manager_command <desktop>
window_manager_command() {
    case $1 in
        mutter) wm_command=(mutter --x11 --replace --sm-disable) ;;
        metacity) wm_command=(metacity --replace --sm-disable) ;;
        kwin) wm_command=(kwin_x11 --replace) ;;
        xfwm4) wm_command=(xfwm4 --replace --compositor=off --sm-client-disable) ;;
        mutter-wayland) wm_command=() ;;
        *) wm_command=("$1") ;;
    esac
}

# Whether a window manager has taken the screen and announced what it
# supports (a script asking for an activation before would be told it has
# none).
window_manager_announced() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW
}

# Starts a desktop's window manager (window_manager_command) with a home of
# its own and waits until it has announced itself (under mutter-wayland:
# waits for the session's, which can take longer to come up); it and the
# program (program_pid, once set) end with the script.
#   start_window_manager icewm
start_window_manager() {
    session_home=$(mktemp -d)
    program_pid=
    wm_pid=
    trap end_x_session EXIT
    window_manager_command "$1"
    local tries=300
    if ((${#wm_command[@]})); then
        HOME=$session_home "${wm_command[@]}" >"$session_home/wm.log" 2>&1 &
        wm_pid=$!
    else
        tries=600
    fi
    for ((i = 0; i < tries; i++)); do
        window_manager_announced && return 0
        if [[ -n $wm_pid ]] && ! kill -0 "$wm_pid" 2>/dev/null; then
            echo "$1 ended as it started; its log:" >&2
            cat "$session_home/wm.log" >&2 || true
            xdpyinfo >/dev/null 2>&1 && echo "the X server $DISPLAY answers now" >&2 || echo "the X server $DISPLAY does not answer" >&2
            return 1
        fi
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
    if [[ -n ${wm_pid:-} ]]; then
        kill -0 "$wm_pid" 2>/dev/null && echo "the window manager runs" >&2 || echo "the window manager has ended" >&2
        echo "its log:" >&2
        cat "$session_home/wm.log" >&2 || true
    fi
    return 1
}

end_x_session() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
    rm -rf "$session_home"
}
