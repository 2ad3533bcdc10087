#!/usr/bin/env bash
# Prints the name of every fuzz target, one a line: each fuzz/NAME_target.cpp
# is one, so a new target needs no list edited anywhere.
set -euo pipefail
cd "$(dirname "$0")"
for source in *_target.cpp; do
    echo "${source%_target.cpp}"
done
