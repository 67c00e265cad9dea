#!/usr/bin/env bash
# Start to the first frame drawn, the game against the one-label window, on the X server that
# bench/run.sh starts and under the window manager it may run there, in interleaved rounds (the
# two take turns at going first). Prints one row: each one's median, the ratio and its bootstrap
# interval (bench/interval.py). The yardstick's arguments come from the layout table that
# ZARVO_LAYOUT_TABLE names:
#   start.sh BUILD_DIR ROUNDS SETTING [--no-session-bus]
# With --no-session-bus both start where none is set and none is found in the runtime folder, so
# each refuses to have one started, as the game does.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/layout-table.sh"
source "$(dirname "${BASH_SOURCE[0]}")/figures.sh"
build_dir=$1
rounds=$2
setting=$3

export QT_QPA_PLATFORM=xcb
pairs=$(mktemp)
runtime_dir=$(mktemp -d)
trap 'rm -rf "$pairs" "$runtime_dir"' EXIT
if [ "${4:-}" = --no-session-bus ]; then
    unset DBUS_SESSION_BUS_ADDRESS
    export XDG_RUNTIME_DIR=$runtime_dir
fi
mapfile -t label_arguments <<<"$(yardstick_arguments)"
first_drawn() { "$build_dir/window_probe" -- "$@" 2>/dev/null | sed -n 's/^first_drawn_ms=//p'; }
label() { first_drawn "$build_dir/label_window" "${label_arguments[@]}"; }
game() { first_drawn "$build_dir/zarvo/ui/zarvo"; }

for round in $(seq "$rounds"); do
    if ((round % 2)); then
        yardstick=$(label) program=$(game)
    else
        program=$(game) yardstick=$(label)
    fi
    echo "$yardstick $program" >>"$pairs"
done
read -r yardstick program ratio interval < <(python3 "$(dirname "${BASH_SOURCE[0]}")/interval.py" <"$pairs")
printf '%-26s %-12s %-12s %s %s\n' "$setting" "$yardstick ms" "$program ms" "$ratio" "$interval"
