#!/usr/bin/env bash
# Prints headless frames per second with and without rendering, the cost of
# one rendered frame, and the time from start to the first frame (best of
# three runs each).
# Usage: bench/frames.sh [build-dir] [frames]
set -euo pipefail
shopt -s inherit_errexit # a failed run stops the benchmark, not just its timing
build=$(realpath "${1:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."
frames=${2:-3000}
bin=$build/nupurika
[[ -x $bin ]] || { echo "bench/frames.sh: no program at $bin" >&2; exit 2; }
data=$build/data
script=bench/play_stage1.txt

# Best wall time in microseconds of three runs of the program with these arguments.
best_us() {
    local best=0 start end t
    for _ in 1 2 3; do
        start=$(date +%s%N)
        "$bin" --headless --data-dir "$data" "$@" >/dev/null
        end=$(date +%s%N)
        t=$(((end - start) / 1000))
        if ((best == 0 || t < best)); then best=$t; fi
    done
    echo "$best"
}

logic_frames=$((frames * 10))
first_us=$(best_us --frames 1 --no-render)
first_render_us=$(best_us --frames 1)
logic_us=$(best_us --frames "$logic_frames" --no-render --input "$script")
render_us=$(best_us --frames "$frames" --input "$script")

fps() { awk -v f="$1" -v us="$2" -v s="$3" 'BEGIN { d = (us - s) / 1e6; if (d <= 0) d = 1e-6; printf "%.0f", f / d }'; }
echo "start to first frame, no render: $((first_us / 1000)) ms"
echo "start to first frame, rendered:  $((first_render_us / 1000)) ms"
echo "frames per second, no render ($logic_frames frames): $(fps "$logic_frames" "$logic_us" "$first_us")"
echo "frames per second, rendered  ($frames frames): $(fps "$frames" "$render_us" "$first_render_us")"
awk -v f="$frames" -v us="$render_us" -v s="$first_render_us" \
    'BEGIN { printf "rendered frame cost: %.3f ms\n", (us - s) / 1000 / f }'
