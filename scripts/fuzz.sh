#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in build/fuzz and
# runs each for SECONDS (default 60) from seeds taken from the repository's own files.
# Fails, naming the target and the input that broke it, on a crash, a hang (10 s per input), a
# sanitizer report or more than 2 GB of memory. Found inputs stay in build/fuzz/corpus/.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz

# target         seed folders (searched recursively)
targets=(
  "scene_file        scenes tests/scenes"
  "preference_file   fuzz/seeds/preference_file config"
  "scenario_file     tests/scenarios"
  "build_settings    config"
  "player_settings   fuzz/seeds/player_settings config"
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
  read -r name seeds <<<"$row"
  corpus="$build/corpus/$name"
  log="$build/logs/$name.log"
  mkdir -p "$corpus"
  # shellcheck disable=SC2086 # the seed folders are separate words
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" "$corpus" $seeds >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $name failed; the input is in $build/artifacts/ (replay: $build/fuzz/fuzz_$name FILE)" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  echo "fuzz: $name: $runs inputs in ${seconds} s, no failure (peak memory ${peak} MB)"
done
