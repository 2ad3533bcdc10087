#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a bounded time (default 60 s),
# starting from its seed corpus under fuzz/corpus/. Inputs found on the way
# go to a scratch folder, not into the repository; an input that crashes,
# hangs or breaks a rule is kept under <build>/fuzz-findings/ and makes the
# script fail.
#   fuzz/run.sh [seconds-per-target] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then mapfile -t targets < <(fuzz/targets.sh); fi
build_dir=$(realpath -m "${FUZZ_BUILD_DIR:-build-fuzz-libfuzzer}")

fuzz/build.sh "$build_dir"
findings="$build_dir/fuzz-findings"
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A WAV header may declare up to 4 GiB, which SDL tries to reserve before it
# finds the data missing: under ASan every such attempt took seconds, so any
# one allocation above 64 MB fails here as it would on a machine without the
# memory (the loaders must cope with that too).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=64}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
for target in "${targets[@]}"; do
    mkdir -p "$scratch/$target"
    log="$build_dir/fuzz-$target.log"
    set +e
    # Absolute paths: some targets move into a folder of their own to read
    # the file under its fixed name.
    "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$target-" \
        "$scratch/$target" "$PWD/fuzz/corpus/$target" >"$log" 2>&1
    status=$?
    set -e
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if ((status != 0)); then
        failed+=("$target")
        echo "fuzz: $target: FINDING after ${runs:-?} executions (log $log, input under $findings)"
        grep -m 12 -E 'ERROR|SUMMARY|fuzz:|runtime error|Test unit written' "$log" || true
    else
        echo "fuzz: $target: ${runs:-?} executions in ${seconds} s, no finding"
    fi
done
if ((${#failed[@]})); then
    echo "fuzz: findings in: ${failed[*]}"
    exit 1
fi
