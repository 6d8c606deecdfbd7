#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs both programs from there:
# they answer --version, find the web control's files beside themselves
# (when the tree's web build exists), and the editor paints its window; the
# desktop entry and the MIME package are checked by their tools.
set -euo pipefail
build="$1"
source="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
bin="$prefix/bin"
[ -x "$bin/tavolin" ] || fail "no bin/tavolin"
"$bin/tavolin" --version | grep -q '^tavolin [0-9]' || fail "tavolin --version"
# No file beside an installed program names the build tree.
[ ! -e "$bin/pelmorat-web-dir" ] || fail "bin/pelmorat-web-dir installed"
[ -f "$prefix/share/man/man1/tavolin.1" ] || fail "no manual page for tavolin"
man -l "$prefix/share/man/man1/tavolin.1" >/dev/null 2>&1 || groff -man -Tutf8 -z "$prefix/share/man/man1/tavolin.1" \
  || fail "tavolin.1 does not format"

# The page the installed program writes takes the installed web files.
if [ -f "$source/build/web/pelmorat.js" ]; then
  web="$prefix/share/pelmorat/web"
  for f in pelmorat.js pelmorat.wasm pelmorat-extra.wasm pelmorat-wasm.js pelmorat-async.js; do
    [ -f "$web/$f" ] || fail "no $f in share/pelmorat/web"
  done
  out="$prefix/page"
  (cd / && env -u PELMORAT_WEB_DIR "$bin/tavolin" page "$source/examples/hanbit.sgf" -o "$out/game.html")
  cmp -s "$out/pelmorat.js" "$web/pelmorat.js" || fail "the page's pelmorat.js is not the installed one"
  grep -q 'hanbit\|param' "$out/game.html" || fail "the page holds no snippet"
else
  echo "install test: no web build in $source/build/web; the page is not checked"
fi

if [ -x "$bin/tavolin-editor" ]; then
  "$bin/tavolin-editor" --version | grep -q '^tavolin-editor [0-9]' || fail "tavolin-editor --version"
  QT_QPA_PLATFORM=offscreen "$bin/tavolin-editor" --screenshot "$prefix/shot.png" "$source/examples/hanbit.sgf" \
    || fail "the installed editor did not paint"
  [ -s "$prefix/shot.png" ] || fail "no screenshot"
  apps="$prefix/share/applications"
  desktop-file-validate "$apps/tavolin-editor.desktop" || fail "desktop entry"
  grep -q '^Exec=tavolin-editor %F$' "$apps/tavolin-editor.desktop" || fail "Exec line"
  # The MIME package compiles, and a record's name finds its type.
  update-mime-database "$prefix/share/mime" 2>"$prefix/mime.log" || fail "update-mime-database: $(cat "$prefix/mime.log")"
  ! grep -qi 'error\|warning' "$prefix/mime.log" || fail "update-mime-database: $(cat "$prefix/mime.log")"
  grep -q 'application/x-pelmorat-bdx:\*\.bdx' "$prefix/share/mime/globs" || fail "no glob for BDX"
  grep -q 'application/x-go-sgf:\*\.sgf' "$prefix/share/mime/globs" || fail "no glob for SGF"
  [ -f "$prefix/share/icons/hicolor/scalable/apps/tavolin-editor.svg" ] || fail "no SVG icon"
  [ -f "$prefix/share/icons/hicolor/48x48/apps/tavolin-editor.png" ] || fail "no 48x48 icon"
  [ -f "$prefix/share/man/man1/tavolin-editor.1" ] || fail "no manual page for the editor"
fi
echo "install test: ok"
