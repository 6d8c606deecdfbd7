#!/usr/bin/env bash
# Sets up the machine, builds everything in Release with warnings as errors and
# runs all tests; then builds the web control with em++ (core included, warnings
# as errors), runs the browser tests and prints its download against the
# budget, and smoke-runs the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
python3 scripts/check-layers.py
cmake --preset release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset release
ctest --preset release -j2

bash scripts/build-web.sh
(cd web && node --test --test-concurrency=1 tests/)
node web/tools/measure.mjs --bytes-only
bash scripts/fuzz.sh 5
