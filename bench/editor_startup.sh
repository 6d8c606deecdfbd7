#!/usr/bin/env bash
# Startup of tavolin-editor with a 300-move game: from just before the process
# starts to the first paint of its board, offscreen. Prints the median of RUNS.
#   bash bench/editor_startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
cmake --build --preset release --target tavolin tavolin-editor >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The first 300 moves of a long game with many captures, as a BDW file.
./build/release/tavolin data tests/data/games/random-21.sgf | sed 's/O301=.*//' > "$work/game300.bdw"
for _ in $(seq "$runs"); do
  PELMORAT_T0=$(date +%s%N) QT_QPA_PLATFORM=offscreen \
    ./build/release/apps/desktop/tavolin-editor --screenshot "$work/shot.png" "$work/game300.bdw" 2>&1 |
    sed -n 's/^first paint: \(.*\) ms$/\1/p'
done | sort -n | awk '{ t[NR] = $1 }
  END { printf "first paint with a 300-move game, %d runs: median %.1f ms (best %.1f, worst %.1f)\n",
               NR, t[int((NR + 1) / 2)], t[1], t[NR] }'
