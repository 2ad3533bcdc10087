#!/usr/bin/env bash
# Sets everything up (packages, build, generated data) and starts the game.
# Extra arguments go to the game, e.g. ./play.sh --mini-game
set -euo pipefail
cd "$(dirname "$0")"
# Only the program and its data: ./run-tests.sh builds the tests and tools.
scripts/setup.sh build --target nupurika_play
# The player's best score lives in build/play, beside links to the generated
# data, so it never changes the start of the replays the tests check.
mkdir -p build/play
for part in image sound map icons; do ln -sfn ../data/$part build/play/$part; done
exec build/nupurika --data-dir build/play "$@"
