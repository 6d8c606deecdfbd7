#!/usr/bin/env bash
# Sets up the machine, builds, and shows a sample game with the command line.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tavolin
sample="examples/sample.sgf"
if [ -f "$sample" ]; then
  ./build/release/tavolin show "$sample"
else
  ./build/release/tavolin show --data "P=B,1;V=1,1,20,20;O1=B,16,4;O2=W,4,16;O3=B,17,16;O4=W,4,4;O5=B,3,3;"
fi
