#!/usr/bin/env bash
# Builds the Debian package from the release preset: build/release/harlow-courier_<version>_amd64.deb,
# then checks it with lintian, and its desktop entry and AppStream data with their validators.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target harlow-courier hc_install_files
(cd build/release && cpack -G DEB)
deb=$(ls build/release/harlow-courier_*_amd64.deb)
lintian --fail-on error "$deb"
desktop-file-validate build/release/com.harlowgames.harlowcourier.desktop
appstreamcli validate --no-net build/release/com.harlowgames.harlowcourier.metainfo.xml
echo "$deb"
