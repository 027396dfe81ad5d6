#!/usr/bin/env bash
# Installs what is needed, builds Spojomer with every test (warnings as
# errors) and runs them all.
#   SPOJOMER_SANITIZE=ON  builds and tests with AddressSanitizer and UBSan
#                         (preset sanitize, in build-sanitize; otherwise preset test, in build-test)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

preset=test
[[ ${SPOJOMER_SANITIZE:-OFF} == ON ]] && preset=sanitize
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset"
