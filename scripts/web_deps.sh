#!/usr/bin/env bash
# Builds the libraries the browser build links (zlib, libzip, libpng, libjpeg-turbo, HarfBuzz,
# FriBidi) for WebAssembly
# from Debian's own source packages, and gathers the header-only ones (nlohmann-json, GLM, stb)
# from the Debian packages the desktop build already uses. Nothing comes from anywhere but
# Debian's archive. What it built is kept in a cache folder keyed by each source package's
# version and by this script, so a second run (or another clone on the same machine) builds
# nothing.
#
#   scripts/web_deps.sh [PREFIX]
#
# PREFIX (default: $BREVANT_WEB_DEPS, else ~/.cache/brevant/web-deps) receives include/ and lib/.
# Needs emscripten and dpkg-dev (scripts/deps.sh installs them) and a deb-src entry for apt.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
PREFIX=${1:-${BREVANT_WEB_DEPS:-$HOME/.cache/brevant/web-deps}}
JOBS=${BREVANT_JOBS:-6}
# emcc's optimiser needs its JavaScript modules (acorn) where another Node.js comes first on PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

SCRIPT_HASH=$(sha256sum "$0" | cut -c1-16)
# Optimised for size: the first download is what a player waits for.
CFLAGS_WEB="-Oz -fno-exceptions"

# The version apt would fetch for a source package (what the cache is keyed by).
source_version() {
  apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'
}

# Fetches and unpacks a source package (Debian's patches applied) into $WORK/<name>; prints the
# folder.
fetch_source() {
  local name=$1
  local dir="$WORK/$name"
  mkdir -p "$dir"
  (cd "$dir" && apt-get source -qq "$name" >/dev/null 2>"$dir/apt.log") || {
    echo "error: apt-get source $name failed (is there a deb-src entry?):" >&2
    cat "$dir/apt.log" >&2
    exit 1
  }
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n1
}

# Runs `build_<name> SRC` unless the cache already holds this version built by this script.
cached() {
  local name=$1 version stamp src
  version=$(source_version "$name")
  [ -n "$version" ] || {
    echo "error: apt knows no source package $name; add a deb-src entry (scripts/deps.sh does)" >&2
    exit 1
  }
  stamp="$PREFIX/stamps/$name"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version $SCRIPT_HASH" ]; then
    return 0
  fi
  echo "web deps: building $name $version for WebAssembly"
  src=$(fetch_source "$name")
  "build_$name" "$src"
  mkdir -p "$PREFIX/stamps"
  echo "$version $SCRIPT_HASH" >"$stamp"
}

