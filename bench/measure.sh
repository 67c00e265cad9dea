#!/usr/bin/env bash
# The benchmark's runs and its table of figures, on the X server that bench/run.sh starts:
#   measure.sh BUILD_DIR REPETITIONS
set -euo pipefail
build_dir=$1
repetitions=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=xcb

probe=$build_dir/window_probe
# By keyboard, as the player can: the focus starts in the bet box, whose 0 becomes 1; Tab goes to
# the pass option and Space takes it, so no text cursor blinks in the watched window; Enter
# presses Roll Dice, the default button. Then the table's close box.
game_probe=(--name "Zarvo v. 1.0" --step BackSpace --step 1 --step Tab --step space
    --press Return --reopen)

# One launch of each per repetition, taking turns, so both see the same machine.
for run in $(seq "$repetitions"); do
    echo "repetition $run of $repetitions" >&2
    "$probe" -- "$build_dir/minimal_window" 2>/dev/null | sed 's/^/minimal_/' >>"$scratch/figures"
    "$probe" "${game_probe[@]}" -- "$build_dir/zarvo/ui/zarvo" 2>/dev/null |
        sed 's/^/game_/' >>"$scratch/figures"
done

values() { grep "^$1=" "$scratch/figures" | cut -d= -f2 | sort -g; }
median_of() {
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
median() { values "$1" | median_of; }
spread() { values "$1" | sed -n '1p;$p' | paste -sd- -; }
verdict() { awk -v ok="$1" 'BEGIN { print (ok ? "pass" : "miss") }'; }

minimal_start=$(median minimal_first_map_ms)
game_start=$(median game_first_map_ms)
minimal_peak=$(median minimal_peak_kb)
game_peak=$(median game_peak_kb)
table=$(grep -E '^game_(first|named)_map_ms=' "$scratch/figures" | cut -d= -f2 | paste -d' ' - - |
    awk '{ printf "%.3f\n", $2 - $1 }' | sort -g | median_of)
repaint=$(median game_repaint_ms)
grab=$(values game_grab_ms | tail -1)
reopen=$(median game_reopen_ms)
slowest_reopen=$(values game_reopen_ms | tail -1)

start_ratio=$(awk -v g="$game_start" -v m="$minimal_start" 'BEGIN { printf "%.3f", g / m }')
peak_ratio=$(awk -v g="$game_peak" -v m="$minimal_peak" 'BEGIN { printf "%.3f", g / m }')
table_error=$(awk -v t="$table" 'BEGIN { printf "%+.1f", t - 2000 }')

echo
echo "Medians of $repetitions runs on Xvfb 1024x768x24 ($(nproc) CPUs); range in brackets."
printf '%-34s %-28s %-28s %-18s %-16s %s\n' figure minimal zarvo "ratio or error" target result
printf '%-34s %-28s %-28s %-18s %-16s %s\n' "start -> first window mapped" \
    "$minimal_start ms [$(spread minimal_first_map_ms)]" "$game_start ms [$(spread game_first_map_ms)]" \
    "x $start_ratio" "x 1.10 or less" "$(verdict "$(awk -v r="$start_ratio" 'BEGIN { print (r <= 1.10) }')")"
printf '%-34s %-28s %-28s %-18s %-16s %s\n' "peak resident memory (VmHWM)" \
    "$minimal_peak kB" "$game_peak kB" "x $peak_ratio" "x 1.15 or less" \
    "$(verdict "$(awk -v r="$peak_ratio" 'BEGIN { print (r <= 1.15) }')")"
printf '%-34s %-28s %-28s %-18s %-16s %s\n' "splash mapped -> table mapped" "-" "$table ms" \
    "$table_error ms" "2000 ms +- 15" \
    "$(verdict "$(awk -v e="$table_error" 'BEGIN { print (e >= -15 && e <= 15) }')")"
printf '%-34s %-28s %-28s %-18s %-16s %s\n' "Roll Dice press -> dice repainted" "-" \
    "$repaint ms [$(spread game_repaint_ms)]" "grab <= $grab ms" "16.7 ms or less" \
    "$(verdict "$(awk -v r="$repaint" 'BEGIN { print (r <= 16.7) }')")"
printf '%-34s %-28s %-28s %-18s %-16s %s\n' "close box -> fresh table mapped" "-" \
    "$reopen ms [$(spread game_reopen_ms)]" "slowest $slowest_reopen ms" "2015 ms or less" \
    "$(verdict "$(awk -v r="$slowest_reopen" 'BEGIN { print (r <= 2015) }')")"
