#!/usr/bin/env bash
# The benchmark's runs and its table of figures, on the X server that bench/run.sh starts; the
# table window's title comes from the layout table that ZARVO_LAYOUT_TABLE names:
#   measure.sh BUILD_DIR REPETITIONS
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/layout-table.sh"
source "$(dirname "${BASH_SOURCE[0]}")/figures.sh"
build_dir=$1
repetitions=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
figures=$scratch/figures
export QT_QPA_PLATFORM=xcb

probe=$build_dir/window_probe
table_title=$(layout_title zarvo1)
# By keyboard, as the player can: the focus starts in the bet box, whose 0 becomes 1; Tab goes to
# the pass option and Space takes it, so no text cursor blinks in the watched window; Enter
# presses Roll Dice, the default button. Then the table's close box.
game_probe=(--name "$table_title" --step BackSpace --step 1 --step Tab --step space
    --press Return --reopen)
# Many presses in one run: before each, Shift+Tab goes back to the bet box, which selects its
# text, 1 is typed over it, and Tab and Space take the pass option again, so that a game settled
# by the last press (the bet box back at 0, no side taken) is bet on again.
rolls=${ZARVO_BENCH_ROLLS:-1000}
rolls_probe=(--name "$table_title" --step BackSpace --step 1 --step Tab --step space
    --press Return --rolls "$rolls" --each Shift_L+Tab --each 1 --each Tab --each space)

yardstick=$(yardstick_arguments)
mapfile -t label_arguments <<<"$yardstick"
empty_size=$(empty_window_size)
mapfile -t widgets_arguments < <(widgets_arguments)
# The widgets window is typed into as the game is: the bet box takes the focus first, and the
# last Tab moves the focus on, which it draws.
widgets_probe=(--name "$widgets_title" --step BackSpace --step 1 --step Tab --step space
    --press Tab)

# One launch of each per repetition, taking turns, so all see the same machine.
for run in $(seq "$repetitions"); do
    echo "repetition $run of $repetitions" >&2
    "$probe" -- "$build_dir/label_window" "${label_arguments[@]}" 2>/dev/null |
        sed 's/^/label_/' >>"$figures"
    "$probe" -- "$build_dir/minimal_window" "$empty_size" 2>/dev/null |
        sed 's/^/minimal_/' >>"$figures"
    "$probe" "${game_probe[@]}" -- "$build_dir/zarvo/ui/zarvo" 2>/dev/null |
        sed 's/^/game_/' >>"$figures"
    "$probe" "${widgets_probe[@]}" -- "$build_dir/widgets_window" "${widgets_arguments[@]}" \
        2>/dev/null | grep '^peak_kb=' | sed 's/^/widgets_/' >>"$figures"
done
echo "$rolls presses of Roll Dice" >&2
"$probe" "${rolls_probe[@]}" -- "$build_dir/zarvo/ui/zarvo" 2>/dev/null |
    sed 's/^/rolls_/' >>"$figures"

# The value that this share of the values (0.99: 99 in 100) is no larger than.
percentile() { values "$1" | awk -v p="$2" '{ v[NR] = $1 } END { i = int(NR * p + 0.999999); print v[i < 1 ? 1 : i] }'; }
verdict() { awk -v ok="$1" 'BEGIN { print (ok ? "meets" : "miss") }'; }

ratio() { awk -v g="$1" -v m="$2" 'BEGIN { printf "%.3f", g / m }'; }
at_most() { verdict "$(awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t) }')"; }
# The differences of two figures of each run, the second less the first.
differences() {
    grep -E "^($1|$2)=" "$figures" | cut -d= -f2 | paste -d' ' - - |
        awk '{ printf "%.3f\n", $2 - $1 }' | sort -g
}