build_zlib() {
  local src=$1 obj="$1/wasm"
  mkdir -p "$obj"
  local f
  for f in adler32 compress crc32 deflate inffast inflate inftrees trees uncompr zutil; do
    emcc $CFLAGS_WEB -c "$src/$f.c" -o "$obj/$f.o"
  done
  emar rcs "$PREFIX/lib/libz.a" "$obj"/*.o
  cp "$src/zlib.h" "$src/zconf.h" "$PREFIX/include/"
}

build_libzip() {
  local src=$1
  # This CMake's type-size checks misread Emscripten's objects: the sizes are given (wasm32).
  emcmake cmake -S "$src" -B "$src/wasm" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_GNUTLS=OFF \
    -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF \
    -DBUILD_DOC=OFF -DCMAKE_C_FLAGS="$CFLAGS_WEB" \
    -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_OFF_T=8 -DHAVE_SIZEOF_SIZE_T=TRUE -DSIZEOF_SIZE_T=4 >"$src/configure.log" 2>&1 ||
    { cat "$src/configure.log" >&2; exit 1; }
  cmake --build "$src/wasm" --parallel "$JOBS" >"$src/build.log" 2>&1 ||
    { tail -40 "$src/build.log" >&2; exit 1; }
  cmake --install "$src/wasm" >/dev/null
}

build_libpng1.6() {
  local src=$1
  emcmake cmake -S "$src" -B "$src/wasm" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON \
    -DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" \
    -DCMAKE_C_FLAGS="$CFLAGS_WEB" >"$src/configure.log" 2>&1 || { cat "$src/configure.log" >&2; exit 1; }
  cmake --build "$src/wasm" --parallel "$JOBS" --target png_static >"$src/build.log" 2>&1 ||
    { tail -40 "$src/build.log" >&2; exit 1; }
  cp "$src/wasm/libpng16.a" "$PREFIX/lib/"
  cp "$src/png.h" "$src/pngconf.h" "$src/wasm/pnglibconf.h" "$PREFIX/include/"
}

build_libjpeg-turbo() {
  local src=$1
  # Without its SIMD code, which is written for processors, not for WebAssembly; the type sizes
  # are given (wasm32), as for libzip.
  emcmake cmake -S "$src" -B "$src/wasm" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
    -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4 \
    -DWITH_TURBOJPEG=OFF -DCMAKE_C_FLAGS="$CFLAGS_WEB" >"$src/configure.log" 2>&1 ||
    { cat "$src/configure.log" >&2; exit 1; }
  cmake --build "$src/wasm" --parallel "$JOBS" --target jpeg-static >"$src/build.log" 2>&1 ||
    { tail -40 "$src/build.log" >&2; exit 1; }
  cp "$src/wasm/libjpeg.a" "$PREFIX/lib/"
  cp "$src/jpeglib.h" "$src/jmorecfg.h" "$src/jerror.h" "$src/wasm/jconfig.h" "$PREFIX/include/"
}

build_harfbuzz() {
  local src=$1
  # The one-file build, with no FreeType, GLib or ICU: fonts are read by HarfBuzz's own OpenType
  # code, and the browser build has no threads.
  em++ $CFLAGS_WEB -std=c++11 -fno-rtti -DHB_NO_MT -DHAVE_ATEXIT -c "$src/src/harfbuzz.cc" \
    -o "$src/harfbuzz.o"
  emar rcs "$PREFIX/lib/libharfbuzz.a" "$src/harfbuzz.o"
  mkdir -p "$PREFIX/include/harfbuzz"
  cp "$src"/src/hb.h "$src"/src/hb-*.h "$PREFIX/include/harfbuzz/"
}

build_fribidi() {
  local src=$1 obj="$1/wasm"
  local version major minor micro
  version=$(sed -n "s/^ *version *: *'\([0-9.]*\)'.*/\1/p" "$src/meson.build" | head -n1)
  IFS=. read -r major minor micro <<<"$version"
  mkdir -p "$obj/fribidi"
  sed -e "s/@PACKAGE@/fribidi/; s/@PACKAGE_NAME@/GNU FriBidi/; s/@PACKAGE_BUGREPORT@//" \
    -e "s/@FRIBIDI_VERSION@/$version/; s/@FRIBIDI_MAJOR_VERSION@/$major/" \
    -e "s/@FRIBIDI_MINOR_VERSION@/$minor/; s/@FRIBIDI_MICRO_VERSION@/$micro/" \
    -e "s/@FRIBIDI_INTERFACE_VERSION@/4/g; s/@SIZEOF_INT@/4/; s/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@//" \
    "$src/lib/fribidi-config.h.in" >"$obj/fribidi/fribidi-config.h"
  printf '#define HAVE_STDLIB_H 1\n#define HAVE_STRING_H 1\n#define HAVE_STRINGIZE 1\n#define STDC_HEADERS 1\n' \
    >"$obj/config.h"
  local f
  for f in "$src"/lib/*.c; do
    emcc $CFLAGS_WEB -DHAVE_CONFIG_H -DFRIBIDI_BUILD -I"$obj" -I"$obj/fribidi" -I"$src/lib" \
      -c "$f" -o "$obj/$(basename "$f" .c).o"
  done
  emar rcs "$PREFIX/lib/libfribidi.a" "$obj"/*.o
  mkdir -p "$PREFIX/include/fribidi"
  cp "$src"/lib/fribidi*.h "$obj/fribidi/fribidi-config.h" "$PREFIX/include/fribidi/"
}

# The header-only libraries, from the Debian packages the desktop build installs.
gather_headers() {
  local dir
  for dir in /usr/include/nlohmann /usr/include/glm /usr/include/stb; do
    [ -d "$dir" ] || { echo "error: $dir is missing (scripts/deps.sh installs it)" >&2; exit 1; }
    rm -rf "${PREFIX:?}/include/$(basename "$dir")"
    cp -r "$dir" "$PREFIX/include/"
  done
}

mkdir -p "$PREFIX/include" "$PREFIX/lib"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cached zlib
cached libzip
cached libpng1.6
cached libjpeg-turbo
cached harfbuzz
cached fribidi
gather_headers
echo "web deps: ready in $PREFIX"
