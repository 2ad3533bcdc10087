#!/usr/bin/env bash
# Installs the Debian packages the game needs (when missing), then configures
# and builds it into build/ (or the folder given as $1), which also generates
# the data folder build/data (pictures, sounds, stage maps).
# Usage: scripts/setup.sh [build-dir] [--target NAME]... [cmake options...]
# Without --target everything is built (program, data, tools and tests);
# ./play.sh names nupurika_play, the program and its data alone.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libfontconfig-dev fonts-dotgothic16 fonts-noto-cjk
    libpng-dev libjpeg-dev libmp3lame-dev
    libgtest-dev
    help2man dpkg-dev file
    clang libclang-rt-14-dev clang-format
    xvfb openbox xdotool x11-utils weston libdecor-0-plugin-1-cairo
)

scripts/need_packages.sh "${packages[@]}"

build_dir=${1:-build}
shift || true
targets=()
options=()
while (($#)); do
    if [[ $1 == --target ]]; then
        targets+=(--target "$2")
        shift 2
    else
        options+=("$1")
        shift
    fi
done
# Ninja keeps both cores busy across targets where make waits for each
# target's last file; a folder already set up keeps the generator it has.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
