#!/usr/bin/env bash
# Builds a static, release Qt for 64-bit Windows from Debian's own qt6-base source package,
# with Debian's MinGW-w64, once per machine. The host's qt6-base-dev (same version) provides
# moc, rcc and uic. Prints the install prefix on its last line.
#   tools/windows/build-qt.sh [cache folder]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache=${1:-${TORIVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/torivane}}
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
# The configuration is part of the cache key: change it and the next build starts afresh.
config_hash=$( (cat "$0" "$here/mingw-w64-x86_64.cmake"; echo "$version") | sha256sum | cut -c1-12)
prefix="$cache/qt-$upstream-mingw-w64-static-$config_hash"

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/qt-work-$config_hash"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
echo "Fetching Debian's qt6-base $version source package into $work" >&2
apt-get source --download-only "qt6-base=$version" >&2
dpkg-source -x qt6-base_*.dsc src >&2

# Features Torivane uses: Core, Gui, Widgets and Test, the Windows platform plugin and PNG.
# tabletevent needs Wacom's wintab.h, which the source package does not carry; the Windows
# platform plugin of this version does not build without OpenGL, so it stays (dynamic).
cmake -S src -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
    -DBUILD_SHARED_LIBS=OFF \
    -DFEATURE_static_runtime=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_openglwidgets=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_sql_sqlite=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_doubleconversion=OFF >&2
cmake --build build -j "$(nproc)" >&2
cmake --install build >&2
touch "$prefix/.complete"
cd "$cache"
rm -rf "$work"
echo "$prefix"
