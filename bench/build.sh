#!/usr/bin/env bash
# Measures what building costs a player and a developer, on a clone of this
# repository (HEAD, or the revision given) in a temporary folder, and prints:
# - fresh clone to window: the seconds from ./play.sh to the game's window on
#   a virtual X display, with the wall and CPU seconds of its build;
# - one-line change: a comment appended to src/world/view.cpp, then ./play.sh
#   again: the seconds its build takes and whether the pictures and sounds
#   were drawn or the maps compiled again (neither should be);
# - full build: the CPU seconds (user + sys) of setting up and building
#   everything (program, data, tools, tests) in a fresh build folder with
#   the revision's own scripts/setup.sh, and its wall time.
# Before them the load average: on a shared machine the wall times move with
# it, the CPU seconds much less.
# Usage: bench/build.sh [revision]
set -euo pipefail
shopt -s inherit_errexit # a failed step stops the benchmark, not just its timing
cd "$(dirname "$0")/.."
revision=$(git rev-parse --verify "${1:-HEAD}^{commit}")

scripts/need_packages.sh git xvfb xdotool openbox

work=$(mktemp -d)
pids=()
game=""
cleanup() {
    for p in $game "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

clone=$work/clone
git clone -q --no-checkout . "$clone"
git -C "$clone" checkout -q "$revision"
echo "revision: $(git -C "$clone" log -1 --format='%h %s' | cut -c1-72)"
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

# shellcheck source=bench/virtual_display.sh
. bench/virtual_display.sh
# The game's settings and scores stay in the temporary folder.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share SDL_AUDIODRIVER=dummy
ticks_per_s=$(getconf CLK_TCK)

# Runs the clone's ./play.sh until the game's window shows, then closes the
# game. Sets build_s and window_s (wall seconds from the start to the end of
# the build and to the window) and build_cpu_s (user + sys of the build).
# play.sh execs the game once its build is done, so the build has ended when
# the process becomes the game, and the CPU its finished children used is
# still counted in that same process.
play_until_window() {
    local log=$1 start now pid stat fields
    start=$(date +%s%N)
    (cd "$clone" && exec ./play.sh) >"$log" 2>&1 &
    pid=$!
    game=$pid
    build_s=""
    while :; do
        now=$(date +%s%N)
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "bench/build.sh: ./play.sh ended before its window showed:" >&2
            tail -20 "$log" >&2
            exit 1
        fi
        if [[ -z $build_s && $(readlink "/proc/$pid/exe") == "$clone/build/nupurika" ]]; then
            build_s=$(((now - start) / 1000000))
            stat=$(<"/proc/$pid/stat")
            read -ra fields <<<"${stat##*) }"
            build_cpu_s=$(awk -v t="${fields[13]}" -v s="${fields[14]}" -v hz="$ticks_per_s" \
                'BEGIN { printf "%.1f", (t + s) / hz }')
        fi
        if [[ -n $build_s ]] && xdotool search --onlyvisible --class nupurika >/dev/null 2>&1; then
            window_s=$(((now - start) / 1000000))
            break
        fi
        sleep 0.1
    done
    kill "$pid"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    game=""
}
seconds() { awk -v ms="$1" 'BEGIN { printf "%.1f", ms / 1000 }'; }

play_until_window "$work/play-fresh.log"
echo "fresh clone to window:  $(seconds "$window_s") s" \
    "(its build $(seconds "$build_s") s, $build_cpu_s s of CPU)"

# The data's time stamps before and after the change show whether any was made again.
data_times() { find "$clone/build/data" -path '*/.assets_stamp' -o -path '*/map/*' -type f |
    sort | xargs stat -c '%n %y'; }
data_times >"$work/data-before"
echo "// a one-line change" >>"$clone/src/world/view.cpp"
play_until_window "$work/play-change.log"
data_times >"$work/data-after"
assets=no maps=no
if ! diff -q <(grep assets_stamp "$work/data-before") <(grep assets_stamp "$work/data-after") \
    >/dev/null; then assets=yes; fi
if ! diff -q <(grep -v assets_stamp "$work/data-before") <(grep -v assets_stamp "$work/data-after") \
    >/dev/null; then maps=yes; fi
echo "one-line change:        rebuilt in $(seconds "$build_s") s ($build_cpu_s s of CPU)," \
    "pictures and sounds drawn again: $assets, maps compiled again: $maps"

TIMEFORMAT='%R %U %S'
{ time "$clone/scripts/setup.sh" build-full >"$work/full.log" 2>&1; } 2>"$work/full.time" ||
    { tail -20 "$work/full.log" >&2; exit 1; }
read -r wall user sys <"$work/full.time"
echo "full build:             $(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.1f", u + s }')" \
    "s of CPU (user $user, sys $sys), $wall s wall on $(nproc) cores"
echo "load average at end:   $(cut -d' ' -f1-3 /proc/loadavg)"
