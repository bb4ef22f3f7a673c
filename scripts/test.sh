#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (the window tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1280x768x24" ctest --preset debug
