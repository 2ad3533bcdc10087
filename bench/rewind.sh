#!/usr/bin/env bash
# Prints the rewind buffer's cost on every stage's replay: bytes per frame
# (mean and most), the buffer's largest size holding its 625 frames, which
# must stay within 16 MB, and the time to keep one frame.
# Usage: bench/rewind.sh [build-dir]
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."
bin=$build/tools/rewind_bench/nupurika_rewind_bench
[[ -x $bin ]] || { echo "bench/rewind.sh: no program at $bin (cmake --build $build --target nupurika_rewind_bench)" >&2; exit 2; }
source bench/stage_replays.sh
mapfile -t args < <(stage_replay_args "")
"$bin" "$build/data" "${args[@]}"
