# shellcheck shell=bash
# Sourced by the checks of the Windows build, which run on the X desktop (Xvfb with openbox) of
# tests/x-server/run-on-xvfb.sh and tests/desktop/with-window-manager.sh: Wine in a prefix of
# the build tree, and the looks at the program's windows from outside, through the project's X
# probe.
#   ZARVO_WINDOWS_BUILD and ZARVO_X_PROBE must be set by the caller (the Windows build's tests
#   name their build tree, whose desktop prefix the checks use, and the native probe).

source "$(dirname "${BASH_SOURCE[0]}")/wine-environment.sh" \
    "${ZARVO_WINDOWS_BUILD:?the Windows build tree}" desktop
source "$(dirname "${BASH_SOURCE[0]}")/../support/layout-table.sh"

stop_wine() {
    "$wineserver" -k 2>/dev/null || true
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits until a condition command succeeds, checking every tenth of a second.
wait_until() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# One question to the X probe or one piece of input through it, each answered within seconds.
x_probe() { timeout 10 "${ZARVO_X_PROBE:?the path of zarvo_xprobe}" "$@"; }

# A click in the middle of a button of the program's window with this X id and this name, its
# place in the layout table taken to a screen of DPI dots an inch (96 unless given).
#   click_button WINDOW_ID WINDOW CONTROL [DPI]
click_button() {
    local x y scale=${4:-96}
    read -r x y <<<"$(layout_centre "$2" "$3")"
    x_probe click-in "$1" $((x * scale / 96)) $((y * scale / 96))
}
# What the probe says when what it was asked for is not there.
probe_not_found=1

# The viewable X window with exactly this title; none fails, two are a fault.
window_named() {
    local found status=0
    found=$(x_probe find "$1" 2>&1) || status=$?
    case $status in
    0) echo "$found" ;;
    "$probe_not_found") return 1 ;;
    *) fail "$found" ;;
    esac
}

window_shown() { window_named "$1" >/dev/null; }

wait_for_window() {
    wait_until "$2" window_shown "$1" || fail "no window \"$1\" within $2 s"
    window_named "$1"
}

window_gone() { ! window_named "$1" >/dev/null; }

wait_for_window_gone() {
    wait_until "$2" window_gone "$1" || fail "window \"$1\" still shown after $2 s"
}

client_size() { x_probe geometry "$1" | awk '{ print $3 "x" $4 }'; }

# Wine turns an owned or tool window's missing taskbar button into this X state.
skips_taskbar() { x_probe states "$1" | grep -x _NET_WM_STATE_SKIP_TASKBAR >/dev/null; }

# Whether the first window is below the second in the window manager's stacking order.
is_stacked_below() {
    local lower=-1 upper=-1 position=0 id
    for id in $(x_probe stacking); do
        [ $((id)) -eq "$1" ] && lower=$position
        [ $((id)) -eq "$2" ] && upper=$position
        position=$((position + 1))
    done
    [ "$lower" -ge 0 ] && [ "$upper" -gt "$lower" ]
}

# The caption bar a window asks for through Wine. Wine hands the window's buttons on as Motif
# decorations (minimize 0x20, maximize 0x40) and a fixed border as equal minimum and maximum
# sizes; a window that sets no icon gets Wine's own, the same for every such window.
# Without Motif hints a window manager gives every button, which no check here expects.
motif_decorations() { x_probe motif-hints "$1" | awk '{ print $3 }'; }
has_decoration() {
    local decorations
    decorations=$(motif_decorations "$1")
    [ -n "$decorations" ] || fail "window $1 has no Motif hints"
    [ $((decorations & $2)) -ne 0 ]
}
has_minimize_button() { has_decoration "$1" 0x20; }
has_maximize_button() { has_decoration "$1" 0x40; }
has_fixed_size() {
    local limits minimum
    limits=$(x_probe size-hints "$1") || return 1
    minimum=$(sed -n 's/^minimum //p' <<<"$limits")
    [ -n "$minimum" ] && [ "$minimum" = "$(sed -n 's/^maximum //p' <<<"$limits")" ]
}
icon_of() { x_probe icon "$1" | md5sum; }

# The first image of a window's icon, flattened on black, as a picture file (PPM).
icon_picture() {
    x_probe icon "$1" | awk -v out="$2" '
        NR == 1 {
            w = $1; h = $2
            printf "P3\n%d %d\n255\n", w, h > out
            for (i = 3; i < 3 + w * h; i++) {
                a = int($i / 16777216) % 256
                r = int($i / 65536) % 256; g = int($i / 256) % 256; b = $i % 256
                printf "%d %d %d\n", r * a / 255, g * a / 255, b * a / 255 > out
            }
        }'
}
