#!/usr/bin/env bash
# Installs what is needed, builds Spojomer from scratch and runs every test.
#   SPOJOMER_SANITIZE=ON  builds and tests with AddressSanitizer and UBSan
#   BUILD_DIR=...         where to build (default: build, or build-sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

sanitize=${SPOJOMER_SANITIZE:-OFF}
if [[ $sanitize == ON ]]; then build=${BUILD_DIR:-build-sanitize}; else build=${BUILD_DIR:-build}; fi

cmake -S . -B "$build" -G Ninja -DSPOJOMER_SANITIZE="$sanitize" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$build" --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --timeout 600
