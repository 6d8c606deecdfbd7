#!/usr/bin/env bash
# Pictures of the running editor for docs/: the editor, its help panel,
# options and File menus, a replay window, each dialog and message box. The
# editor runs offscreen and saves each window itself (tavolin-editor --scene).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release --target tavolin-editor
editor=./build/release/apps/desktop/tavolin-editor
export QT_QPA_PLATFORM=offscreen

shot() {  # OUT SCENE [ARGS...]
  local out="$1" scene="$2"
  shift 2
  "$editor" --screenshot "docs/$out" --scene "$scene" "$@" 2>/dev/null
  echo "docs/$out"
}

shot editor.png editor --move 120 examples/hanbit.bdl
shot editor-reader.png editor examples/hanbit.sgf
shot editor-large.png editor --size 760x520 --move 150 examples/chungram.mgt
shot editor-help.png help --size 600x400
shot editor-options.png options-menu examples/hanbit.bdl
shot editor-file-menu.png file-menu --move 120 examples/hanbit.sgf
shot replay.png replay --move 60 examples/hanbit.bdl
shot dialog-start-order.png start-order
shot dialog-stone-edit.png stone-edit
shot dialog-table-temp.png table-temp --move 56 examples/hanbit.bdl
shot dialog-open.png open-dialog
shot dialog-save.png save-dialog examples/hanbit.sgf
shot box-question.png question examples/hanbit.bdl
shot box-information.png information examples/hanbit.bdl
shot box-error.png error examples/hanbit.bdl
shot editor-edit-menu.png edit-menu --move 120 examples/hanbit.bdl
shot editor-view-menu.png view-menu --move 120 examples/hanbit.bdl
shot box-unsaved.png unsaved-question examples/hanbit.bdl
shot editor-2x.png editor --size 948x700 --move 150 examples/chungram.mgt
