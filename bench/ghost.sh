#!/usr/bin/env bash
# Prints the ghost's cost per frame of practice on every stage: each
# stage's replay is cleared in practice and kept as its best run, then
# played again beside that run's ghost, timing the ghost's part of each
# frame (median, mean, 99th percentile, longest; goal: median <= 0.1 ms).
# Usage: bench/ghost.sh [build-dir]
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."
bin=$build/tools/ghost_bench/nupurika_ghost_bench
[[ -x $bin ]] || { echo "bench/ghost.sh: no program at $bin (cmake --build $build --target nupurika_ghost_bench)" >&2; exit 2; }
source bench/stage_replays.sh
mapfile -t args < <(stage_replay_args E)
"$bin" "$build/data" "${args[@]}"
