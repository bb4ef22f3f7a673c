#!/bin/sh
# Renders every scene and the key moments of a level (on foot, at the wheel, horses, flying,
# digging, a crash) to PNGs in build/gallery/1280x768/ and build/gallery/800x480/, in a
# virtual X display. A scene is named after its file (00-main-menu.png), a moment after its
# level (level05-driving.png); the moments are short scenario files in scripts/gallery/,
# played in a window and pictured at their last frame. Builds the game first when it is missing.
#
#   scripts/gallery.sh
#   BUILD=build/debug scripts/gallery.sh
set -eu
cd "$(dirname "$0")/.."
build=${BUILD:-build/release}
game=$build/src/app/harlow-courier
if [ ! -x "$game" ]; then
    preset=$(basename "$build")
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target harlow-courier
fi
out=$(pwd)/build/gallery
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

shoot() {
    for size in 1280x768 800x480; do
        mkdir -p "$out/$size"
        w=${size%x*}
        h=${size#*x}
        index=0
        for file in scenes/[0-9][0-9]-*.json; do
            name=$(basename "$file" .json)
            "$game" --scene "$index" --size "$size" --frames 90 --prefs "$work/prefs.json" \
                --screenshot "$out/$size/$name.png" >/dev/null 2>&1 || echo "$name at $size: no picture" >&2
            index=$((index + 1))
        done
        for moment in scripts/gallery/*.scenario; do
            name=$(basename "$moment" .scenario)
            { echo "screen $w $h"; cat "$moment"; echo "screenshot $out/$size/$name.png"; echo "frames 1"; } \
                >"$work/$name.scenario"
            "$game" scenario --show "$work/$name.scenario" >/dev/null 2>&1 || echo "$name at $size: no picture" >&2
        done
    done
}

export ALSOFT_DRIVERS=null
# The player's own files stay out of it; the pictures are at full quality.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
mkdir -p "$XDG_CONFIG_HOME/harlow-courier"
echo '{"renderScale": 100}' >"$XDG_CONFIG_HOME/harlow-courier/settings.json"
if [ -n "${DISPLAY:-}" ]; then
    shoot
else
    xvfb-run -a -s "-screen 0 1920x1080x24" "$0"
    exit
fi
ls "$out"/*
