#!/usr/bin/env bash
# The browser test: builds the page (scripts/web.sh), then plays it in headless Chromium
# through the puppeteer-core that scripts/install-deps.sh puts in build/web-test/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
modules=$root/build/web-test/node_modules
if [ ! -d "$modules/puppeteer-core" ]; then
  echo "browser test: no puppeteer-core in $modules (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
# As many compile jobs as the test reserves (PROCESSORS in CMakeLists.txt), fewer on a smaller machine.
HC_WEB_JOBS=${HC_WEB_JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))} "$root/scripts/web.sh"
NODE_PATH=$modules exec node "$root/tests/web/browser-test.js" "$root/build/web"
