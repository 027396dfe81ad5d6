#!/usr/bin/env bash
# Throughput benchmark of spojomer-solve (not run by the tests), side by side
# with what a planner would otherwise write: a plain Python script with the
# csv module and a vectorised numpy version (scripts/benchmark/), both in
# double precision and without messages, so doing less. Each solves the same
# generated tables (all eight quantities given, received power sought, "," as
# the decimal mark) on one core (taskset -c 0). Prints per table size the
# rows per second by processor time, which a busy machine shrinks less than
# the wall clock, spojomer-solve's ratios to the other two, and the peak
# memory of each, so that spojomer-solve's can be seen not to grow with the
# table. The first rows of the three outputs are checked to agree.
#   ROWS="100000 1000000"           table sizes (default; a few seconds each)
#   ROWS="100000 1000000 10000000"  the long run (about a minute, and numpy
#                                   needs about 2 GB for 10^7 rows)
#   BUILD_DIR=...                   where to build (default: build-benchmark, a release build)
# Needs Debian's python3-numpy (bash scripts/install-deps.sh benchmark).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build-benchmark}
read -r -a sizes <<<"${ROWS:-100000 1000000}"
python=/usr/bin/python3  # Debian's, which python3-numpy installs into
"$python" -c 'import numpy' 2>/dev/null || {
    echo "benchmark-solve: numpy is missing for $python (bash scripts/install-deps.sh benchmark)" >&2
    exit 2
}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target spojomer-solve >/dev/null
solver=$build/cli/spojomer-solve

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Links as a planner would list them: three bands, distances from 100 m to
# 9 km, various powers, gains and cable losses, some with a decimal comma;
# the received power is sought and its column left empty.
generate() {
    awk -v n="$1" 'BEGIN {
        print "frequency;distance;transmit-power;transmit-cable-loss;transmit-antenna-gain;receive-antenna-gain;receive-cable-loss;received-power"
        for (i = 0; i < n; i++)
            printf "%d;%d,%d;%d;%d,%d;%d;%d;%d,%d;\n", 2400 + (i % 3) * 1700, 100 + (i * 7) % 9000, i % 10, 10 + i % 11,
                1 + i % 3, (i % 7) * 5, 12 + i % 7, 10 + i % 20, 1 + i % 4, i % 9
    }'
}

# measure NAME COMMAND...: runs the command on one core with the table on
# standard input, into $work/NAME.csv; sets $seconds (processor) and $kib (peak).
measure() {
    local name=$1
    shift
    LC_ALL=sk_SK.UTF-8 /usr/bin/time -f '%M %U %S' -o "$work/usage" taskset -c 0 "$@" <"$work/links.csv" >"$work/$name.csv"
    local user system
    read -r kib user system <"$work/usage"
    seconds=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
    local written=$(($(wc -l <"$work/$name.csv") - 1))
    ((written == rows)) || { echo "benchmark-solve: $name wrote $written rows of $rows" >&2; exit 1; }
}

# The received power (column 8) of the first 1000 rows agrees to its 3 decimals.
agree() {
    paste -d';' <(head -1001 "$work/solve.csv" | cut -d';' -f8) <(head -1001 "$work/$1.csv" | cut -d';' -f8) | tail -n +2 |
        tr ',' '.' | awk -F';' -v who="$1" '{ d = $1 - $2; if (d < -0.0015 || d > 0.0015) { print "benchmark-solve: " who " differs: " $0 > "/dev/stderr"; exit 1 } }'
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '| rows | spojomer-solve | Python csv | numpy | spojomer-solve ÷ Python | ÷ numpy | peak memory (solve / Python / numpy) |\n'
printf '|---|---:|---:|---:|---:|---:|---|\n'
for rows in "${sizes[@]}"; do
    generate "$rows" >"$work/links.csv"
    cat "$work/links.csv" >/dev/null  # into the file cache

    measure solve "$solver" --csv - --find received-power
    solve_s=$seconds solve_kib=$kib
    measure python "$python" scripts/benchmark/link_budget_csv.py
    python_s=$seconds python_kib=$kib
    measure numpy "$python" scripts/benchmark/link_budget_numpy.py
    numpy_s=$seconds numpy_kib=$kib
    agree python
    agree numpy

    awk -v n="$rows" -v s="$solve_s" -v p="$python_s" -v q="$numpy_s" -v sk="$solve_kib" -v pk="$python_kib" -v qk="$numpy_kib" 'BEGIN {
        rs = n / s; rp = n / p; rq = n / q
        printf "| %d | %.0f rows/s | %.0f | %.0f | %.2f | %.2f | %.1f / %.1f / %.1f MB |\n", n, rs, rp, rq, rs / rp, rs / rq, sk / 1024, pk / 1024, qk / 1024
    }'
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
