#!/usr/bin/env bash
# Sets up the machine, builds, and shows a sample game with the command line.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tavolin
sample="examples/hanbit.sgf"
./build/release/tavolin show "$sample"
./build/release/tavolin render "$sample" -o build/sample.png
echo "The board as the editor shows it: build/sample.png"
