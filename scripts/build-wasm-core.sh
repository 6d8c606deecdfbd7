#!/usr/bin/env bash
# Builds the portable core with Debian's em++, warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
cmake --preset wasm-core -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset wasm-core
echo "em++ core build: ok"
