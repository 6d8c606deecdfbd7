#!/usr/bin/env bash
# Sets up the machine, builds, and opens the editor on a sample game. Without
# a display the editor runs offscreen instead: it saves a picture of its
# window to build/editor.png and prints the game's HTML snippet.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tavolin-editor
sample="examples/hanbit.sgf"
editor=./build/release/apps/desktop/tavolin-editor

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # A display that cannot be reached ends the editor at once; then go on offscreen.
  if "$editor" "$sample"; then exit 0; fi
  echo "The display could not show the editor; running it offscreen." >&2
fi
QT_QPA_PLATFORM=offscreen "$editor" --screenshot build/editor.png --snippet "$sample"
echo
echo "No display here, so the editor ran offscreen on $sample:"
echo "its window is in build/editor.png, and the game's HTML snippet is printed above."
