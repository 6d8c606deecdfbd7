#!/usr/bin/env bash
# The paint and rules budgets: builds the benchmarks in Release in a build
# directory of their own and prints one line "NAME RATIO" per ratio. Extra
# arguments go to the program (--rounds N, --only NAME, --verbose).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench-ratios"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELMORAT_BENCH=ON -DPELMORAT_TESTS=OFF \
         "${launcher[@]}" && cmake --build "$build" --target pelmorat_ratios -j 2; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
"$build/pelmorat_ratios" "$@"
