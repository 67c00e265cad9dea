#!/usr/bin/env bash
# Builds Zarvo for Windows: build/windows/zarvo.exe, one static GUI executable with the icons
# and the version record, its NSIS installer and a portable zip; with "test", also builds the
# Windows build's tests and runs them under Wine, with "tests-built" builds them only. The
# target is 64-bit unless i686 is given, which builds into build/windows-i686 instead.
#   bash setup/windows/build.sh JOBS [test|tests-built] [x86_64|i686]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

usage="usage: build.sh JOBS [test|tests-built] [x86_64|i686]"
jobs=${1:?$usage}
target=x86_64
build_tests=no
run_tests=no
for argument in "${@:2}"; do
    case $argument in
    test) build_tests=yes run_tests=yes ;;
    tests-built) build_tests=yes ;;
    x86_64 | i686) target=$argument ;;
    *) echo "$usage" >&2; exit 2 ;;
    esac
done
build=build/windows
[ "$target" = x86_64 ] || build+=-$target

qt_prefix=$(bash setup/windows/build-qt.sh "$jobs" "$target" | tail -n 1)

# Debian's packages of the typeface the program carries and of Wine's own fonts, which a test
# shows the program with, unpacked once per build tree: installed, the first would change the
# Linux build's font and the second would leave no Wine without them.
unpack_package() {
    local dir=$PWD/build/windows-packages/$1
    if [ ! -f "$dir/.complete" ]; then
        rm -rf "$dir"
        mkdir -p "$dir"
        (cd "$dir" && apt-get download -qq "$1" 2>/dev/null && dpkg-deb -x "$1"_*.deb .)
        touch "$dir/.complete"
    fi
    echo "$dir"
}
font_dir=$(unpack_package fonts-liberation2)
wine_fonts_dir=$(unpack_package fonts-wine)/usr/share/wine/fonts

# The checks under Wine look at the program's windows through the native X probe, which the
# debug build makes.
probe_option=()
if [ "$build_tests" = yes ]; then
    cmake --preset debug >/dev/null
    cmake --build --preset debug -j "$jobs" --target zarvo_xprobe >/dev/null
    probe_option=(-DZARVO_X_PROBE="$PWD/build/debug/tests/x-server/zarvo_xprobe")
fi

# Qt's toolchain file finds the Qt for Windows and hands on to ours for the compilers. -static
# takes the C++ runtime and winpthreads into the executables, which then need only system
# DLLs, and -s strips them. -O2, not -O3: at -O3 MinGW's GCC 12 warns falsely (-Wrestrict)
# inside std::string.
# CMake keeps the toolchain a tree was first configured with, and the compiler flags it gave: a
# tree made with another Qt (one of another key, as a change to the toolchain files makes) is
# made afresh.
toolchain=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake
[ "$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null)" = "$toolchain" ] ||
    rm -rf "$build"
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-$target.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS="-static -s" \
    -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$PWD/$build" \
    -DZARVO_SHIPPED_FONT_DIR="$font_dir" \
    -DZARVO_WINE_FONTS_DIR="$wine_fonts_dir" \
    "${probe_option[@]}" \
    -DZARVO_BUILD_TESTS="$([ "$build_tests" = yes ] && echo ON || echo OFF)" \
    -DZARVO_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" -j "$jobs"
(cd "$build" && cpack >/dev/null)
ls -l "$build"/zarvo.exe "$build"/zarvo-*.exe "$build"/zarvo-*.zip

[ "$run_tests" = yes ] || exit 0

# The tests make their Wine prefixes and home folder in the build tree themselves (fixtures of
# tests/windows/CMakeLists.txt), so the real ones are never written.
#
# Now and then, with many tests starting Wine at once, one ends at once without a word, on a
# different test each time (about one full-core run in seven); until its cause is found, a test
# that fails is run again, so a real fault still fails three times over.
ctest --test-dir "$build" -j "$jobs" --output-on-failure --repeat until-pass:3
