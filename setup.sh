#!/usr/bin/env bash
# Sets up a Debian 12 machine for Zarvo, builds it, and then plays or tests it.
#   bash setup.sh play   install what is missing, build, open the game
#   bash setup.sh test   install what is missing, build, run every test
#   bash setup.sh windows [test]   install what is missing, build zarvo.exe, its installer and a
#                                  zip, for 64-bit and for 32-bit Windows; with test, also run
#                                  both builds' tests under Wine
#   bash setup.sh web [serve]   install what is missing, build the browser game into build/web/;
#                               with serve, also serve it on 127.0.0.1 and print the address
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

mode=${1:-}
case "$mode" in
play | test) ;;
windows) [ "${2:-test}" = test ] || mode=usage ;;
web) [ "${2:-serve}" = serve ] || mode=usage ;;
*) mode=usage ;;
esac
if [ "$mode" = usage ]; then
    echo "usage: bash setup.sh play|test|windows [test]|web [serve]" >&2
    exit 2
fi

install_missing_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -h -v -e '^#' -e '^$' "$@")
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=() architecture
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # A package named with its architecture (wine32:i386) needs that architecture in dpkg first.
    for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/^.*://p' | sort -u); do
        dpkg --print-foreign-architectures | grep -qx "$architecture" ||
            "${sudo[@]}" dpkg --add-architecture "$architecture"
    done
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc)
# The toolchains built from source (Qt for Windows and for the browser) are kept here, outside the
# clone, from one run to the next.
export ZARVO_TOOLCHAIN_CACHE=${ZARVO_TOOLCHAIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zarvo}
# Whether setup.sh test checks the 32-bit Windows build under Wine too, beside the 64-bit one
# (yes or no); the README says what it costs.
test_windows_32_bit=no

package_lists=(setup/debian-packages.txt)
case $mode in
test)
    package_lists+=(setup/debian-packages-windows.txt setup/debian-packages-web.txt)
    [ "$test_windows_32_bit" = no ] || package_lists+=(setup/debian-packages-windows-32.txt)
    ;;
windows)
    package_lists+=(setup/debian-packages-windows.txt)
    [ -z "${2:-}" ] || package_lists+=(setup/debian-packages-windows-32.txt)
    ;;
web) package_lists+=(setup/debian-packages-web.txt) ;;
esac
install_missing_packages "${package_lists[@]}"

if [ "$mode" = windows ]; then
    bash setup/windows/build.sh "$jobs" ${2:+"$2"}
    exec bash setup/windows/build.sh "$jobs" ${2:+"$2"} i686
fi
if [ "$mode" = web ]; then
    exec bash setup/web/build.sh "$jobs" ${2:+"$2"}
fi

if [ "$mode" = play ]; then
    cmake --preset play >/dev/null
    cmake --build --preset play -j "$jobs"
    exec build/play/ui/zarvo
fi

# The run takes nothing from the caller's desktop and writes nothing into their home: it has a
# home of its own, empty, which must be empty still at the end (each test has a home, runtime
# folder and session bus of its own besides, tests/support/test-session.sh), no display and no
# bus that a program could autolaunch one from. Every process it starts carries its mark, so
# that none may be found alive at the end.
run_home=$PWD/build/run-home
rm -rf "$run_home"
mkdir -p "$run_home"
export HOME=$run_home XDG_CONFIG_HOME=$run_home/.config XDG_DATA_HOME=$run_home/.local/share
export XDG_STATE_HOME=$run_home/.local/state XDG_CACHE_HOME=$run_home/.cache
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY XDG_RUNTIME_DIR XDG_SESSION_TYPE XDG_CURRENT_DESKTOP
export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null
ZARVO_TEST_RUN=$$-$(date +%s%N)
export ZARVO_TEST_RUN

