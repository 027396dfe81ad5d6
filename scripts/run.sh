#!/usr/bin/env bash
# Installs what building and running need, builds the program (no tests) and
# starts it on the current desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake --preset default
cmake --build --preset default --parallel "$(nproc)"
exec build/program/spojomer
