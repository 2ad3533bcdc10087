#!/usr/bin/env bash
# Builds the web version into build-web/: index.html, nupurika.js, .wasm and
# .data (the pictures, sounds, maps and the pixel face), servable by any
# static web server, and build-web/node/ with the headless program for node.
# Installs Debian's emscripten when missing, builds SDL2 and its libraries
# from Debian's source packages into a cache outside the repository (see
# scripts/web/build-libs.sh; reused when present), and the data with the
# native generators in build/ (scripts/setup.sh).
# Usage: scripts/web-build.sh [OUT]   (OUT defaults to build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-web}

scripts/need_packages.sh emscripten dpkg-dev fonts-dotgothic16 fonttools
# apt-get source needs the source entries of the archive the machine uses.
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    scripts/web/add-source-entries.sh
fi

start=$(date +%s)
libs=$(scripts/web/build-libs.sh | tail -1)
echo "web-build: libraries in $libs ($(($(date +%s) - start)) s)"
# The native build also makes the fingerprint of play: the same maps and
# rules, so the page's recordings carry the desktop's version line.
scripts/setup.sh build --target nupurika_assets --target nupurika_maps --target nupurika_play_fingerprint
echo "web-build: data made ($(($(date +%s) - start)) s)"
scripts/web/build-game.sh "$libs" build/data "$out"
echo "web-build: $out written in $(($(date +%s) - start)) s"
