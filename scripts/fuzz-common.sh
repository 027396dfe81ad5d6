# Shared by fuzz-ci.sh and fuzz-long.sh (sourced): builds the fuzz targets
# with clang and runs one of them over its seed corpus.
#   FUZZ_BUILD_DIR   where to build and keep working corpora and findings (default build-fuzz)
#   FUZZ_TARGETS     which targets to run (default: parsenumber formats solvelink csvtable)

read -r -a fuzz_targets <<<"${FUZZ_TARGETS:-parsenumber formats solvelink csvtable}"
fuzz_build=${FUZZ_BUILD_DIR:-build-fuzz}

fuzz_build_targets() {
    cmake -S fuzz -B "$fuzz_build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$fuzz_build" --parallel "$(nproc)"
}

# fuzz_run TARGET LIBFUZZER-OPTIONS...: runs the target on a working copy of
# its corpus (the committed seeds stay as they are), prints one line with the
# executions and the findings, and returns non-zero on a finding.
fuzz_run() {
    local target=$1
    shift
    local work="$fuzz_build/corpus/$target"
    local findings="$fuzz_build/findings/$target"
    local log="$fuzz_build/fuzz_$target.log"
    mkdir -p "$work" "$findings"
    local dict=()
    [[ -f fuzz/$target.dict ]] && dict=(-dict="fuzz/$target.dict")

    local rc=0
    # Inputs up to 64 kB: long enough for more digits than the extended range holds.
    "$fuzz_build/fuzz_$target" "$@" "${dict[@]}" -max_len=65536 -timeout=10 -print_final_stats=1 \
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
