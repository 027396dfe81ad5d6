#!/usr/bin/env bash
# Throughput benchmark of spojomer-solve (not run by the tests): solves
# generated CSV tables of 10^5 and 10^6 links on one core and prints rows per
# second and peak memory for each, so that memory can be seen not to grow
# with the number of rows (goal: at least 10^5 rows per second). Rows per
# second are given by the wall clock and by the processor time the solver
# used, which a busy machine does not shrink.
#   ROWS="100000 1000000"  table sizes (default)
#   BUILD_DIR=...          where to build (default: build-benchmark, a release build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build-benchmark}
read -r -a sizes <<<"${ROWS:-100000 1000000}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target spojomer-solve >/dev/null
solver=$build/cli/spojomer-solve

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Links as a planner would list them: three bands, distances from 100 m to
# 9 km with a decimal comma, various powers and gains; received power sought.
generate() {
    awk -v n="$1" 'BEGIN {
        print "frequency;distance;transmit-power;transmit-antenna-gain;receive-antenna-gain;received-power"
        for (i = 0; i < n; i++)
            printf "%d;%d,%d;%d;%d;%d;\n", 2400 + (i % 3) * 1700, 100 + (i * 7) % 9000, i % 10, 12 + i % 7, 10 + i % 20, 5 + i % 20
    }'
}

printf '%10s %14s %18s %16s\n' rows "rows/s (wall)" "rows/s (processor)" "peak memory"
for rows in "${sizes[@]}"; do
    table=$work/links.csv
    generate "$rows" >"$table"
    "$solver" --csv "$table" --find received-power >/dev/null 2>&1 || true  # warm the file cache
    start=$(date +%s%N)
    LC_ALL=sk_SK.UTF-8 /usr/bin/time -f '%M %U %S' -o "$work/usage" taskset -c 0 \
        "$solver" --csv "$table" --find received-power >"$work/out.csv"
    end=$(date +%s%N)
    written=$(($(wc -l <"$work/out.csv") - 1))
    ((written == rows)) || { echo "benchmark-solve: $written rows written of $rows" >&2; exit 1; }
    read -r kib user system <"$work/usage"
    awk -v rows="$rows" -v ns=$((end - start)) -v kib="$kib" -v user="$user" -v sys="$system" \
        'BEGIN { printf "%10d %14.0f %18.0f %12d KiB\n", rows, rows / (ns / 1e9), rows / (user + sys), kib }'
done
