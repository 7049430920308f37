#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the staged installation tree.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" --rtf-opener
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" -j"$(nproc)"
cd "$top/build/install/BIN"
exec ./tarn "$@"
