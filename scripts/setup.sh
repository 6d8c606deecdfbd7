#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev libjpeg-dev libpng-dev
  libjpeg-turbo-progs
  qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-translations-l10n
  fonts-liberation fonts-nanum
  emscripten nodejs
  chromium
  python3
  gnugo sgf2dg
  desktop-file-utils librsvg2-bin
)

# nodejs may come with its own npm; Debian's nodejs needs the npm package.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The web build bundles its script with rollup and terser from npm; the
# browser tests drive Debian's chromium with playwright-core (the library
# only: it never downloads a browser). Installed again when one is missing.
web="$(cd "$(dirname "$0")/../web" && pwd)"
if ! (cd "$web" && node -e "for (const d of Object.keys(require('./package.json').devDependencies))
  require('fs').accessSync('node_modules/' + d + '/package.json')" 2>/dev/null); then
  (cd "$web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
