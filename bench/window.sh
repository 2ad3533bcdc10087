#!/usr/bin/env bash
# Measures the windowed game as a new player's machine would see it: a virtual
# X display at 1920 x 1080 without a GPU, the title for 30 s, then 30 s of
# stage 1 driven by an input script, then 10 s with the window minimised
# (which pauses the game). Prints the CPU share of one core in each part,
# peak RSS, the times from launch to the window and to the first picture, and
# the frame intervals (mean, p50, p99, max) from the game's own --frame-times,
# and last the same for a bare loop that only sleeps as the game's pacing
# does: what the machine's timer gives with no game at all.
# Usage: bench/window.sh [build-dir] [extra game options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
bin=$(realpath "$build/nupurika")
data=$(realpath "$build/data")

scripts/need_packages.sh xvfb xdotool openbox libx11-6 python3

work=$(mktemp -d)
# The game keeps its best score beside its data: here in a folder of links to
# the generated data, so a benchmark never changes what the replays start from.
mkdir "$work/play"
for part in image sound map icons; do ln -s "$data/$part" "$work/play/$part"; done
data=$work/play
# Settings of its own too: a saved fullscreen or window size would change the figures.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=bench/virtual_display.sh
. bench/virtual_display.sh
sleep 0.5

# Frames at 16 ms: the title for 30 s, Space, then stage 1 as soon as it plays.
title_frames=1950
script=$work/input.txt
{
    echo "# seed 1"
    echo "$title_frames SPACE"
    echo "$((title_frames + 1))"
} >"$script"
"$bin" --headless --no-render --data-dir "$data" --input "$script" \
    --frames $((title_frames + 900)) --trace "$work/trace.jsonl" >/dev/null
play_start=$(awk -v after="$title_frames" \
    '/"scene":2/ { if (NR > after) { print NR; exit } }' "$work/trace.jsonl")
# Run and jump through the stage as the frames benchmark does, shifted to the
# frame where play starts.
grep -v '^#' bench/play_stage1.txt | awk -v shift=$((title_frames - 30)) '
    NR > 2 { $1 += shift; print }' >>"$script"
play_from=$((play_start + 60))
play_to=$((play_from + 1875))

times=$work/frame_times.txt
# The probe starts the game itself, once it is watching the display.
python3 bench/window_probe.py "$times" 60 $((title_frames - 10)) "$play_from" "$play_to" \
    "$bin" --data-dir "$data" --input "$script" --frames $((play_to + 120)) \
    --frame-times "$times" "$@"
cc -O2 -o "$work/timer_control" bench/timer_control.c
echo "frame intervals, bare timer: $("$work/timer_control" 1875)"
