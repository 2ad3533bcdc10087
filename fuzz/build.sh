#!/usr/bin/env bash
# Configures and builds the fuzz targets with clang, libFuzzer, ASan and
# UBSan into their own build folder (default build-fuzz-libfuzzer), apart
# from the game's normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-fuzz-libfuzzer}
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNUPURIKA_FUZZ=ON -DNUPURIKA_SANITIZE=ON \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
log="$build_dir/fuzz-build.log"
mapfile -t targets < <(fuzz/targets.sh)
if ! cmake --build "$build_dir" -j "${FUZZ_JOBS:-2}" --target "${targets[@]/#/fuzz_}" >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
