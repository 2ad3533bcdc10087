#!/usr/bin/env bash
# package_check.sh [BUILD_DIR]: builds the Debian package from a built tree
# (default build/), checks it with lintian and the desktop validators,
# installs it, plays the installed game headless from another folder with an
# empty home until a best score is saved, and removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=$(realpath "${1:-build}")
scripts/need_packages.sh lintian desktop-file-utils appstream

desktop-file-validate packaging/org.nupurika.Nupurika.desktop
appstreamcli validate --no-net "$build/org.nupurika.Nupurika.metainfo.xml"

rm -f "$build"/nupurika_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/nupurika_*.deb)
lintian --fail-on error --allow-root "$deb"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >/dev/null
trap 'apt-get remove -y -qq nupurika >/dev/null' EXIT
scratch=$(mktemp -d)
mkdir "$scratch/home" "$scratch/elsewhere"
(cd "$scratch/elsewhere" &&
    env HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" /usr/games/nupurika --headless --no-render \
        --lives 1 --input "$source_dir/tests/fixtures/best_score.txt" --frames 1500 \
        --trace "$scratch/trace.jsonl" >/dev/null)
if grep -q '"ok":false' "$scratch/trace.jsonl"; then
    echo "package check: the installed game failed to load a file" >&2
    exit 1
fi
saved=$(cat "$scratch/home/data/nupurika/hiscore.dat")
echo "package check: the installed game saved the best score $saved"
test "$saved" -gt 0
rm -rf "$scratch"