build_preset() { # PRESET [COMMAND PREFIX...]
    local preset=$1
    shift
    "$@" cmake --preset "$preset" >/dev/null
    "$@" cmake --build --preset "$preset" -j "$jobs"
}
# The suites spend most of their time waiting on windows, servers and timers, with the cores
# idle: the builds of the stages after a suite run beside it, one after the other, at the
# lowest CPU and disk priority, so that a test has the cores whenever it wants them. They run in
# a process group of their own, ended with the run; each one's output shows with its stage.
beside_pid=
beside_steps=()
build_beside_the_tests() { # STEP...: a preset, windows (the Windows build, tests too) or web
    local lowest_priority=(nice -n 19 ionice -c 3 -t)
    beside_steps=("$@")
    mkdir -p build
    rm -f build/beside-the-tests-*.log
    set -m
    (
        for step in "$@"; do
            case $step in
            windows) "${lowest_priority[@]}" bash setup/windows/build.sh "$jobs" tests-built ;;
            web) "${lowest_priority[@]}" bash setup/web/build.sh "$jobs" ;;
            *) build_preset "$step" "${lowest_priority[@]}" ;;
            esac >"build/beside-the-tests-$step.log" 2>&1
        done
    ) &
    beside_pid=$!
    set +m
}
await_the_builds_beside() {
    local status=0 step
    wait "$beside_pid" || status=$?
    beside_pid=
    if [ "$status" -ne 0 ]; then
        for step in "${beside_steps[@]}"; do
            show_the_build_beside "$step"
        done
        echo "a build beside the tests failed" >&2
        exit 1
    fi
}
show_the_build_beside() { # STEP
    [ ! -f "build/beside-the-tests-$1.log" ] || cat "build/beside-the-tests-$1.log"
}
trap '[ -z "$beside_pid" ] || kill -- "-$beside_pid" 2>/dev/null || true' EXIT

# The statistics play millions of games; they run once, in the optimised release build.
echo "== Debug build: unit, window, screen, accessibility and package tests"
build_preset debug
build_beside_the_tests asan web
ctest --preset debug -j "$jobs" -LE stats

echo "== Sanitizer build: the same suite with address, undefined-behaviour and leak checks"
await_the_builds_beside
show_the_build_beside asan
build_beside_the_tests release fuzz windows
ctest --preset asan -j "$jobs" -LE stats

echo "== Release build: the statistics of the dice and the odds"
await_the_builds_beside
show_the_build_beside release
ctest --preset release -j "$jobs" -L stats

echo "== Fuzzing the bet texts and the table"
show_the_build_beside fuzz
# Each fuzzer has a core of its own for its 30 s: side by side where there are two.
run_fuzzer() { # TARGET
    # New inputs go to the build tree, so the committed seed corpus is only read; a crash is
    # written next to them and fails this step.
    mkdir -p "build/fuzz/corpus/$1"
    local log=build/fuzz/$1.log
    if ! "build/fuzz/fuzz/zarvo_fuzz_$1" -max_total_time=30 -timeout=10 \
        -artifact_prefix=build/fuzz/ "build/fuzz/corpus/$1" "fuzz/corpus/$1" 2>"$log"; then
        tail -n 60 "$log"
        echo "the $1 fuzzer failed; its input is in build/fuzz/" >&2
        return 1
    fi
    grep -E '^Done [0-9]+ runs' "$log"
}
fuzzers=()
for target in decimal table; do
    if [ "$jobs" -ge 2 ]; then
        run_fuzzer "$target" &
        fuzzers+=("$!")
    else
        run_fuzzer "$target"
    fi
done
fuzz_status=0
for fuzzer in "${fuzzers[@]}"; do
    wait "$fuzzer" || fuzz_status=1
done
[ "$fuzz_status" -eq 0 ] || exit 1
echo "fuzzing found nothing"

echo "== Windows build under Wine: the core suite, the program on an X desktop, the installer"
show_the_build_beside windows
bash setup/windows/build.sh "$jobs" test
if [ "$test_windows_32_bit" = yes ]; then
    echo "== 32-bit Windows build under Wine: the same checks"
    bash setup/windows/build.sh "$jobs" test i686
fi

echo "== Browser build: the core suite under node, the page played in headless Chromium"
show_the_build_beside web
bash setup/web/build.sh "$jobs" test

echo "== Reproducible: the .deb and the Windows packages built twice, the same bit for bit"
bash tests/packaging/check-reproducible.sh "$jobs"

echo "== What the run left: its home folder and its processes"
bash setup/home-untouched.sh "$run_home"
python3 setup/processes-ended.py "$ZARVO_TEST_RUN"
