#!/usr/bin/env bash
# Retakes every picture the README shows from the build in BUILD_DIR (build/
# unless named): the screens of docs/screens/shots.txt, the status-bar sheet,
# and the contact sheet and tile list the asset generator writes into the
# build's data folder. For a change of the pictures that is meant: look at
# every picture it changed (git status docs/) before committing them; the
# docs test fails until they are retaken.
#   scripts/retake-docs.sh [BUILD_DIR]
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."

cmake --build "$build" --target nupurika_golden nupurika_status_sheet >/dev/null
"$build/tools/golden/nupurika_golden" --golden-dir docs/screens --update
"$build/tools/golden/nupurika_status_sheet" docs/screens/status_bar.png
cp "$build/data/contact_sheet.png" docs/contact_sheet.png
cp "$build/data/tiles.md" docs/tiles.md
git status --short docs/
