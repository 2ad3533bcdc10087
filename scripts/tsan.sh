#!/usr/bin/env bash
# ThreadSanitizer over the worker that loads pictures, sounds, the fonts and
# the sound card beside the game: builds build-tsan/ (or the folder given as
# $1; further arguments go to cmake), runs every test that opens the window
# kit, then the game itself under Xvfb, and prints one line. Every report is
# kept in BUILD/tsan-reports/; scripts/tsan.supp lists the system libraries'
# own reports that are left out, and why each is harmless.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-tsan}
shift || true
reports=$root/$build/tsan-reports
rm -rf "$reports"
mkdir -p "$reports"
scripts/setup.sh "$build" -DNUPURIKA_TSAN=ON "$@" >"$reports/build.log" 2>&1 ||
    { tail -30 "$reports/build.log"; exit 1; }
scripts/need_packages.sh xvfb
export TSAN_OPTIONS="halt_on_error=0 second_deadlock_stack=1 suppressions=$root/scripts/tsan.supp log_path=$reports/report"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The tests that start the worker: the window kit on SDL's dummy drivers,
# the windowed runs of the program and the window under Xvfb.
tests_ok=pass
(cd "$build/tests" && TEST_TMPDIR=$PWD/scratch/ ./nupurika_tests \
    --gtest_filter='KitBackground.*:*Window*:PadTest.*' >"$reports/tests.log" 2>&1) ||
    tests_ok=FAIL
tests_run=$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$reports/tests.log")

# The game for 300 frames: once as it finds the machine's sound (none here
# falls back to the dummy device) and once on the dummy device into play.
# A folder of links to the data keeps its best score out of the build.
for d in image sound map icons; do ln -s "$root/$build/data/$d" "$scratch/$d"; done
printf '19 SPACE\n20\n' >"$scratch/keys.txt"
game_ok=pass
for audio in -uSDL_AUDIODRIVER SDL_AUDIODRIVER=dummy; do
    env "$audio" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/share" \
        xvfb-run -a "$root/$build/nupurika" --data-dir "$scratch" --frames 300 \
        --input "$scratch/keys.txt" >>"$reports/game.log" 2>&1 || game_ok=FAIL
done

found=$(cat "$reports"/report.* 2>/dev/null | grep -c '^WARNING: ThreadSanitizer' || true)
echo "tsan: ${tests_run:-0} tests $tests_ok, game runs $game_ok, $found reports (in $reports)"
[ "$tests_ok" = pass ] && [ "$game_ok" = pass ] && [ "$found" = 0 ]
