# shellcheck shell=bash
# Sourced by the scripts that build a Qt of their own from Debian's qt6-base source, with
# Debian's host Qt tools, and keep it in a cache outside the clone: for Windows and for the
# browser.

qt_source_sudo=()
[ "$(id -u)" -eq 0 ] || qt_source_sudo=(sudo)
qt_source_patches=()

# Prints the newest qt6-base source version Debian offers, its source packages enabled first.
debian_qt_version() {
    local sources=/etc/apt/sources.list.d/debian.sources version
    if ! grep -q '^Types:.*deb-src' "$sources"; then
        echo "Enabling Debian's source packages in $sources" >&2
        "${qt_source_sudo[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' "$sources"
        "${qt_source_sudo[@]}" apt-get update -qq
    fi
    version=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | sort -V | tail -n 1)
    [ -n "$version" ] || { echo "no qt6-base source package found" >&2; return 1; }
    echo "$version"
}

# Fetches qt6-base VERSION's source into WORK, emptied first, applies the patches named in the
# array qt_source_patches (none unless set), configures it with the CMake options given, builds
# it with JOBS jobs, installs it into PREFIX and marks that complete. The build tree (about 2 GB
# for Windows) goes again: the installed Qt is all that is used from here.
#   build_qt_from_source VERSION WORK PREFIX JOBS CMAKE_OPTION...
build_qt_from_source() {
    local version=$1 work=$2 prefix=$3 jobs=$4 source_dir patch_file
    shift 4
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    (cd "$work" && apt-get source -qq --only-source "qt6-base=$version" >&2)
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    for patch_file in "${qt_source_patches[@]}"; do
        patch -d "$source_dir" -p1 --quiet <"$patch_file"
    done
    cmake -S "$source_dir" -B "$work/build" -G Ninja \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "$@" >"$work/configure.log" 2>&1 ||
        { tail -n 60 "$work/configure.log" >&2; return 1; }
    cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
        { grep -B 5 -A 20 -m 3 'FAILED' "$work/build.log" >&2; return 1; }
    cmake --install "$work/build" >"$work/install.log"
    touch "$prefix/.complete"
    rm -rf "$work"
}
