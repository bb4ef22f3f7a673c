#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for
# SECONDS of wall time (default 60) from seeds taken from the repository's own files, with a
# dictionary of the words of its format. The scene target plays a few frames of each scene it loads.
# Up to JOBS targets run at once (default: the number of cores), so on two cores the five targets
# take three rounds of SECONDS. Fails, naming the target and the input that broke it, on a crash, a
# hang (10 s per input), a sanitizer report or more than 2 GB of memory. Found inputs stay in
# BUILD/corpus/, broken ones in BUILD/artifacts/. Names after SECONDS pick targets (to rerun one
# after a fix). The scene target reads the tree's scenes and prefabs while it runs: leave them
# unchanged until it ends, or it sees data its build does not know.
#
#   [FUZZ_JOBS=N] [FUZZ_BUILD=DIR] scripts/fuzz.sh [SECONDS [TARGET...]]   (DIR: build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
build="${FUZZ_BUILD:-build/fuzz}"
jobs="${FUZZ_JOBS:-$(nproc)}"

# target         dictionary (fuzz/dict/)  seed folders of the target's own format (searched recursively)
targets=(
  "scene_file        scene.dict     scenes tests/scenes"
  "preference_file   settings.dict  fuzz/seeds/preference_file"
  "scenario_file     scenario.dict  tests/scenarios"
  "build_settings    settings.dict  config"
  "player_settings   settings.dict  fuzz/seeds/player_settings"
)
if [ "$#" -gt 0 ]; then
  picked=()
  for want in "$@"; do
    found=""
    for row in "${targets[@]}"; do
      read -r name _ <<<"$row"
      if [ "$name" = "$want" ]; then picked+=("$row") && found=1; fi
    done
    if [ -z "$found" ]; then echo "fuzz: no target named $want" >&2 && exit 2; fi
  done
  targets=("${picked[@]}")
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DHC_FUZZ=ON -DHC_TESTS=OFF -DHC_WINDOW=OFF >/dev/null
names=()
for row in "${targets[@]}"; do
  read -r name _ <<<"$row"
  names+=("fuzz_$name")
done
cmake --build "$build" -j "$jobs" --target "${names[@]}"

mkdir -p "$build/artifacts" "$build/logs"
# The file targets write and flush a few files per input; memory-backed files keep that cheap.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

# fuzzTarget NAME DICT SEEDS...: one target's run; its whole output goes to its log.
fuzzTarget() {
  local name="$1" dict="$2"
  shift 2
  mkdir -p "$build/corpus/$name"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="fuzz/dict/$dict" -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
    "$build/corpus/$name" "$@" >"$build/logs/$name.log" 2>&1
}

# report NAME STATUS: one line for a target that ended; a failure also shows its log's end.
failed=()
report() {
  local name="$1" status="$2" log="$build/logs/$1.log"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    local input
    input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
    echo "fuzz: $name failed (exit $status); the input: ${input:-none written, see $log}" \
      "(replay: $build/fuzz/fuzz_$name ${input:-FILE})" >&2
    failed+=("$name")
    return
  fi
  local runs peak edges features units size
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  edges=$(sed -n 's/^#[0-9]*.*DONE *cov: \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  features=$(sed -n 's/^#[0-9]*.*DONE .* ft: \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  units=$(sed -n 's/^#[0-9]*.*DONE .* corp: \([0-9]*\)\/.*/\1/p' "$log" | tail -n 1)
  size=$(sed -n 's/^#[0-9]*.*DONE .* corp: [0-9]*\/\([^ ]*\).*/\1/p' "$log" | tail -n 1)
  echo "fuzz: $name: $runs inputs in ${seconds} s, no failure (coverage ${edges:-?} edges," \
    "${features:-?} features, corpus ${units:-?} inputs of ${size:-?}, peak memory ${peak} MB)"
}

declare -A running=() # pid -> target name
for row in "${targets[@]}"; do
  if [ "${#running[@]}" -ge "$jobs" ]; then
    status=0
    wait -n -p finished "${!running[@]}" || status=$?
    report "${running[$finished]}" "$status"
    unset "running[$finished]"
  fi
  read -r name dict seeds <<<"$row"
  # shellcheck disable=SC2086 # the seed folders are separate words
  fuzzTarget "$name" "$dict" $seeds &
  running[$!]="$name"
done
while [ "${#running[@]}" -gt 0 ]; do
  status=0
  wait -n -p finished "${!running[@]}" || status=$?
  report "${running[$finished]}" "$status"
  unset "running[$finished]"
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
