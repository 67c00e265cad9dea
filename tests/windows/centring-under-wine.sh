#!/usr/bin/env bash
# Shows the real zarvo.exe under Wine at 96, 120 and 144 DPI and checks, by Windows' own
# rectangles, that each of its windows shows centred on the screen by its outer frame to the
# pixel, a half pixel rounding right and down. The outer frame is the window rectangle, which
# Windows places and sizes a window by; the probe prints the compositor's frame bounds too
# where Windows has them (Wine has none). Titles come from the layout table that
# ZARVO_LAYOUT_TABLE names.
#   centring-under-wine.sh ZARVO_EXE WINDOW_RECTS_EXE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

exe=$1
rects=$2
# The DPI Wine draws at; the prefix is shared with the other checks, so it goes back to its
# own when done.
dpi_key='HKCU\Control Panel\Desktop'
dpi_before=$("$wine" reg query "$dpi_key" /v LogPixels 2>/dev/null | awk '$1 == "LogPixels" { print $3 }' || true)
restore_dpi() {
    if [ -n "$dpi_before" ]; then
        "$wine" reg add "$dpi_key" /v LogPixels /t REG_DWORD /d "$((dpi_before))" /f >/dev/null
    else
        "$wine" reg delete "$dpi_key" /v LogPixels /f >/dev/null 2>&1 || true
    fi
    stop_wine
}
trap restore_dpi EXIT

# Windows' rectangles of the shown window of this title, as "NAME LEFT TOP RIGHT BOTTOM" lines,
# and its DPI; it may show only after the probe has started.
window_rects() { timeout 90 "$wine" "$rects" 60 "$1" | tr -d '\r'; }

# Where an edge of a window of this extent stands, centred from the screen's edge: the half
# pixel left over rounds away from that edge, and a window larger than the screen keeps to it.
centred_edge() {
    local spare=$(($1 - $2))
    [ "$spare" -gt 0 ] || spare=0
    echo $(((spare + 1) / 2))
}

failures=0
# Checks that the window's outer rectangle is centred on its monitor at the DPI set, and says
# where it stands and how far its centre is from the monitor's, in pixels.
check_centred() {
    local name=$1 found left top right bottom screen_left screen_top screen_right screen_bottom
    found=$(window_rects "$(layout_title "$name")") || fail "no window $name at $dpi DPI"
    [ "$(sed -n 's/^dpi //p' <<<"$found")" = "$dpi" ] ||
        fail "$name shows at $(sed -n 's/^dpi //p' <<<"$found") DPI, not $dpi"
    read -r left top right bottom <<<"$(sed -n 's/^window //p' <<<"$found")"
    read -r screen_left screen_top screen_right screen_bottom <<<"$(sed -n 's/^monitor //p' <<<"$found")"
    local width=$((right - left)) height=$((bottom - top))
    local screen_width=$((screen_right - screen_left)) screen_height=$((screen_bottom - screen_top))
    local want_left=$((screen_left + $(centred_edge "$screen_width" "$width")))
    local want_top=$((screen_top + $(centred_edge "$screen_height" "$height")))
    awk -v dpi="$dpi" -v name="$name" -v size="${width}x$height" -v at="$left,$top" \
        -v x=$(((2 * left + width) - (2 * screen_left + screen_width))) \
        -v y=$(((2 * top + height) - (2 * screen_top + screen_height))) \
        -v work="$(sed -n 's/^work //p' <<<"$found")" \
        -v frame="$(sed -n 's/^frame //p' <<<"$found")" 'BEGIN {
            printf "%d DPI %s: outer %s at %s, its centre %+.1f,%+.1f from the screen'"'"'s", \
                dpi, name, size, at, x / 2, y / 2
            printf " (work area %s%s)\n", work, frame == "" ? "" : "; frame bounds " frame }'
    if [ "$left" -ne "$want_left" ] || [ "$top" -ne "$want_top" ]; then
        echo "FAIL: $name at $dpi DPI stands at $left,$top, centred it would at $want_left,$want_top" >&2
        failures=$((failures + 1))
    fi
}

# Each window is read once the window manager has had time to move it, should it; the splash,
# which shows for two seconds only, as soon as it shows.
for dpi in 96 120 144; do
    "$wine" reg add "$dpi_key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    stop_wine
    "$wine" "$exe" &
    game=$!
    check_centred Title
    table=$(wait_for_window "$(layout_title zarvo1)" 120)
    sleep 0.5
    check_centred zarvo1
    click_button "$table" zarvo1 aboutcom "$dpi"
    wait_for_window "$(layout_title about)" 60 >/dev/null
    sleep 0.5
    check_centred about
    x_probe keys space
    wait_for_window_gone "$(layout_title about)" 60
    click_button "$table" zarvo1 closecom "$dpi"
    wait_for_window "$(layout_title quit)" 60 >/dev/null
    sleep 0.5
    check_centred quit
    x_probe keys space
    wait "$game" || fail "the program ended with status $? at $dpi DPI"
done
[ "$failures" -eq 0 ] || fail "$failures windows stand off centre"
echo "every window centred by its outer frame at 96, 120 and 144 DPI"
