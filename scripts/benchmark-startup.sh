#!/usr/bin/env bash
# Start-up benchmark (not run by the tests): the program's start-up up to the
# first painted main window, with all five windows created, and its peak
# memory, each against a bare Qt window program built from the same tree, on
# the same platform plugin, several runs each. Prints the medians and the two
# ratios (target: at most 1.3 each).
#   RUNS=15           runs per program (default 10)
#   PLATFORM=xcb      run under Xvfb instead of Qt's offscreen platform
#   BUILD_DIR=...     where to build (default: build-benchmark, a release build)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-10}
platform=${PLATFORM:-offscreen}
build=${BUILD_DIR:-build-benchmark}

if [[ $platform == xcb && -z ${BENCHMARK_INSIDE_X:-} ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" --target bare_window spojomer_startup_probe >/dev/null
    exec env BENCHMARK_INSIDE_X=1 xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1280x1024x24" "$0" "$@"
fi
if [[ -z ${BENCHMARK_INSIDE_X:-} ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" --target bare_window spojomer_startup_probe >/dev/null
fi
export QT_QPA_PLATFORM=$platform

rss_file=$(mktemp)
trap 'rm -f "$rss_file"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Prints "<median start-up ms> <median peak RSS KiB>" for a program.
measure() {
    local program=$1 times=() rss=() start painted
    "$program" >/dev/null 2>&1 || true  # warm the file cache
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        painted=$(/usr/bin/time -f %M -o "$rss_file" "$program" 2>/dev/null)
        times+=("$(((painted - start) / 1000))")
        rss+=("$(tail -n 1 "$rss_file")")
    done
    echo "$(printf '%s\n' "${times[@]}" | median | awk '{ printf "%.1f", $1 / 1000 }')" \
         "$(printf '%s\n' "${rss[@]}" | median)"
}

read -r bare_ms bare_kib < <(measure "$build/program/benchmark/bare_window")
read -r prog_ms prog_kib < <(measure "$build/program/benchmark/spojomer_startup_probe")

echo "platform $platform, $runs runs each, medians"
printf '%-22s %10s %14s\n' "" "first paint" "peak memory"
printf '%-22s %8s ms %10s KiB\n' "bare Qt window" "$bare_ms" "$bare_kib"
printf '%-22s %8s ms %10s KiB\n' "Spojomer" "$prog_ms" "$prog_kib"
awk -v a="$prog_ms" -v b="$bare_ms" -v c="$prog_kib" -v d="$bare_kib" \
    'BEGIN { printf "ratio time   %.2f\nratio memory %.2f\n", a / b, c / d }'
