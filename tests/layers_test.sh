#!/usr/bin/env bash
# layers_test.sh CHECKER FIXTURES: the include checker must refuse every tree
# under FIXTURES (exit 1) with exactly the lines of the tree's expected.txt.
set -uo pipefail
checker=$1
fixtures=$2
failed=0
for tree in "$fixtures"/*/; do
    output=$("$checker" "$tree")
    status=$?
    if [ "$status" -ne 1 ]; then
        echo "${tree}: the checker exits $status, not 1"
        failed=1
    fi
    if ! diff -u "${tree}expected.txt" <(printf '%s\n' "$output"); then
        echo "${tree}: the checker's lines differ from expected.txt"
        failed=1
    fi
done
exit "$failed"
