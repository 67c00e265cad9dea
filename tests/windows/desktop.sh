# shellcheck shell=bash
# Sourced by the checks of the Windows build, which run on the X desktop (Xvfb with openbox) of
# tests/x-server/run-on-xvfb.sh and tests/desktop/with-window-manager.sh: Wine in a prefix of
# the build tree, and the looks at the program's windows from outside.
#   WINEPREFIX must be set by the caller (the Windows build's tests put it in the build tree).

export WINEDEBUG=-all
# No Mono or Gecko: the prefix is made offline and the game needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# shellcheck disable=SC2034 # used by the scripts that source this one
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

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

# The visible X window with exactly this title, if there is one.
window_named() {
    local pattern
    pattern=$(sed 's/[][\.*^$?+(){}|]/\\&/g' <<<"$1")
    xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n 1
}

window_shown() { [ -n "$(window_named "$1")" ]; }

wait_for_window() {
    wait_until "$2" window_shown "$1" || fail "no window \"$1\" within $2 s"
    window_named "$1"
}

window_gone() { [ -z "$(window_named "$1")" ]; }

wait_for_window_gone() {
    wait_until "$2" window_gone "$1" || fail "window \"$1\" still shown after $2 s"
}

client_size() {
    xwininfo -id "$1" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }'
}

# Wine turns an owned or tool window's missing taskbar button into this X state.
skips_taskbar() {
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR
}

# Whether the first window is below the second in the window manager's stacking order.
is_stacked_below() {
    local lower=-1 upper=-1 position=0 id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
        [ $((id)) -eq "$1" ] && lower=$position
        [ $((id)) -eq "$2" ] && upper=$position
        position=$((position + 1))
    done
    [ "$lower" -ge 0 ] && [ "$upper" -gt "$lower" ]
}

# The caption bar a window asks for through Wine. Wine hands the window's buttons on as Motif
# decorations (minimize 0x20, maximize 0x40) and a fixed border as equal minimum and maximum
# sizes; a window that sets no icon gets Wine's own, the same for every such window.
motif_decorations() { xprop -id "$1" _MOTIF_WM_HINTS | awk -F', *' '{ print $3 }'; }
has_minimize_button() { [ $(($(motif_decorations "$1") & 0x20)) -ne 0 ]; }
has_maximize_button() { [ $(($(motif_decorations "$1") & 0x40)) -ne 0 ]; }
has_fixed_size() {
    local hints
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    [ "$(sed -n 's/.*minimum size: //p' <<<"$hints")" = "$(sed -n 's/.*maximum size: //p' <<<"$hints")" ] &&
        grep -q 'minimum size' <<<"$hints"
}
icon_of() { xprop -id "$1" -notype 32c _NET_WM_ICON | md5sum; }

# The first image of a window's icon, flattened on black, as a picture file (PPM).
icon_picture() {
    xprop -id "$1" -notype 32c _NET_WM_ICON | tr -d ',' | awk -v out="$2" '
        { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+$/) v[n++] = $i }
        END {
            w = v[0]; h = v[1]
            printf "P3\n%d %d\n255\n", w, h > out
            for (i = 2; i < 2 + w * h; i++) {
                a = int(v[i] / 16777216) % 256
                r = int(v[i] / 65536) % 256; g = int(v[i] / 256) % 256; b = v[i] % 256
                printf "%d %d %d\n", r * a / 255, g * a / 255, b * a / 255 > out
            }
        }'
}
