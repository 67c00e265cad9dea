# shellcheck shell=bash
# Sourced by the web build's scripts: points Qt's CMake at Debian's emscripten. Qt looks for an
# emsdk folder, $EMSDK/.emscripten naming its root and $EMSDK/upstream/emscripten holding the
# compilers and the CMake platform file; Debian keeps those in /usr/bin and /usr/share/emscripten,
# so a folder of that shape is made of links in the build tree.
#   make_emsdk_folder DIR   exports EMSDK, EMSCRIPTEN and NODE_PATH
make_emsdk_folder() {
    local root=$1/upstream/emscripten tool
    mkdir -p "$root"
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$1/.emscripten"
    for tool in /usr/bin/em*; do
        ln -sfn "$tool" "$root/${tool##*/}"
    done
    ln -sfn /usr/share/emscripten/cmake "$root/cmake"
    ln -sfn /usr/share/emscripten/emranlib.py "$root/emranlib.py"
    export EMSDK=$1 EMSCRIPTEN=/usr/share/emscripten
    # Emscripten's tools load Debian's acorn, which a node from elsewhere does not look for.
    export NODE_PATH=/usr/share/nodejs
    # Emscripten keeps the libraries it builds beside itself where it may write there, and else in
    # the home folder; the toolchain cache keeps them from one run to the next.
    [ -w "$EMSCRIPTEN" ] ||
        export EM_CACHE=${ZARVO_TOOLCHAIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zarvo}/emscripten
}
