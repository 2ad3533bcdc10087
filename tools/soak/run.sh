#!/usr/bin/env bash
# The random-input soak under AddressSanitizer and UBSan: every stage of both
# map sets, the mini game, both endings and a clearing run from each stage's
# proof replay, for each seed, each run a fixed number of frames (a clearing
# run's count from its clear) with the game's rules checked after every
# frame. With seconds, no run starts after that long.
#   tools/soak/run.sh [frames-per-run] [seeds] [first-seed] [seconds]
# CI runs a short budget; a nightly-style run might be: tools/soak/run.sh 12000 40
# The sanitized build goes to build-fuzz-asan, or to $SOAK_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/../.."
frames=${1:-3000}
seeds=${2:-2}
first_seed=${3:-1}
seconds=${4:-0}
build_dir=${SOAK_BUILD_DIR:-build-fuzz-asan}

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUPURIKA_SANITIZE=ON >/dev/null
log="$build_dir/soak-build.log"
if ! cmake --build "$build_dir" -j "${SOAK_JOBS:-2}" \
    --target nupurika_soak nupurika_assets nupurika_maps >"$log" 2>&1; then
    cat "$log"
    exit 1
fi

# The game writes the names of the backgrounds it loads to standard output:
# dropped here. The soak's own lines go to standard error.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "$build_dir/tools/soak/nupurika_soak" --data-dir "$build_dir/data" \
    --frames "$frames" --seeds "$seeds" --first-seed "$first_seed" \
    --seconds "$seconds" >/dev/null
