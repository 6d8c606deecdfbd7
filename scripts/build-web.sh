#!/usr/bin/env bash
# Builds the web control with Debian's em++ into build/web: pelmorat.js (the
# page's script with the core's loader), pelmorat.wasm (the core's part for
# reading a game), pelmorat-extra.wasm (the rest, loaded on first use),
# pelmorat-wasm.js (both as base64, for pages opened from disk) and
# pelmorat-async.js (the core for engines without JSPI, from build/web-async).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
for preset in web web-async; do
  cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build --preset "$preset"
done
cp build/web-async/pelmorat-async.js build/web/pelmorat-async.js
echo "web control: build/web/pelmorat.js, pelmorat.wasm, pelmorat-extra.wasm, pelmorat-wasm.js, pelmorat-async.js"
