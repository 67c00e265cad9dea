#!/usr/bin/env bash
# The splash handing over to the table, on the X server that bench/run.sh starts and under the
# window manager it may run there: the splash unmapped to the table mapped, and to the table's
# place on the screen showing it drawn, and the time the screen's centre showed the bare desktop
# in between (and in how many starts it did at all). Prints one row of medians; the title of each
# window comes from the layout table that ZARVO_LAYOUT_TABLE names:
#   handover.sh BUILD_DIR REPETITIONS MANAGER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/layout-table.sh"
source "$(dirname "${BASH_SOURCE[0]}")/figures.sh"
build_dir=$1
repetitions=$2
manager=$3

figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
export QT_QPA_PLATFORM=xcb
for _ in $(seq "$repetitions"); do
    "$build_dir/window_probe" --from "$(layout_title Title)" --name "$(layout_title zarvo1)" \
        -- "$build_dir/zarvo/ui/zarvo" 2>/dev/null >>"$figures"
done

mapped=$(median handover_ms)
verdict=$(awk -v m="$mapped" 'BEGIN { print (m <= 16.7) ? "meets" : "miss" }')
bare=$(median handover_bare_ms)
bare_starts=$(values handover_bare_ms | awk '$1 > 0 { n++ } END { print n + 0 }')
printf '%-10s %-28s %-28s %-34s %s\n' "$manager" "$mapped ms [$(spread handover_ms)]" \
    "$(median handover_drawn_ms) ms [$(spread handover_drawn_ms)]" \
    "$bare ms [$(spread handover_bare_ms)], $bare_starts of $repetitions" "$verdict"
