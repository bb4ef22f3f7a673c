#!/usr/bin/env bash
# Plays one scenario file twice, each time in a fresh process of the game, and fails unless both
# runs print the same report, end with the same exit status and leave the same state hash.
#
#   same-hash-twice.sh GAME FILE
set -uo pipefail
game="$1"
file="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# Both at once: each is its own process either way, and the long playthroughs finish sooner.
for run in 1 2; do
  ("$game" scenario --hash "$dir/hash$run" "$file" >"$dir/report$run" 2>&1; echo $? >"$dir/status$run") &
done
wait

if [ ! -s "$dir/hash1" ]; then
  cat "$dir/report1"
  echo "determinism: $file left no state hash (exit status $(cat "$dir/status1"))"
  exit 1
fi
failed=0
for part in status report hash; do
  if ! cmp -s "$dir/${part}1" "$dir/${part}2"; then
    echo "determinism: $file: the two runs differ in their $part:"
    diff "$dir/${part}1" "$dir/${part}2"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "determinism: $file: both runs end in $(cut -d' ' -f1 "$dir/hash1")"
exit "$failed"
