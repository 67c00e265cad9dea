#!/usr/bin/env bash
# Sets up a Debian 12 machine for Zarvo, builds it, and then plays or tests it.
#   bash setup.sh play   install what is missing, build, open the game
#   bash setup.sh test   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

mode=${1:-}
case "$mode" in
play | test) ;;
*)
    echo "usage: bash setup.sh play|test" >&2
    exit 2
    ;;
esac

install_missing_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v -e '^#' -e '^$' setup/debian-packages.txt)
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc)

install_missing_packages

if [ "$mode" = play ]; then
    cmake --preset release -DZARVO_BUILD_TESTS=OFF >/dev/null
    cmake --build --preset release -j "$jobs"
    echo "The table window is not built yet: the game core and its tests are all there is so far."
    exit 0
fi

cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
