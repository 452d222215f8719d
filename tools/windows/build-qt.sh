#!/usr/bin/env bash
# Builds a static, release Qt for 64-bit Windows from Debian's own qt6-base source package with
# Debian's MinGW-w64, once per machine, into a cache folder outside the work tree. The host's
# qt6-base-dev (the same version) provides moc, rcc and uic. Prints the install prefix on its
# last line; everything else goes to the standard error.
#   tools/windows/build-qt.sh [CACHE_FOLDER]     (default ~/.cache/torivane)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache=${1:-${TORIVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/torivane}}
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}

# Only what Torivane uses: Core, Gui, Widgets and Test, the Windows platform plugin and the
# bundled third-party code. tabletevent needs Wacom's wintab.h, which the source package does
# not carry; the Windows platform plugin of this version does not build without OpenGL, so it
# stays (dynamic, as MinGW builds have it).
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DQT_HOST_PATH=/usr
    -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_openglwidgets=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_sql_sqlite=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
)
# The options, the toolchain and the version make the cache key: change one and the next build
# starts afresh in a folder of its own.
key=$( (printf '%s\n' "${options[@]}"; cat "$here/mingw-w64-x86_64.cmake"; echo "$version") |
    sha256sum | cut -c1-12)
prefix="$cache/qt-$upstream-mingw-w64-static-$key"

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/qt-work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work"
cd "$work"
echo "Building Qt $upstream for Windows from Debian's qt6-base $version into $prefix" >&2
apt-get source --download-only "qt6-base=$version" >&2
dpkg-source -x qt6-base_*.dsc src >&2

cmake -S src -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build build -j "$(nproc)" >&2
cmake --install build >&2

# The licence texts that a statically linked executable must carry.
licences="$prefix/licenses"
mkdir -p "$licences/3rdparty"
cp src/LICENSES/LGPL-3.0-only.txt src/LICENSES/GPL-3.0-only.txt "$licences/"
for dir in zlib pcre2 libpng freetype harfbuzz-ng double-conversion md4c tinycbor easing \
    pixman icc sha1 sha3 blake2 md4 md5 rfc6234; do
    [ -d "src/src/3rdparty/$dir" ] || continue
    mkdir -p "$licences/3rdparty/$dir"
    find "src/src/3rdparty/$dir" -maxdepth 1 -type f \
        \( -iname '*licen[cs]e*' -o -iname 'copying*' -o -name qt_attribution.json \) \
        -exec cp {} "$licences/3rdparty/$dir/" \;
done

touch "$prefix/.complete"
cd "$cache"
rm -rf "$work"
echo "$prefix"
