#!/usr/bin/env bash
# Prints headless frames per second with and without rendering, and the time
# from start to the first frame. Usage: bench/frames.sh [build-dir] [frames]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
frames=${2:-3000}
bin=$build/nupurika
data=$build/data
script=bench/play_stage1.txt

now_ns() { date +%s%N; }

measure() { # label, args...
    local label=$1
    shift
    local start end
    start=$(now_ns)
    "$bin" --headless --data-dir "$data" "$@" >/dev/null
    end=$(now_ns)
    echo $(((end - start) / 1000))
}

first_us=$(measure first --frames 1 --no-render)
first_render_us=$(measure first --frames 1)
logic_us=$(measure logic --frames "$frames" --no-render --input "$script")
render_us=$(measure render --frames "$frames" --input "$script")

fps() { awk -v f="$frames" -v us="$1" -v s="$2" 'BEGIN { printf "%.0f", f / ((us - s) / 1e6) }'; }
echo "start to first frame, no render: $((first_us / 1000)) ms"
echo "start to first frame, rendered:  $((first_render_us / 1000)) ms"
echo "frames per second, no render ($frames frames): $(fps "$logic_us" "$first_us")"
echo "frames per second, rendered  ($frames frames): $(fps "$render_us" "$first_render_us")"
