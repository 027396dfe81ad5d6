#!/usr/bin/env bash
# The real program on an X server whose only output is switched off (RandR),
# as on a laptop with its lid shut and no monitor: the information box must
# come up where it can be seen, and a second press of OK while it is up must
# start nothing.
#   output_off_test.sh <window manager> <program>
set -euo pipefail
wm=$1
program=$2

source "$(dirname "$0")/x_session.sh"
run_inside_xvfb OUTPUT_OFF_TEST_INSIDE_X "$0" "$@"

start_window_manager "$wm"

# Xvfb switches the output off, then refuses the screen size of 0 that comes
# with it: the root window keeps its size, and no output is active.
xrandr --output screen --off 2>/dev/null || true
if ! xrandr --listactivemonitors | grep -qx 'Monitors: 0'; then
    echo "the output could not be switched off" >&2
    exit 1
fi

start_program "$program"

# Every window of the program titled "Spojomer": the main window and the boxes, shown or not.
count_spojomer() { xdotool search --name '^Spojomer$' 2>/dev/null | wc -l; }

# A transmit gain that is no number (the field that has the focus), and OK.
activate_window "$main"
xdotool key ctrl+a x Return
box=
for ((i = 0; i < 100; i++)); do
    box=$(xdotool search --onlyvisible --name '^Spojomer$' | grep -vx "$main" | head -1 || true)
    [[ -n $box ]] && break
    sleep 0.1
done
if [[ -z $box ]]; then
    echo "the information box is not shown ($(count_spojomer) windows titled Spojomer)" >&2
    for w in $(xdotool search --name "^Spojomer$"); do xwininfo -id "$w" | grep -E "Absolute|Width|Height|Map State" >&2; done
    exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$box")"
read -r root_width root_height < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
echo "box at $X,$Y, ${WIDTH}x$HEIGHT on a desktop of ${root_width}x$root_height"
if ((X < 0 || Y < 0 || X + WIDTH > root_width || Y + HEIGHT > root_height)); then
    echo "the box is not within the desktop" >&2
    exit 1
fi

# A second press of OK in the main window, on the button itself: while the box
# is up nothing may happen, no second solve and no second box.
before=$(count_spojomer)
xdotool mousemove --window "$main" 300 270 click 1
sleep 1
after=$(count_spojomer)
if ! xwininfo -id "$box" 2>/dev/null | grep -q IsViewable; then
    echo "the box went away at a press of OK in the main window" >&2
    exit 1
fi
if ((after != before)); then
    echo "a second OK press while the box is up started another solve ($before, then $after windows titled Spojomer)" >&2
    exit 1
fi
echo "the box is shown and a second OK press does nothing"
