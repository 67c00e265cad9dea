#!/usr/bin/env bash
# Builds Zarvo for the browser: build/web/, a folder of static files (index.html, its loader,
# zarvo.js, zarvo.wasm and the icon) that any static web server can host; with "test", also
# runs the browser build's tests: the core suite under node and the page played in headless
# Chromium. With "serve", serves the folder on 127.0.0.1 and prints its address.
#   bash setup/web/build.sh JOBS [test|serve]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source setup/web/emsdk.sh

usage="usage: build.sh JOBS [test|serve]"
jobs=${1:?$usage}
action=${2:-}
case $action in
'' | test | serve) ;;
*) echo "$usage" >&2; exit 2 ;;
esac
tree=build/web-tree
site=build/web

qt_prefix=$(bash setup/web/build-qt.sh "$jobs" | tail -n 1)
make_emsdk_folder "$PWD/build/web-emsdk"

# The typeface the program carries, from Debian's package unpacked once per build tree:
# installed, it would change the Linux build's font.
font_dir=$PWD/build/web-packages/fonts-liberation2
if [ ! -f "$font_dir/.complete" ]; then
    rm -rf "$font_dir"
    mkdir -p "$font_dir"
    (cd "$font_dir" && apt-get download -qq fonts-liberation2 2>/dev/null && dpkg-deb -x fonts-liberation2_*.deb .)
    touch "$font_dir/.complete"
fi

# CMake keeps the toolchain a tree was first configured with: a tree made with another Qt (one
# of another key) is made afresh. The cache records it as a FILEPATH on the first run and, once
# the command line has set it again, as UNINITIALIZED.
toolchain=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake
[ "$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$tree/CMakeCache.txt" 2>/dev/null)" = "$toolchain" ] ||
    rm -rf "$tree"

# Qt's toolchain file finds emscripten's through $EMSDK. Debian's emcc fails to minify the page
# it writes beside the program, which the page here replaces anyway. Node 18 and later fetch the
# program's own wasm file through their own fetch, which cannot read files; the tests run node
# without it.
cmake -S . -B "$tree" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_EXE_LINKER_FLAGS="-sMINIFY_HTML=0" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" \
    -DZARVO_SHIPPED_FONT_DIR="$font_dir" \
    -DZARVO_WEB_DIR="$PWD/$site" \
    -DZARVO_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$tree" -j "$jobs"
ls -l "$site"

case $action in
test) ctest --test-dir "$tree" -j "$jobs" --output-on-failure ;;
serve) exec python3 setup/web/serve.py "$site" ;;
esac
