#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType, libjpeg-turbo,
# libpng and zlib for
# the browser from Debian's own source packages, compiling each library's
# source list with emcc directly: SDL's CMake spends most of its quarter of an
# hour on configure checks that give nothing here. The result lands in a cache
# folder named by the package versions, so a second build reuses it.
# Usage: scripts/web/build-libs.sh; prints the cache folder (with include/ and lib/).
set -euo pipefail

cache_root=${NUPURIKA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/nupurika-web}
sources=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype libjpeg-turbo libpng1.6 zlib)

# The versions the archive offers of a source package, newest first.
source_versions() {
    apt-cache showsrc --only-source "$1" | sed -n 's/^Version: //p' | sort -Vru
}

cache_key() {
    local key pair
    key="emcc-$(emcc -dumpversion)"
    for pair in "$@"; do key+="_$pair"; done
    key+="_$(sha256sum "$0" | cut -c1-12)"
    echo "${key//:/_}" # an epoch's colon would end a search path
}

# The newest versions name the cache; a build that had to take older ones
# (below) leaves this name as a link to its own folder.
newest=()
for s in "${sources[@]}"; do newest+=("$s-$(source_versions "$s" | head -1)"); done
newest_key=$(cache_key "${newest[@]}")
if [[ -f $cache_root/$newest_key/done ]]; then
    echo "$cache_root/$newest_key"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each package at the newest version the mirror can hand over: some mirrors
# list the security suite's sources without serving their files, and the
# main suite's version is then the one to build.
fetched=()
for s in "${sources[@]}"; do
    got=""
    for v in $(source_versions "$s"); do
        if (cd "$work" && apt-get source -qq "$s=$v" >/dev/null 2>&1); then
            got=$v
            break
        fi
        echo "build-libs: $s $v could not be fetched; trying an older version" >&2
    done
    if [[ -z $got ]]; then
        (cd "$work" && apt-get source -q "$s" >&2) # says why
        exit 1
    fi
    fetched+=("$s-$got")
done
key=$(cache_key "${fetched[@]}")
prefix=$cache_root/$key
finish() {
    if [[ $key != "$newest_key" ]]; then
        rm -rf "${cache_root:?}/$newest_key"
        ln -s "$key" "$cache_root/$newest_key"
    fi
    echo "$prefix"
    exit 0
}
[[ -f $prefix/done ]] && finish
rm -rf "$prefix"
mkdir -p "$prefix/include/SDL2" "$prefix/lib"
dir() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

