#!/usr/bin/env bash
# Builds a Qt for WebAssembly from Debian's own qt6-base source, with Debian's emscripten and
# Debian's host Qt tools, and installs it into a cache outside the clone. A cached Qt is reused
# only when the Qt version, the emscripten version, every configure option and every patch match.
#   bash setup/web/build-qt.sh JOBS   prints the Qt prefix as its last line
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source setup/qt-source.sh
source setup/web/emsdk.sh

jobs=${1:?usage: build-qt.sh JOBS}
work=$PWD/build/web-qt

# Everything the game does not use is off. Asyncify lets a modal dialog's exec() wait for the
# browser's events; without threads the program is one page script, with no cross-origin
# isolation asked of the server. OpenGL ES stays: the wasm backing store draws through it.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_thread=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # Optimised for size, as Qt links the program (-Os, wasm-opt among it).
    -DFEATURE_optimize_size=ON
)
# What the game's windows never reach: they hold labels, a line edit with its context menu,
# push and radio buttons, group boxes and pictures read from BMP files.
for feature in itemviews textedit textbrowser graphicsview graphicseffect dockwidget mdiarea \
    toolbox tabbar tabwidget statusbar calendarwidget datetimeedit spinbox dial slider \
    lcdnumber splitter splashscreen keysequenceedit colordialog fontdialog \
    filedialog progressdialog inputdialog errormessage wizard scroller sizegrip rubberband \
    progressbar commandlinkbutton stackedwidget formlayout statustip effects whatsthis \
    standarditemmodel textmarkdownreader textmarkdownwriter textodfwriter pdf \
    movie picture imageformat_ppm imageformat_xbm gif ico sessionmanager systemtrayicon \
    undocommand mimetype-database timezone datetimeparser commandlineparser settings \
    sharedmemory systemsemaphore filesystemwatcher proxymodel stringlistmodel gestures; do
    qt_options+=("-DFEATURE_${feature//-/_}=OFF")
done
# Carried with the reason for each at its top.
qt_source_patches=(setup/web/qt-patches/*.patch)

qt_version=$(debian_qt_version)
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
key=$({
    printf '%s\n' "$qt_version" "$emscripten_version" "${qt_options[@]}"
    cat "${qt_source_patches[@]}"
} | sha256sum | cut -c1-12)
prefix=${ZARVO_TOOLCHAIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zarvo}/qt-wasm-${qt_version%%+*}-$key

if [ -f "$prefix/.complete" ]; then
    echo "Qt for WebAssembly $qt_version from the cache" >&2
    echo "$prefix"
    exit 0
fi

echo "Building Qt for WebAssembly $qt_version with emscripten $emscripten_version into $prefix" >&2
make_emsdk_folder "$work-emsdk"
# Qt finds emscripten's CMake platform file through $EMSDK. Qt 6.4 names emscripten 3.1.14 and
# only warns that Debian's is older.
build_qt_from_source "$qt_version" "$work" "$prefix" "$jobs" "${qt_options[@]}"
rm -rf "$work-emsdk"
echo "$prefix"
