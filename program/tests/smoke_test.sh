#!/usr/bin/env bash
# Runs the real program under an X server: its main window must appear with
# the caption "Spojomer", and closing it must end the program with code 0.
#   smoke_test.sh <program> <x11_close_window>
set -euo pipefail
program=$1
closer=$2

source "$(dirname "$0")/x_session.sh"
run_inside_xvfb SMOKE_TEST_INSIDE_X "$0" "$@"

"$program" &
pid=$!
if ! "$closer" Spojomer 30; then
    kill -9 "$pid" 2>/dev/null || true
    exit 1
fi
for ((i = 0; i < 300; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end within 30 s of closing its main window" >&2
    kill -9 "$pid"
    exit 1
fi
status=0
wait "$pid" || status=$?
echo "exit code $status"
exit "$status"
