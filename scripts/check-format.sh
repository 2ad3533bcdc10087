#!/usr/bin/env bash
# Fails when any C++ file of the repository differs from what clang-format
# makes of it with the root .clang-format. Fix with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find src tests tools fuzz bench -name '*.cpp' -o -name '*.h' 2>/dev/null)
fi
clang-format --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files as clang-format writes them"
