#!/usr/bin/env bash
# The long soak: every scene in scenes/ played by the random player for MINUTES simulated minutes
# (default 10) under AddressSanitizer and UndefinedBehaviorSanitizer, several scenes at a time.
# Fails on a sanitizer report, a failed load, a position that is not a number, or memory that
# grows after the first minute; prints each scene's memory figures.
#
#   scripts/soak.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-10}"
cmake --preset asan >/dev/null
cmake --build --preset asan --target hc_soak
soak=build/asan/tests/reliability/hc_soak
logs=build/asan/soak-logs
mkdir -p "$logs"

scenes=()
for file in scenes/[0-9][0-9]-*.json; do
  name="$(basename "$file" .json)"
  scenes+=("$((10#${name:0:2}))")
done
status=0
printf '%s\n' "${scenes[@]}" | xargs -P "$(nproc)" -I{} sh -c "$soak {} $minutes >$logs/{}.log 2>&1" || status=$?
for index in "${scenes[@]}"; do
  grep -h "growth\|resident\|not a number\|failed\|ERROR" "$logs/$index.log" || true
done
[ "$status" -eq 0 ] || echo "soak: a scene failed; its log is in $logs/" >&2
exit "$status"