jobs=${NUPURIKA_WEB_JOBS:-2}
# Compiles the files given on stdin with the flags given, two at a time, and
# archives them as lib/NAME.a. Objects are named by their whole path: two
# files of one name in different folders must not overwrite each other.
archive() {
    local name=$1
    shift
    local objects=$work/obj-$name
    mkdir -p "$objects"
    printf '%s\n' "$@" >"$work/flags-$name"
    while read -r src; do
        printf '%s\t%s\n' "$src" "$(echo "${src#"$work"/}" | tr / _)"
    done | xargs -P "$jobs" -d '\n' -I{} bash -c '
        IFS=$'"'"'\t'"'"' read -r src obj <<<"$1"
        mapfile -t flags <"$2"
        emcc -O2 -w "${flags[@]}" -c "$src" -o "$3/$obj.o"' bash {} "$work/flags-$name" "$objects"
    emar rcs "$prefix/lib/$name.a" "$objects"/*.o
}

# zlib and libpng: their plain C files.
z=$(dir zlib)
ls "$z"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c |
    archive libz -DHAVE_UNISTD_H
cp "$z"/zlib.h "$z"/zconf.h "$prefix/include/"
p=$(dir libpng1.6)
cp "$p"/scripts/pnglibconf.h.prebuilt "$p"/pnglibconf.h
ls "$p"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c |
    archive libpng -I"$prefix/include" -DPNG_ARM_NEON_OPT=0
cp "$p"/png.h "$p"/pngconf.h "$p"/pnglibconf.h "$prefix/include/"

# libjpeg-turbo without its SIMD code, whose output is the same bit for bit;
# the headers its CMake would write are written here.
j=$(dir libjpeg-turbo)
jv=$(sed -n 's/^set(VERSION \([0-9.]*\)).*/\1/p' "$j/CMakeLists.txt")
cat >"$j/jconfig.h" <<CONFIG
#define JPEG_LIB_VERSION 62
#define LIBJPEG_TURBO_VERSION $jv
#define LIBJPEG_TURBO_VERSION_NUMBER $(echo "$jv" | awk -F. '{ printf "%d%03d%03d", $1, $2, $3 }')
#define C_ARITH_CODING_SUPPORTED 1
#define D_ARITH_CODING_SUPPORTED 1
#define MEM_SRCDST_SUPPORTED 1
#define BITS_IN_JSAMPLE 8
CONFIG
cat >"$j/jconfigint.h" <<CONFIG
#define BUILD "web"
#undef inline
#define INLINE __inline__ __attribute__((always_inline))
#define THREAD_LOCAL
#define PACKAGE_NAME "libjpeg-turbo"
#define VERSION "$jv"
#define SIZEOF_SIZE_T 4
#define HAVE_BUILTIN_CTZL
#define FALLTHROUGH __attribute__((fallthrough));
CONFIG
sed 's/@JPEG_LIB_VERSION@/62/' "$j/jversion.h.in" >"$j/jversion.h" 2>/dev/null || true
for n in jcapimin jcapistd jccoefct jccolor jcdctmgr jchuff jcicc jcinit jcmainct jcmarker \
    jcmaster jcomapi jcparam jcphuff jcprepct jcsample jctrans jdapimin jdapistd jdatadst \
    jdatasrc jdcoefct jdcolor jddctmgr jdhuff jdicc jdinput jdmainct jdmarker jdmaster jdmerge \
    jdphuff jdpostct jdsample jdtrans jerror jfdctflt jfdctfst jfdctint jidctflt jidctfst \
    jidctint jidctred jquant1 jquant2 jutils jmemmgr jmemnobs jaricom jcarith jdarith jsimd_none; do
    echo "$j/$n.c"
done | archive libjpeg -I"$j"
cp "$j"/jpeglib.h "$j"/jmorecfg.h "$j"/jerror.h "$j"/jconfig.h "$prefix/include/"

# FreeType: the modules a TrueType face needs, rendered smooth or monochrome.
f=$(dir freetype)
cat >"$work/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
MODULES
ls "$f"/src/base/{ftsystem,ftinit,ftdebug,ftbase,ftbbox,ftbitmap,ftglyph,ftmm,ftstroke,ftsynth}.c \
    "$f"/src/{autofit/autofit,truetype/truetype,sfnt/sfnt,smooth/smooth,raster/raster,psnames/psnames,gzip/ftgzip}.c |
    archive libfreetype -I"$f/include" -I"$prefix/include" -DFT2_BUILD_LIBRARY \
        -DFT_CONFIG_MODULES_H="<$work/ftmodule.h>" -DFT_CONFIG_OPTION_SYSTEM_ZLIB
cp -r "$f"/include/* "$prefix/include/"

# SDL2: the browser's video, audio, pads, timer and file system, no threads.
s=$(dir libsdl2)
{
    ls "$s"/src/*.c
    for d in atomic audio audio/emscripten audio/dummy audio/disk cpuinfo dynapi events file \
        filesystem/emscripten haptic haptic/dummy hidapi joystick joystick/emscripten \
        joystick/virtual loadso/dlopen locale locale/emscripten misc misc/emscripten power \
        power/emscripten render render/software render/opengles2 sensor sensor/dummy stdlib \
        thread thread/generic timer timer/unix video video/emscripten video/yuv2rgb video/dummy; do
        ls "$s/src/$d"/*.c
    done
} | archive libSDL2 -I"$s/include" -D_REENTRANT
cp "$s"/include/*.h "$prefix/include/SDL2/"

sdl_flags=(-I"$prefix/include/SDL2" -I"$prefix/include")
# Every format's file: IMG.c names them all, and those not asked for
# compile to stubs.
i=$(dir libsdl2-image)
ls "$i"/IMG*.c | archive libSDL2_image "${sdl_flags[@]}" -DLOAD_JPG -DLOAD_PNG -DSDL_IMAGE_SAVE_PNG=1
cp "$i"/SDL_image.h "$prefix/include/SDL2/"
m=$(dir libsdl2-mixer)
ls "$m"/src/*.c "$m"/src/codecs/{load_aiff,load_voc,mp3utils,music_wav,music_drmp3}.c |
    archive libSDL2_mixer "${sdl_flags[@]}" -I"$m/include" -I"$m/src" -I"$m/src/codecs" \
        -DMUSIC_WAV -DMUSIC_MP3_DRMP3
cp "$m"/include/SDL_mixer.h "$prefix/include/SDL2/"
t=$(dir libsdl2-ttf)
ls "$t"/SDL_ttf.c | archive libSDL2_ttf "${sdl_flags[@]}" -I"$prefix/include/freetype2" -I"$f/include"
cp "$t"/SDL_ttf.h "$prefix/include/SDL2/"

touch "$prefix/done"
finish
