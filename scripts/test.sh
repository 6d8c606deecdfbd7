#!/usr/bin/env bash
# Sets up the machine, builds everything in Release and runs all tests;
# also checks that the portable core builds warning-free with em++.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset release
ctest --preset release -j2

bash scripts/build-wasm-core.sh
