#!/usr/bin/env bash
# Builds a static Qt for Windows from Debian's own qt6-base source, with Debian's MinGW-w64
# compilers and Debian's host Qt tools, and installs it into a cache outside the clone. A
# cached Qt is reused only when the Qt version, the toolchain and every configure option match.
#   bash setup/windows/build-qt.sh JOBS [x86_64|i686]   prints the Qt prefix as its last line
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source setup/qt-source.sh

jobs=${1:?usage: build-qt.sh JOBS [x86_64|i686]}
target=${2:-x86_64}
toolchain=$PWD/cmake/mingw-w64-$target.cmake
[ -f "$toolchain" ] || { echo "no toolchain file for $target" >&2; exit 1; }
# What the toolchain file takes in from the part both widths share.
toolchain_files=("$toolchain" cmake/mingw-w64.cmake)
work=$PWD/build/windows-qt
[ "$target" = x86_64 ] || work+=-$target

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

qt_version=$(debian_qt_version)
key=$(printf '%s\n' "$qt_version" "${qt_options[@]}" | cat - "${toolchain_files[@]}" | sha256sum | cut -c1-12)
prefix=${ZARVO_TOOLCHAIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zarvo}/qt-windows-${qt_version%%+*}-$key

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

# The Debian source package and version the Qt was built from, which the packages name.
keep_source_name() { echo "qt6-base $qt_version" >"$prefix/debian-source"; }

if [ -f "$prefix/.complete" ]; then
    echo "Qt for Windows $qt_version from the cache" >&2
    keep_notices
    keep_source_name
    echo "$prefix"
    exit 0
fi

echo "Building Qt for Windows $qt_version into $prefix" >&2
build_qt_from_source "$qt_version" "$work" "$prefix" "$jobs" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${qt_options[@]}"
keep_notices
keep_source_name
echo "$prefix"
