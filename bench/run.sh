#!/usr/bin/env bash
# Figures for the game beside two Qt windows of the table's size, one with a single label and an
# empty one, all built in one tree and watched from outside on an Xvfb of their own
# (bench/measure.sh): start-up, splash to table, peak memory, a Roll Dice press to the dice
# repainted, and the close box to a fresh table; then pastes of growing size into the bet box
# (bench/PasteBench.cpp, on the offscreen platform). Prints medians; targets are reported,
# never enforced.
#   bash bench/run.sh [REPETITIONS]      (10 by default; the build goes to build-bench)
# ZARVO_BENCH_JOBS sets the build's parallel jobs (all processors by default).
set -euo pipefail

repetitions=${1:-10}
bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=${ZARVO_BENCH_BUILD:-$bench_dir/../build-bench}

echo "Building the game and the two yardstick windows (RelWithDebInfo) in $build_dir" >&2
cmake -S "$bench_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j "${ZARVO_BENCH_JOBS:-$(nproc)}" \
    --target zarvo label_window minimal_window window_probe paste_bench >/dev/null

# The table window's title, for the probe to know the table by.
export ZARVO_LAYOUT_TABLE=$bench_dir/../tests/layout.txt
bash "$bench_dir/../tests/x-server/run-on-xvfb.sh" \
    bash "$bench_dir/measure.sh" "$build_dir" "$repetitions"

echo
runtime_dir=$(mktemp -d)
trap 'rm -rf "$runtime_dir"' EXIT
XDG_RUNTIME_DIR=$runtime_dir "$build_dir/paste_bench"

