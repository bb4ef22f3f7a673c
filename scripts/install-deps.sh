#!/usr/bin/env bash
# Installs the Debian 12 packages Harlow Courier builds, tests and runs with, when missing.
#   scripts/install-deps.sh        everything the build and the whole test run use
#   scripts/install-deps.sh web    only what scripts/web.sh needs for the browser build
set -euo pipefail

# The browser build: the compiler, apt's source-package tools, the headers it shares with
# the desktop build, the font it packs and python3 to serve the page.
web=(
  cmake ninja-build emscripten nodejs dpkg-dev python3
  nlohmann-json3-dev libglm-dev libcli11-dev libstb-dev fonts-dejavu-core
)
packages=(
  build-essential cmake ninja-build pkg-config git
  libbullet-dev libsdl2-dev libepoxy-dev libimgui-dev libopenal-dev libglm-dev
  nlohmann-json3-dev libcli11-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  lintian desktop-file-utils appstream
  clang libclang-rt-14-dev
  "${web[@]}" chromium
)
case "${1:-all}" in
  all)
    # The browser test drives chromium through a package from npm; a Node.js that brings
    # its own npm has it already.
    command -v npm >/dev/null || packages+=(npm)
    ;;
  web) packages=("${web[@]}") ;;
  *) echo "install-deps.sh: unknown set '$1' (expected web, or nothing for all)" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser test's puppeteer-core, at the versions tests/web/package-lock.json pins (npm
# checks each download against the lock's hash), into the build folder, never the sources.
if [ "${1:-all}" = all ]; then
  tests=$(cd "$(dirname "$0")/../tests/web" && pwd)
  modules=$(cd "$(dirname "$0")/.." && pwd)/build/web-test
  if ! cmp -s "$tests/package-lock.json" "$modules/package-lock.json" ||
     [ ! -d "$modules/node_modules/puppeteer-core" ]; then
    echo "Installing the browser test's puppeteer-core from npm into $modules"
    rm -rf "$modules"
    mkdir -p "$modules"
    cp "$tests/package.json" "$tests/package-lock.json" "$modules/"
    npm ci --prefix "$modules" --no-audit --no-fund --loglevel=error
  fi
fi
