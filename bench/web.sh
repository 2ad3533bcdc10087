#!/usr/bin/env bash
# Measures the web version in Debian's chromium, headless, on 127.0.0.1:
# the time from navigation to the first picture that is not all black (in a
# browser already running, and as the first page of a browser just started),
# the bytes transferred, and
# over 300 frames of the title the frame intervals (mean, p50, p99, max) and
# each frame's cost: drawing into the canvas alone, and the frame's whole
# work after its pacing sleep (the game's step, composing, presenting).
# Usage: bench/web.sh [BUILD_WEB_DIR]   (after scripts/web-build.sh; installs
# puppeteer-core into tests/web/, as scripts/web-test.sh does)
set -euo pipefail
cd "$(dirname "$0")/.."
web=$(realpath "${1:-build-web}")
scripts/web/need-browser.sh
node bench/web.mjs "$web"
