#!/usr/bin/env bash
# Builds the web control with Debian's em++ into build/web: pelmorat.js (the
# page's script with the core's loader), pelmorat.wasm (the core) and
# pelmorat-wasm.js (the core as base64, for pages opened from disk).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
cmake --preset web -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset web
echo "web control: build/web/pelmorat.js, pelmorat.wasm, pelmorat-wasm.js"
