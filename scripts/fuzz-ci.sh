#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, default 60); exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh fuzz
source scripts/fuzz-common.sh

fuzz_build_targets
seconds=${FUZZ_SECONDS:-60}
status=0
for target in "${fuzz_targets[@]}"; do
    fuzz_run "$target" -max_total_time="$seconds" || status=1
done
exit $status
