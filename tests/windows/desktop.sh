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

client_size() { x_probe geometry "$1" | awk '{ print $3 "x" $4 }'; }
