#!/usr/bin/env bash
# Benchmark (not run by the tests): Spojomer against the floor (a bare Qt
# window with one label and one field), a bare Qt window without controls and
# two calculators from Debian, galculator (GTK) and SpeedCrunch (Qt), all in one
# run under the same Xvfb server. Each program is started RUNS times, the
# programs taking turns, and measured from outside the same way: the time from
# its start to its first mapped top-level window and its peak resident memory
# up to SETTLE_MS after that. Then the main window's response times, measured
# inside the program. Prints the medians and the ratios in one table.
#   RUNS=11           launches per program (default 7)
#   SETTLE_MS=1000    how long a program runs after its window is mapped (default 1000)
#   BUILD_DIR=...     where to build (default: build-benchmark, a release build)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-7}
settle=${SETTLE_MS:-1000}
build=${BUILD_DIR:-build-benchmark}
bench=$build/program/benchmark

if [[ -z ${BENCHMARK_INSIDE_X:-} ]]; then
    # The two calculators are measured on every run, never quoted: install them from Debian.
    missing=()
    command -v galculator >/dev/null || missing+=(galculator)
    command -v speedcrunch >/dev/null || missing+=(speedcrunch)
    command -v xvfb-run >/dev/null || missing+=(xvfb)
    if ((${#missing[@]})); then
        sudo=""; ((EUID == 0)) || sudo=sudo
        $sudo apt-get install -y --no-install-recommends "${missing[@]}"
    fi
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" --target spojomer label_field_window bare_window spojomer_response_probe map_timer >/dev/null
    exec env BENCHMARK_INSIDE_X=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
# Every program starts from the same empty settings, galculator and SpeedCrunch included.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share
export XDG_RUNTIME_DIR=$home/runtime NO_AT_BRIDGE=1
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

names=("floor" "bare Qt window" "Spojomer" "galculator" "SpeedCrunch")
commands=("$bench/label_field_window" "$bench/bare_window" "$build/program/spojomer" "$(command -v galculator)" "$(command -v speedcrunch)")
for i in "${!names[@]}"; do : >"$home/times.$i"; : >"$home/memory.$i"; done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One launch of program i measured: "<ms> <KiB>". A launch that fails (on a
# busy machine the X server now and then refuses a connection) is tried again;
# after three failures the run ends, saying which program and why.
measure() {
    local attempt
    for attempt in 1 2 3; do
        if "$bench/map_timer" "$settle" "${commands[$1]}" 2>"$home/error"; then
            return 0
        fi
    done
    echo "benchmark-startup: ${names[$1]} could not be measured (3 launches failed):" >&2
    grep -v '^\[galculator\] configuration file' "$home/error" | tail -n 3 >&2
    return 1
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for i in "${!names[@]}"; do "$bench/map_timer" 300 "${commands[$i]}" >/dev/null 2>&1 || true; done  # warm the file cache
for ((run = 0; run < runs; run++)); do
    for i in "${!names[@]}"; do
        measured=$(measure "$i")
        read -r ms kib <<<"$measured"
        echo "$ms" >>"$home/times.$i"
        echo "$kib" >>"$home/memory.$i"
    done
done
response=$("$bench/spojomer_response_probe" 2>/dev/null)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

declare -a ms kib
for i in "${!names[@]}"; do
    ms[i]=$(median "$home/times.$i")
    kib[i]=$(median "$home/memory.$i")
done

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores," \
     "$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), $(uname -sr)," \
     "Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?'), Xvfb 1280x1024x24, no window manager"
echo "Load average (1, 5, 15 min): $load_before before, $load_after after"
echo "Medians of $runs launches each, taking turns; peak memory up to ${settle} ms after the window is mapped"
echo
echo "| program | start-up (ms) | peak memory (MB) | time ÷ floor | memory ÷ floor | time ÷ galculator | memory ÷ galculator | time ÷ SpeedCrunch | memory ÷ SpeedCrunch |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|"
for i in "${!names[@]}"; do
    awk -v n="${names[$i]}" -v t="${ms[$i]}" -v m="${kib[$i]}" \
        -v ft="${ms[0]}" -v fm="${kib[0]}" -v gt="${ms[3]}" -v gm="${kib[3]}" -v st="${ms[4]}" -v sm="${kib[4]}" \
        'BEGIN { printf "| %s | %.1f | %.1f | %.2f | %.3f | %.2f | %.3f | %.2f | %.3f |\n",
                 n, t, m * 1.024 / 1000, t / ft, m / fm, t / gt, m / gm, t / st, m / sm }'
done
echo
echo "Spojomer's response, 15 presses each, measured inside the program (ms):"
echo
echo "| from | to | median | slowest | first |"
echo "|---|---|---:|---:|---:|"
awk '$1 == "ok_to_fields_painted" { printf "| pressing OK | written fields painted | %.2f | %.2f | %.2f |\n", $2, $3, $4 }
     $1 == "failing_solve_to_box_shown" { printf "| pressing OK, failing solve | box painted | %.2f | %.2f | %.2f |\n", $2, $3, $4 }' <<<"$response"
