#!/usr/bin/env bash
# Builds a static Qt for Windows from Debian's own qt6-base source, with Debian's MinGW-w64
# compilers and Debian's host Qt tools, and installs it into a cache outside the clone. A
# cached Qt is reused only when the Qt version, the toolchain and every configure option match.
#   bash setup/windows/build-qt.sh JOBS [x86_64|i686]   prints the Qt prefix as its last line
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

jobs=${1:?usage: build-qt.sh JOBS [x86_64|i686]}
target=${2:-x86_64}
toolchain=$PWD/cmake/mingw-w64-$target.cmake
[ -f "$toolchain" ] || { echo "no toolchain file for $target" >&2; exit 1; }
work=$PWD/build/windows-qt
[ "$target" = x86_64 ] || work+=-$target

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# Everything a Qt build for Windows does not need is off; that halves the build. Turning
# OpenGL off takes INPUT_opengl, since FEATURE_opengl alone is overridden by its detection.
# directwrite3 without direct2d does not link in Qt 6.4's Windows plugin, and Debian's
# source drops the wintab headers that tablet events need; the Direct2D platform plugin is
# not used. testlib stays for the window tests under Wine, and so does FreeType (Qt's own
# copy), which the offscreen platform plugin they run on is built only with.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
    -DINPUT_opengl=no
    -DFEATURE_directwrite3=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
)

enable_debian_sources() {
    local sources=/etc/apt/sources.list.d/debian.sources
    grep -q '^Types:.*deb-src' "$sources" && return
    echo "Enabling Debian's source packages in $sources" >&2
    "${sudo[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' "$sources"
    "${sudo[@]}" apt-get update -qq
}

enable_debian_sources
qt_version=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | sort -V | tail -n 1)
[ -n "$qt_version" ] || { echo "no qt6-base source package found" >&2; exit 1; }
key=$(printf '%s\n' "$qt_version" "${qt_options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)
prefix=${XDG_CACHE_HOME:-$HOME/.cache}/zarvo/qt-windows-${qt_version%%+*}-$key

# The notices of Qt and of what it bundles, which the packages ship: every qt_attribution.json
# of the source, the licence files beside them and Qt's own licences, kept beside the installed
# Qt (and added to a Qt cached without them).
keep_notices() {
    local notices=$prefix/notices download
    [ -f "$notices/.complete" ] && return
    download=$(mktemp -d)
    (cd "$download" && apt-get source -qq --download-only --only-source "qt6-base=$qt_version" >&2)
    rm -rf "$notices"
    mkdir -p "$notices"
    tar -xJf "$download"/qt6-base_*.orig.tar.* -C "$notices" --strip-components=1 \
        --wildcards '*/qt_attribution.json' '*LICEN[CS]E*' '*COPYING*'
    rm -rf "$download"
    touch "$notices/.complete"
}

if [ -f "$prefix/.complete" ]; then
    echo "Qt for Windows $qt_version from the cache" >&2
    keep_notices
    echo "$prefix"
    exit 0
fi

echo "Building Qt for Windows $qt_version into $prefix" >&2
rm -rf "$work" "$prefix"
mkdir -p "$work"
(cd "$work" && apt-get source -qq --only-source "qt6-base=$qt_version" >&2)
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')

cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_options[@]}" >"$work/configure.log" 2>&1 ||
    { tail -n 60 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
    { grep -B 5 -A 20 -m 3 'FAILED' "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log"
touch "$prefix/.complete"
keep_notices
# The build tree is large (about 2 GB) and the installed Qt is all that is used from here on.
rm -rf "$work"
echo "$prefix"
