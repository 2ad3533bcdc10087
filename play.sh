#!/usr/bin/env bash
# Sets everything up (packages, build, generated data) and starts the game.
# Extra arguments go to the game, e.g. ./play.sh --mini-game
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build
exec build/nupurika --data-dir build/data "$@"
