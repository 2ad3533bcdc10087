#!/usr/bin/env bash
# The long run for releases: every fuzz target (each fuzz/NAME_target.cpp)
# for an equal share of the time on one core while the sanitized soak runs
# seed after seed on the other for the whole time, then one table of what
# each did.
#   tools/nightly.sh MINUTES
# Builds go to build-fuzz-libfuzzer/ and build-fuzz-asan/ as with
# fuzz/run.sh and tools/soak/run.sh (or $FUZZ_BUILD_DIR, $SOAK_BUILD_DIR).
# Exit status 1 when any target found something or the soak broke a rule.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:?usage: tools/nightly.sh MINUTES}
seconds=$((minutes * 60))
mapfile -t targets < <(fuzz/targets.sh)
fuzz_build=$(realpath -m "${FUZZ_BUILD_DIR:-build-fuzz-libfuzzer}")
soak_build=$(realpath -m "${SOAK_BUILD_DIR:-build-fuzz-asan}")
export FUZZ_JOBS=1 SOAK_JOBS=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Both builds first, one core each, so neither run's time goes to compiling.
fuzz/build.sh "$fuzz_build" &
SOAK_BUILD_DIR="$soak_build" tools/soak/run.sh 1 1 >/dev/null 2>&1 &
wait

per_target=$((seconds / ${#targets[@]}))
start=$(date +%s)
fuzz_status=0
soak_status=0
fuzz/run.sh "$per_target" >"$work/fuzz.out" 2>&1 &
fuzz_pid=$!
# One seed after another until the time is up, or a rule breaks; the last
# seed starts no run after the time is up.
seed=1
while ((left = seconds - ($(date +%s) - start), left > 0)); do
    if ! SOAK_BUILD_DIR="$soak_build" tools/soak/run.sh 3000 1 "$seed" "$left" 2>>"$work/soak.out"; then
        soak_status=1
        break
    fi
    seed=$((seed + 1))
done
wait "$fuzz_pid" || fuzz_status=$?
elapsed=$(($(date +%s) - start))

echo "nightly: $minutes minutes asked, $elapsed s taken; fuzz targets $per_target s each"
printf '%-16s %14s %10s %9s\n' target executions "per second" findings
for target in "${targets[@]}"; do
    log="$fuzz_build/fuzz-$target.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    findings=$(grep -c "^fuzz: $target: FINDING" "$work/fuzz.out" || true)
    printf '%-16s %14s %10s %9s\n' "$target" "${runs:-?}" "$(( ${runs:-0} / per_target ))" "$findings"
done
sum() { sed -n "$1" "$work/soak.out" | awk '{ total += $1 } END { print total + 0 }'; }
frames=$(sum 's/^soak: [0-9]* runs, \([0-9]*\) frames.*/\1/p')
soak_runs=$(sum 's/^soak: \([0-9]*\) runs,.*/\1/p')
clears=$(sum 's/^soak: \([0-9]*\) stage clears.*/\1/p')
# Clears per stage: the columns of every seed's "clears by stage" line added up.
by_stage=$(sed -n 's/^soak: clears by stage 1-4: //p' "$work/soak.out" | tr -d ',' |
    awk '{ for (i = 1; i <= NF; ++i) if ($i != "EXPERT") n[i] += $i }
         END { printf "%d %d %d %d, EXPERT %d %d %d %d", n[1], n[2], n[3], n[4], n[6], n[7], n[8], n[9] }')
breaks=$(grep -c '^soak: FAILED ' "$work/soak.out" || true)
printf 'soak: %s frames, %s runs in %s seeds, %s clears (stage 1-4: %s), %s breaks\n' \
    "$frames" "$soak_runs" "$((seed - 1 + soak_status))" "$clears" "$by_stage" "$breaks"
if ((breaks)); then grep -E '^soak: (FAILED|replay)' "$work/soak.out"; fi
if ((fuzz_status != 0)); then grep -E 'FINDING|findings in' "$work/fuzz.out"; fi
if ((fuzz_status != 0 || soak_status != 0)); then exit 1; fi
