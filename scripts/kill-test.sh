#!/usr/bin/env bash
# Crash-safe progress, the long run: the game killed KILLS times (default 1000) with SIGKILL while
# it stores progress, cash and a setting; each kill must leave every value old or new, never lost.
#
#   scripts/kill-test.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-1000}"
cmake --preset debug >/dev/null
cmake --build --preset debug --target harlow-courier hc_kill_harness
build/debug/tests/reliability/hc_kill_harness build/debug/src/app/harlow-courier "$kills"
