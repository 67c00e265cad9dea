#!/usr/bin/env bash
# Start-up under Wine: the game of the Windows build beside the one-label yardstick built with it
# against the same Qt (bench/LabelWindow.cmake), taking turns, each watched from outside until
# its first frame is drawn (window_probe, on an Xvfb of its own). Prints medians, the ratio and
# whether it meets the goal; a figure, never a test. Wine runs in a prefix of the Windows build's
# tree, whose server is kept running, so no start waits for it.
#   bash bench/wine.sh [REPETITIONS]      (10 by default)
# after `bash setup/windows/build.sh JOBS` (build/windows) and `bash bench/run.sh` (build-bench,
# for window_probe).
set -euo pipefail

repetitions=${1:-10}
bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
windows_build=$bench_dir/../build/windows
probe=${ZARVO_BENCH_BUILD:-$bench_dir/../build-bench}/window_probe
for program in "$windows_build/zarvo.exe" "$windows_build/label_window.exe" "$probe"; do
    [ -x "$program" ] || [ -f "$program" ] || {
        echo "wine.sh: $program is missing" >&2
        exit 1
    }
done

if [ "${1:-}" != --on-x ]; then
    exec bash "$bench_dir/../tests/x-server/run-on-xvfb.sh" bash "${BASH_SOURCE[0]}" --on-x \
        "$repetitions"
fi
repetitions=$2
source "$bench_dir/../tests/windows/wine-environment.sh" "$windows_build" bench
source "$bench_dir/../tests/support/layout-table.sh"
source "$bench_dir/figures.sh"
export ZARVO_LAYOUT_TABLE=$bench_dir/../tests/layout.txt
# Each program's first window: the yardstick's, and the game's splash.
declare -A first_window=([label_window]="$yardstick_title" [zarvo]="$(layout_title Title)")
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "making the Wine prefix $WINEPREFIX" >&2
    "$wine" wineboot -i >/dev/null 2>&1
    # Qt 6 runs on Windows 10 or later; Debian's Wine makes a Windows 7.
    "$wine" winecfg /v win10 >/dev/null 2>&1
fi
"$wineserver" -p >/dev/null 2>&1
"$wine" wineboot >/dev/null 2>&1
yardstick=$(yardstick_arguments)
mapfile -t label_arguments <<<"$yardstick"
figures=$(mktemp)
trap 'rm -f "$figures" "$figures.run"; "$wineserver" -k 2>/dev/null || true' EXIT
for run in $(seq "$repetitions"); do
    echo "repetition $run of $repetitions" >&2
    for program in label_window zarvo; do
        # Into a file: a process Wine starts for the program may hold the output open after it.
        arguments=()
        [ "$program" = zarvo ] || arguments=("${label_arguments[@]}")
        "$probe" --first "${first_window[$program]}" -- "$wine" "$windows_build/$program.exe" \
            "${arguments[@]}" >"$figures.run" 2>/dev/null
        sed "s/^/${program}_/" "$figures.run" >>"$figures"
    done
done

label=$(median label_window_first_drawn_ms)
game=$(median zarvo_first_drawn_ms)
ratio=$(awk -v g="$game" -v l="$label" 'BEGIN { printf "%.3f", g / l }')
echo
echo "Under Wine, medians of $repetitions runs; range in brackets."
printf '%-36s %-36s %-30s %-10s %-16s %s\n' figure yardstick zarvo ratio goal result \
    "start -> first frame drawn" "one label $label ms [$(spread label_window_first_drawn_ms)]" \
    "$game ms [$(spread zarvo_first_drawn_ms)]" "x $ratio" "x 1.00 or less" \
    "$(awk -v r="$ratio" 'BEGIN { print (r <= 1.00) ? "meets" : "miss" }')"
