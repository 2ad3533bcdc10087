#!/bin/sh
# Finds new replay scripts for every stage after a map or the game changed.
#   tools/replay_search/rebuild_replays.sh [BUILD_DIR]
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
search=$build/tools/replay_search/nupurika_replay_search
out=$root/tests/replays
make -C "$build" nupurika_maps nupurika_replay_search nupurika_replays
for stage in 1 2 3 4; do
    "$search" --data-dir "$build/data" --stage $stage --out "$out/stage$stage.txt"
    "$search" --data-dir "$build/data" --expert --stage $stage --out "$out/estage$stage.txt"
done
"$search" --data-dir "$build/data" --whole-game --out "$out/whole_game.txt"
# The search writes keys only: give every replay its hash checkpoints.
"$build/tools/replays/nupurika_replays" --data-dir "$build/data" --update \
    "$out"/stage?.txt "$out"/estage?.txt "$out/whole_game.txt"
