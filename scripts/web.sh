#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (page, script, WebAssembly and the packed
# scenes); with --serve, serves that folder so a phone on the same network can play it.
#
#   scripts/web.sh                 build
#   scripts/web.sh --serve [PORT]  build, then serve on PORT (8080) on every address of this machine
#
# Bullet, SDL2 and Dear ImGui are compiled from Debian's source packages, fetched into
# build/web-deps/ with an apt configuration of the script's own, built once and kept
# until their versions or their build description change. HC_WEB_JOBS sets the number of
# compile jobs (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

serve=no
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve)
      serve=yes
      if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+$ ]]; then port=$2; shift; fi
      ;;
    *) echo "web.sh: unknown argument '$1' (expected --serve [PORT])" >&2; exit 2 ;;
  esac
  shift
done

deps=$root/build/web-deps
game=$root/build/web-cmake
page=$root/build/web
jobs=${HC_WEB_JOBS:-$(nproc)}
# emscripten's JavaScript tools find their Node.js modules (acorn) where Debian puts them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

stage_start=0
stage() { stage_start=$(date +%s); echo "== web: $1"; }
stage_done() { echo "== web: $1 took $(( $(date +%s) - stage_start )) s"; }
# Runs a step with its output in a log file, shown only when the step fails.
logged() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "web.sh: failed: $* (whole output in $log)" >&2
    exit 1
  fi
}

stage "packages"
scripts/install-deps.sh web
stage_done "packages"

# Debian's own source lines for the suites this machine installs from, in an apt
# configuration under build/web-deps/apt: the system's configuration is never touched.
fetch_sources() {
  local apt=$deps/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$deps/src"
  apt-cache policy | awk '
    /^ *[0-9]+ [a-z]+:\/\// && $NF == "Packages" { uri = $2; split($3, suite, "/"); next }
    /release/ && /o=Debian/ && uri != "" {
      print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] " uri " " suite[1] " " suite[2]
      uri = ""
    }' | sort -u >"$apt/sources.list"
  if [ ! -s "$apt/sources.list" ]; then
    echo "web.sh: apt knows no Debian suite to take source packages from" >&2
    exit 1
  fi
  local options=(
    -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/none"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
    -o "APT::Sandbox::User=$(id -un)" -o "Debug::NoLocking=1" -q
  )
  logged "$apt/update.log" apt-get "${options[@]}" update
  (cd "$deps/src" && logged "$apt/source.log" apt-get "${options[@]}" source bullet libsdl2 imgui)
}

source_dir() { # the one unpacked source folder of a package, e.g. bullet-3.24+dfsg
  local found=("$deps"/src/"$1"-[0-9]*/)
  [ -d "${found[0]}" ] && echo "${found[0]%/}"
}

stage "library sources"
if [ -z "$(source_dir bullet)" ] || [ -z "$(source_dir libsdl2)" ] || [ -z "$(source_dir imgui)" ]; then
  rm -rf "$deps/src"
  fetch_sources
fi
bullet=$(source_dir bullet)
sdl2=$(source_dir libsdl2)
imgui=$(source_dir imgui)
stage_done "library sources"

# The libraries are rebuilt only when the sources, their build description or the
# compiler change.
stage "libraries"
key=$( { basename "$bullet"; basename "$sdl2"; basename "$imgui"; emcc --version | head -1;
         cat cmake/web/CMakeLists.txt cmake/web/stb.c; } | sha256sum | cut -d' ' -f1)
if [ "$(cat "$deps/prefix/.key" 2>/dev/null)" != "$key" ]; then
  rm -rf "$deps/build" "$deps/prefix"
  logged "$deps/configure.log" emcmake cmake -S cmake/web -B "$deps/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBULLET_SOURCE="$bullet" -DSDL2_SOURCE="$sdl2" -DIMGUI_SOURCE="$imgui" -DCMAKE_INSTALL_PREFIX="$deps/prefix"
  logged "$deps/build.log" cmake --build "$deps/build" -j "$jobs"
  logged "$deps/install.log" cmake --install "$deps/build"
  echo "$key" >"$deps/prefix/.key"
fi
stage_done "libraries"

stage "game"
logged "$game.configure.log" emcmake cmake -S . -B "$game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DHC_WEB_DEPS="$deps/prefix" -DHC_WEB_PAGE="$page"
logged "$game.build.log" cmake --build "$game" -j "$jobs" --target harlow-courier-page
stage_done "game"
echo "== web: the page is in $page ($(stat -c %s "$page/harlow-courier.wasm") bytes of WebAssembly)"

if [ "$serve" = yes ]; then
  echo "Serving $page on port $port. On a phone on the same network open one of:"
  for address in $(hostname -I 2>/dev/null | tr ' ' '\n' | grep -v ':'); do echo "  http://$address:$port/"; done
  exec python3 -m http.server "$port" --directory "$page"
fi
