#!/usr/bin/env bash
# Tests the web version that scripts/web-build.sh wrote: every replay under
# node, then the page in Debian's chromium and firefox-esr (headless) through
# puppeteer-core, which npm installs into tests/web/node_modules from its lock
# file. The page's checks hold it to the native program, build/nupurika,
# which is built here when missing or out of date.
# Usage: scripts/web-test.sh [BUILD_WEB_DIR]   (default build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
web=${1:-build-web}
scripts/web/need-browser.sh
scripts/setup.sh build --target nupurika >/dev/null
node tests/web/replays.mjs "$web"
status=0
for browser in chromium firefox; do
    node tests/web/page.mjs "$web" "$browser" || status=1
done
exit $status
