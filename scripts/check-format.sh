#!/usr/bin/env bash
# Checks every C++ source of the tree against .clang-format: lists the files
# clang-format would change and exits non-zero if there is one.
#   FIX=1                  rewrites those files instead
#   CLANG_FORMAT=<program> the formatter (default clang-format-14, Debian's
#                          clang-format-14 package; another version may
#                          format differently)
set -euo pipefail
cd "$(dirname "$0")/.."

format=${CLANG_FORMAT:-clang-format-14}
command -v "$format" >/dev/null || { echo "check-format: $format not found (apt-get install clang-format-14)" >&2; exit 2; }

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [[ ${FIX:-0} == 1 ]]; then
    "$format" -i "${sources[@]}"
    exit 0
fi

unformatted=0
for source in "${sources[@]}"; do
    if ! "$format" --dry-run --Werror "$source" 2>/dev/null; then
        echo "$source"
        unformatted=$((unformatted + 1))
    fi
done
if ((unformatted)); then
    echo "check-format: $unformatted of ${#sources[@]} files differ from .clang-format (FIX=1 $0 rewrites them)" >&2
    exit 1
fi
echo "check-format: all ${#sources[@]} files match .clang-format"
