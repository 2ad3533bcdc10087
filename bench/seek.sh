#!/usr/bin/env bash
# Prints the seek times of a watched recording, headless and without
# pictures: the first pass to its end in slices, then random seeks (mean and
# most). Without a recording it makes a 15-minute one: the whole game's keys
# played five times over, one after another (each time from wherever the
# last left the game: the title, a game over or a run that goes on), recorded
# with --record for 56250 frames, so its checkpoints are its own.
# Usage: bench/seek.sh [build-dir] [stage recording]
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."
bin=$build/tools/seek_bench/nupurika_seek_bench
[[ -x $bin ]] || { echo "bench/seek.sh: no program at $bin (cmake --build $build --target nupurika_seek_bench)" >&2; exit 2; }
stage=${2:-1}
# A data folder of its own: the runs read and write a best score, which
# changes what the title shows and so the hashes.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/play"
for part in image sound map; do ln -s "$build/data/$part" "$tmp/play/$part"; done
if [[ -n ${3:-} ]]; then
    recording=$(realpath "$3")
else
    whole=tests/replays/whole_game.txt
    length=$(grep -o '^# hash [0-9]*' "$whole" | tail -1 | awk '{print $3 + 300}')
    {
        echo "# seed 1"
        for round in 0 1 2 3 4; do
            grep -v '^#' "$whole" | awk -v shift=$((round * length)) '{ $1 += shift; print }'
        done
    } > "$tmp/chained.txt"
    recording=$tmp/fifteen_minutes.txt
    (cd "$tmp" && "$build/nupurika" --headless --no-render --data-dir "$tmp/play" \
        --input chained.txt --frames 56250 --record "$recording" > /dev/null)
    rm -f "$tmp"/play/hiscore*
fi
"$bin" "$tmp/play" "$stage" "$recording"
