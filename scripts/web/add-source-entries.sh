#!/usr/bin/env bash
# Adds a deb-src entry for each deb entry of the machine's apt sources (same
# archive, suites and components), then updates apt's lists: apt-get source
# then fetches the sources of exactly the packages the machine installs.
set -euo pipefail
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
entries=$(mktemp)
for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    # deb822 files: every stanza of Types: deb again as deb-src.
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:[ \t]*deb([ \t]|\n|$)/ {
        sub(/Types:[ \t]*deb/, "Types: deb-src"); print }' "$f" >>"$entries"
done
one_line=$(mktemp)
cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    sed -n 's/^deb \(.*\)/deb-src \1/p' >"$one_line" || true
if [[ -s $entries ]]; then
    "${sudo[@]}" cp "$entries" /etc/apt/sources.list.d/nupurika-web-src.sources
fi
if [[ -s $one_line ]]; then
    "${sudo[@]}" cp "$one_line" /etc/apt/sources.list.d/nupurika-web-src.list
fi
chmod_target=(/etc/apt/sources.list.d/nupurika-web-src.*)
"${sudo[@]}" chmod 644 "${chmod_target[@]}"
rm -f "$entries" "$one_line"
"${sudo[@]}" apt-get update -qq