label_start=$(median label_first_drawn_ms)
minimal_start=$(median minimal_first_drawn_ms)
game_start=$(median game_first_drawn_ms)
label_peak=$(median label_peak_kb)
minimal_peak=$(median minimal_peak_kb)
game_peak=$(median game_peak_kb)
table=$(differences game_first_drawn_ms game_named_drawn_ms | median_of)
table_spread=$(differences game_first_drawn_ms game_named_drawn_ms | sed -n '1p;$p' | paste -sd- -)
repaint_p99=$(percentile rolls_repaint_ms 0.99)
repaint_median=$(median rolls_repaint_ms)
reopen=$(median game_reopen_ms)
slowest_reopen=$(values game_reopen_ms | tail -1)

label_start_ratio=$(ratio "$game_start" "$label_start")
minimal_start_ratio=$(ratio "$game_start" "$minimal_start")
label_peak_ratio=$(ratio "$game_peak" "$label_peak")
minimal_peak_ratio=$(ratio "$game_peak" "$minimal_peak")
table_error=$(awk -v t="$table" 'BEGIN { printf "%+.1f", t - 2000 }')

# The window with one label is the yardstick the goals are set against; the empty window
# starts no font machinery at all, so its row only shows what text costs.
row() { printf '%-36s %-36s %-30s %-18s %-18s %s\n' "$@"; }
echo
echo "Medians of $repetitions runs on Xvfb 1024x768x24 ($(nproc) CPUs); range in brackets."
row figure yardstick zarvo "ratio or error" goal result
row "start -> first frame drawn" "one label $label_start ms [$(spread label_first_drawn_ms)]" \
    "$game_start ms [$(spread game_first_drawn_ms)]" "x $label_start_ratio" "x 1.00 or less" \
    "$(at_most "$label_start_ratio" 1.00)"
row "  against an empty window" "empty $minimal_start ms [$(spread minimal_first_drawn_ms)]" \
    "$game_start ms" "x $minimal_start_ratio" "-" "-"
row "peak resident memory (VmHWM)" "one label $label_peak kB [$(spread label_peak_kb)]" \
    "$game_peak kB [$(spread game_peak_kb)]" "x $label_peak_ratio" "x 1.03 or less" \
    "$(at_most "$label_peak_ratio" 1.03)"
row "  against an empty window" "empty $minimal_peak kB [$(spread minimal_peak_kb)]" \
    "$game_peak kB" "x $minimal_peak_ratio" "-" "-"
row "  against Qt's widgets in its places" "widgets $(median widgets_peak_kb) kB" \
    "$game_peak kB" "x $(ratio "$game_peak" "$(median widgets_peak_kb)")" "x 1.03 or less" \
    "$(at_most "$(ratio "$game_peak" "$(median widgets_peak_kb)")" 1.03)"
row "splash drawn -> table drawn" "-" "$table ms [$table_spread]" "$table_error ms" \
    "2000 ms +- 10" \
    "$(verdict "$(awk -v e="$table_error" 'BEGIN { print (e >= -10 && e <= 10) }')")"
row "Roll Dice press -> dice repainted" "-" "99 % within $repaint_p99 ms" \
    "median $repaint_median ms" "8 ms or less" "$(at_most "$repaint_p99" 8)"
row "  (over $rolls presses in one run)" "" "" "" "" ""
row "close box -> fresh table mapped" "-" "$reopen ms [$(spread game_reopen_ms)]" \
    "slowest $slowest_reopen ms" "2015 ms or less" "$(at_most "$slowest_reopen" 2015)"

# The ratios again, each with its bootstrap interval over the rounds (bench/interval.py).
interval=$(dirname "${BASH_SOURCE[0]}")/interval.py
echo
echo "Ratios with their 95 % bootstrap intervals over the $repetitions rounds:"
printf '%-48s %s\n' figure "yardstick, zarvo, ratio [interval]"
printf '%-48s %s\n' "start -> first frame drawn, one label" \
    "$(paired label_first_drawn_ms game_first_drawn_ms | python3 "$interval")"
printf '%-48s %s\n' "peak memory, one label" \
    "$(paired label_peak_kb game_peak_kb | python3 "$interval")"
printf '%-48s %s\n' "peak memory, Qt's widgets in the table's places" \
    "$(paired widgets_peak_kb game_peak_kb | python3 "$interval")"
