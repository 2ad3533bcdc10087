#!/usr/bin/env bash
# Compiles the game, its kit for the browser and the port with emcc against
# the libraries in LIBS (scripts/web/build-libs.sh), then links two programs
# from the same objects: the page's (OUT/nupurika.js, .wasm and .data, with
# ASYNCIFY so the game's own frame loop can yield to the browser) and a
# headless one for node (OUT/node/nupurika.js, reading the host's files,
# with the data in OUT/node/data).
# The fingerprint of play (play_fingerprint.h) is read from the native
# build's generated/ folder beside DATA.
# Usage: scripts/web/build-game.sh LIBS DATA OUT
set -euo pipefail
cd "$(dirname "$0")/../.."
libs=$1 data=$2 out=$3
# Debian keeps the acorn module emcc's JavaScript optimizer needs here.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
objects=$out/obj
mkdir -p "$objects" "$out/node"

version=$(sed -n 's/^project(nupurika VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
generated=$(dirname "$data")/generated
[[ -f $generated/play_fingerprint.h ]] || { echo "build-game: no $generated/play_fingerprint.h" >&2; exit 2; }
flags=(-O2 -std=c++20 -Wall -Wextra -Isrc -I"$generated" -I"$libs/include/SDL2" -I"$libs/include"
    -DSDL_DISABLE_IMMINTRIN_H "-DNUPURIKA_VERSION=\"$version\"" -include src/kit/web/web_to_chars.h)
# CI treats a warning as an error here too.
if [[ -n ${NUPURIKA_WERROR:-} ]]; then flags+=(-Werror); fi
# Written only when they change: every object is older than a new set.
if [[ "$(printf '%s\n' "${flags[@]}")" != "$(cat "$out/flags" 2>/dev/null)" ]]; then
    printf '%s\n' "${flags[@]}" >"$out/flags"
fi

# The kit's desktop pieces that the browser replaces (kit/web has the other
# side of each): the window and its surface, the monotonic clock, the worker
# thread and fontconfig; and the port's main, which the browser's replaces.
replaced='src/port/main.cpp|src/kit/sdl/kit_window.cpp|src/kit/sdl/kit_window_surface.cpp|src/kit/sdl/kit_real_clock.cpp|src/kit/core/kit_background.cpp|src/kit/core/kit_font_lookup.cpp'
sources=$(ls src/kit/{core,sdl,headless,web}/*.cpp src/{shell,world,player,enemies,screens,port,port/web}/*.cpp |
    grep -Ev "^($replaced)$")

# An object is made again when its source, a header it read or the flags changed.
stale() {
    local obj=$1 dep=$2
    [[ -f $obj && -f $dep && $obj -nt $out/flags ]] || return 0
    local f
    for f in $(sed -e 's/^[^:]*://' -e 's/\\$//' "$dep"); do
        [[ $f -nt $obj ]] && return 0
    done
    return 1
}
todo=()
for src in $sources; do
    obj=$objects/$(echo "${src%.cpp}" | tr / _).o
    if stale "$obj" "${obj%.o}.d"; then todo+=("$src"); fi
done
if ((${#todo[@]})); then
    printf '%s\n' "${todo[@]}" | xargs -P "${NUPURIKA_WEB_JOBS:-2}" -I{} bash -c '
        mapfile -t flags <"$2/flags"
        obj=$2/obj/$(echo "${1%.cpp}" | tr / _).o
        em++ "${flags[@]}" -MMD -MF "${obj%.o}.d" -c "$1" -o "$obj"' bash {} "$out"
fi

objs=()
for src in $sources; do objs+=("$objects/$(echo "${src%.cpp}" | tr / _).o"); done
# By path: emcc takes -lSDL2 for a request of its own downloaded port.
libraries=()
for l in SDL2_mixer SDL2_ttf SDL2_image SDL2 freetype jpeg png z; do
    libraries+=("$libs/lib/lib$l.a")
done
# The game's pools are static: about 28 MB before the heap.
common=(-O2 -sINITIAL_MEMORY=67108864 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -lGL
    '-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[$autoResumeAudioContext,$dynCall]')

# The data and the pixel face travel in one package the page preloads; the
# node program reads the same folder.
package=$out/node/data
rm -rf "$package"
mkdir -p "$package/font"
cp -r "$data"/{image,sound,map,icons} "$package/"
# The face cut down to the characters the game's code can show (every one
# outside ASCII in its sources, and printable ASCII for numbers and names):
# 4.4 MB less to download, and the glyphs kept are the same glyphs, hinting
# and all, so the text is drawn as on the desktop.
face=${NUPURIKA_WEB_FONT:-/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf}
python3 - src >"$objects/font-characters.txt" <<'CHARS'
import pathlib, sys
chars = {chr(c) for c in range(0x20, 0x7F)} | {'\u6f22'}  # 漢 measures the face's top
for path in pathlib.Path(sys.argv[1]).rglob('*'):
    if path.suffix in ('.cpp', '.h'):
        chars |= {c for c in path.read_text(encoding='utf-8') if ord(c) > 0x7F}
print(''.join(sorted(chars)))
CHARS
pyftsubset "$face" --text-file="$objects/font-characters.txt" --layout-features='*' \
    --output-file="$package/font/$(basename "$face")"

em++ "${objs[@]}" "${libraries[@]}" "${common[@]}" -o "$out/nupurika.js" \
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 \
    -sEXPORTED_RUNTIME_METHODS='[FS,callMain]' -sINVOKE_RUN=0 -lidbfs.js \
    --js-library src/port/web/fsync.js --pre-js src/port/web/storage.js --preload-file "$package@/data"
em++ "${objs[@]}" "${libraries[@]}" "${common[@]}" -o "$out/node/nupurika.js" \
    -sENVIRONMENT=node -sNODERAWFS=1
cp src/kit/web/page/* "$out/"
cp "$package/icons/nupurika_64.png" "$out/icon.png"
# The CRC-32 of every data file: the page checks the package against them, so
# a damaged download is said instead of showing a game without pictures.
python3 - "$package" >"$out/nupurika.sums" <<'SUMS'
import json, os, sys, zlib
root = sys.argv[1]
sums = {}
for folder, _, files in os.walk(root):
    for name in files:
        path = os.path.join(folder, name)
        with open(path, 'rb') as f:
            sums[os.path.relpath(path, root)] = zlib.crc32(f.read())
print(json.dumps(sums, sort_keys=True))
SUMS
