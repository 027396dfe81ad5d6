#!/usr/bin/env bash
# Builds the libFuzzer targets (the number core and the solver, built with
# clang, AddressSanitizer and UBSan) and runs each over a working copy of its
# seed corpus; prints per target the executions run and the findings, and
# exits non-zero on any finding. A target stops at its first finding, which
# is kept under build-fuzz/findings/<target>/.
#   bash scripts/fuzz.sh ci     each target for FUZZ_SECONDS (default 60)
#   bash scripts/fuzz.sh long   each target for FUZZ_RUNS executions (default 10^7)
#   FUZZ_BUILD_DIR   where to build and keep working corpora and findings (default build-fuzz)
#   FUZZ_TARGETS     which targets to run (default: parsenumber formats solvelink csvtable)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case $mode in
    ci) limit=(-max_total_time="${FUZZ_SECONDS:-60}") ;;
    long) limit=(-runs="${FUZZ_RUNS:-10000000}") ;;
    *) echo "usage: $0 ci|long" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh fuzz

read -r -a targets <<<"${FUZZ_TARGETS:-parsenumber formats solvelink csvtable}"
build=${FUZZ_BUILD_DIR:-build-fuzz}

# A build tree of another source tree (the fuzz folder once was a project of
# its own) is configured afresh.
if [[ -f $build/CMakeCache.txt ]] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake --preset fuzz -B "$build"
cmake --build "$build" --parallel "$(nproc)"

# run TARGET: runs the target on a working copy of its corpus (the committed
# seeds stay as they are), prints one line with the executions and the
# findings, and returns non-zero on a finding.
run() {
    local target=$1
    local work="$build/corpus/$target"
    local findings="$build/findings/$target"
    local log="$build/fuzz_$target.log"
    mkdir -p "$work" "$findings"
    local dict=()
    [[ -f fuzz/$target.dict ]] && dict=(-dict="fuzz/$target.dict")

    local rc=0
    # Inputs up to 64 kB: long enough for more digits than the extended range holds.
    "$build/fuzz_$target" "${limit[@]}" "${dict[@]}" -max_len=65536 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$work" "fuzz/corpus/$target" >"$log" 2>&1 || rc=$?

    local executions found
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    found=$(find "$findings" -type f | wc -l)
    if ((rc != 0)) && ((found == 0)); then found=1; fi
    printf 'fuzz_%-12s %12s executions  %d findings\n' "$target" "${executions:-?}" "$found"
    if ((found != 0)); then
        grep -A3 -E '^\*\*\* property broken|ERROR: (AddressSanitizer|libFuzzer|UndefinedBehaviorSanitizer)|runtime error' "$log" | head -20
        find "$findings" -type f | sed 's/^/    kept: /'
        return 1
    fi
}

status=0
for target in "${targets[@]}"; do
    run "$target" || status=1
done
exit $status
