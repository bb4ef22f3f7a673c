#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it at the main menu.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target harlow-courier
exec build/release/src/app/harlow-courier "$@"
