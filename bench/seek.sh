#!/usr/bin/env bash
# Prints the seek times of a watched recording, headless and without
# pictures: the first pass to its end, then random seeks (mean and most).
# Usage: bench/seek.sh [build-dir] [stage recording]
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."
bin=$build/tools/seek_bench/nupurika_seek_bench
[[ -x $bin ]] || { echo "bench/seek.sh: no program at $bin (cmake --build $build --target nupurika_seek_bench)" >&2; exit 2; }
stage=${2:-1}
recording=$(realpath "${3:-tests/replays/whole_game.txt}")
"$bin" "$build/data" "$stage" "$recording"
