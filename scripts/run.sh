#!/usr/bin/env bash
# Installs what is needed, builds Spojomer and starts it on the current desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake -S . -B build -G Ninja
cmake --build build --parallel "$(nproc)" --target spojomer
exec build/program/spojomer
