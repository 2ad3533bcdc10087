#!/usr/bin/env bash
# Retakes docs/screens/web_page.png, the README's picture of the web page,
# from the web version that scripts/web-build.sh wrote.
# Usage: scripts/web/retake-page-shot.sh [BUILD_WEB_DIR]   (default build-web)
set -euo pipefail
cd "$(dirname "$0")/../.."
web=$(realpath "${1:-build-web}")
scripts/need_packages.sh chromium python3
command -v npm >/dev/null || scripts/need_packages.sh npm
[[ -d tests/web/node_modules/puppeteer-core ]] ||
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node scripts/web/page-shot.mjs "$web" docs/screens/web_page.png
