#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_RUNS
# executions (default 10^7); prints per target the executions run and the
# findings, and exits non-zero on any finding. A target stops at its first
# finding, which is kept under build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh fuzz
source scripts/fuzz-common.sh

fuzz_build_targets
runs=${FUZZ_RUNS:-10000000}
status=0
for target in "${fuzz_targets[@]}"; do
    fuzz_run "$target" -runs="$runs" || status=1
done
exit $status
