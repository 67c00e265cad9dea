#!/usr/bin/env bash
# Figures for the game beside two Qt windows of the table's size, one with a single label and an
# empty one, all built in one tree and watched from outside on an Xvfb of their own
# (bench/measure.sh): start-up to the first frame drawn, the splash's first frame to the
# table's, peak memory, Roll Dice presses to the dice repainted, and the close box to a fresh
# table; then the splash handing over to the table with
# no window manager and under openbox, icewm and mutter (bench/handover.sh), and pastes of
# growing size into the bet box (bench/PasteBench.cpp), keys into a bet box that holds a long
# text and pastes of 100 MB (bench/BetBoxBench.cpp), both on the offscreen platform. Prints
# medians; goals are reported (meets or miss), never enforced.
#   bash bench/run.sh [REPETITIONS]      (10 by default; the build goes to build-bench)
# ZARVO_BENCH_JOBS sets the build's parallel jobs (all processors by default), ZARVO_BENCH_ROLLS
# the presses of Roll Dice timed in one run (1000 by default).
set -euo pipefail

repetitions=${1:-10}
bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=${ZARVO_BENCH_BUILD:-$bench_dir/../build-bench}

echo "Building the game and the two yardstick windows (RelWithDebInfo) in $build_dir" >&2
cmake -S "$bench_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j "${ZARVO_BENCH_JOBS:-$(nproc)}" \
    --target zarvo label_window minimal_window widgets_window window_probe zarvo_xprobe paste_bench \
    bet_box_bench >/dev/null

# The table window's title, for the probe to know the table by.
export ZARVO_LAYOUT_TABLE=$bench_dir/../tests/layout.txt
run_on_xvfb=$bench_dir/../tests/x-server/run-on-xvfb.sh
bash "$run_on_xvfb" bash "$bench_dir/measure.sh" "$build_dir" "$repetitions"

echo
echo "Start -> first frame drawn, the one label against the game, in $repetitions interleaved rounds:"
echo "medians, the ratio and its 95 % bootstrap interval; goal: x1.05."
printf '%-26s %-12s %-12s %s\n' setting "one label" game ratio
start=$bench_dir/start.sh
export ZARVO_X_PROBE=$build_dir/x-server/zarvo_xprobe
bash "$run_on_xvfb" bash "$start" "$build_dir" "$repetitions" "bare X, session bus"
bash "$run_on_xvfb" bash "$start" "$build_dir" "$repetitions" "bare X, no session bus" \
    --no-session-bus
for manager in openbox mutter; do
    bash "$run_on_xvfb" bash "$bench_dir/../tests/desktop/with-window-manager.sh" "$manager" \
        bash "$start" "$build_dir" "$repetitions" "$manager, session bus"
done

echo
echo "Splash unmapped -> table mapped, and -> table drawn, and the bare desktop seen at the screen's"
echo "centre in between; medians of $repetitions runs, range in brackets; goal: mapped within one"
echo "60 Hz frame (16.7 ms)."
printf '%-10s %-28s %-28s %-34s %s\n' manager mapped drawn "bare desktop, starts with it" result
bash "$run_on_xvfb" bash "$bench_dir/handover.sh" "$build_dir" "$repetitions" "bare X"
for manager in openbox icewm mutter; do
    echo "under $manager" >&2
    bash "$run_on_xvfb" bash "$bench_dir/../tests/desktop/with-window-manager.sh" "$manager" \
        bash "$bench_dir/handover.sh" "$build_dir" "$repetitions" "$manager"
done

echo
runtime_dir=$(mktemp -d)
trap 'rm -rf "$runtime_dir"' EXIT
XDG_RUNTIME_DIR=$runtime_dir "$build_dir/paste_bench"
echo
XDG_RUNTIME_DIR=$runtime_dir "$build_dir/bet_box_bench"

