#!/usr/bin/env bash
# Installs the Debian packages the game needs (when missing), then configures
# and builds it into build/ (or the folder given as $1), which also generates
# the data folder build/data (pictures, sounds, stage maps).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libfontconfig-dev fonts-dotgothic16 fonts-noto-cjk
    libpng-dev libjpeg-dev libmp3lame-dev
    libgtest-dev
    help2man dpkg-dev file
    clang libclang-rt-14-dev clang-format
    xvfb openbox xdotool x11-utils
)

scripts/need_packages.sh "${packages[@]}"

build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
