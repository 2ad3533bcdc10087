#!/usr/bin/env bash
# Retakes docs/screens/web_page.png, the README's picture of the web page,
# from the web version that scripts/web-build.sh wrote.
# Usage: scripts/web/retake-page-shot.sh [BUILD_WEB_DIR]   (default build-web)
set -euo pipefail
cd "$(dirname "$0")/../.."
web=$(realpath "${1:-build-web}")
scripts/web/need-browser.sh
node scripts/web/page-shot.mjs "$web" docs/screens/web_page.png
