#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in build/fuzz and
# runs each for SECONDS (default 60) from seeds taken from the repository's own files, with a
# dictionary of the words of its format. The scene target plays a few frames of each scene it loads.
# Fails, naming the target and the input that broke it, on a crash, a hang (10 s per input), a
# sanitizer report or more than 2 GB of memory. Found inputs stay in build/fuzz/corpus/.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz

# target         dictionary (fuzz/dict/)  seed folders of the target's own format (searched recursively)
targets=(
  "scene_file        scene.dict     scenes tests/scenes"
  "preference_file   settings.dict  fuzz/seeds/preference_file"
  "scenario_file     scenario.dict  tests/scenarios"
  "build_settings    settings.dict  config"
  "player_settings   settings.dict  fuzz/seeds/player_settings"
)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DHC_FUZZ=ON -DHC_TESTS=OFF -DHC_WINDOW=OFF >/dev/null
names=()
for row in "${targets[@]}"; do
  read -r name _ <<<"$row"
  names+=("fuzz_$name")
done
cmake --build "$build" --target "${names[@]}"

mkdir -p "$build/artifacts" "$build/logs"
# The file targets write and flush a few files per input; memory-backed files keep that cheap.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
for row in "${targets[@]}"; do
  read -r name dict seeds <<<"$row"
  corpus="$build/corpus/$name"
  log="$build/logs/$name.log"
  mkdir -p "$corpus"
  # shellcheck disable=SC2086 # the seed folders are separate words
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -dict="fuzz/dict/$dict" -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
      "$corpus" $seeds >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $name failed; the input is in $build/artifacts/ (replay: $build/fuzz/fuzz_$name FILE)" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  edges=$(sed -n 's/^#[0-9]*.*DONE *cov: \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  echo "fuzz: $name: $runs inputs in ${seconds} s, no failure (coverage ${edges:-?} edges, peak memory ${peak} MB)"
done
