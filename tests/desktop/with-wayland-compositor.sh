#!/usr/bin/env bash
# Runs a command on a headless Wayland compositor of its own, GNOME's mutter or KDE's KWin, with
# one 1024x768 monitor and no X, in a runtime directory, home and D-Bus session bus of its own:
#   with-wayland-compositor.sh mutter|kwin COMMAND [ARGUMENT]...
# The command runs on that bus, where the compositor's own services answer (mutter's remote
# desktop and screen casts, with PipeWire for the casts); WAYLAND_DISPLAY names its socket.
# Home, runtime folder and bus are a test session's (tests/support/test-session.sh).
set -euo pipefail
if [ -z "${ZARVO_TEST_SESSION:-}" ]; then
    exec bash "$(dirname "${BASH_SOURCE[0]}")/../support/test-session.sh" bash "${BASH_SOURCE[0]}" "$@"
fi
compositor=${1:-}
case "$compositor" in
mutter | kwin) ;;
*)
    echo "usage: with-wayland-compositor.sh mutter|kwin COMMAND [ARGUMENT]..." >&2
    exit 2
    ;;
esac
shift
if [ $# -eq 0 ]; then
    echo "usage: with-wayland-compositor.sh mutter|kwin COMMAND [ARGUMENT]..." >&2
    exit 2
fi
source "$(dirname "${BASH_SOURCE[0]}")/../support/wait-until-ready.sh"

# The compositor and the command share the test session's home, runtime folder and bus, where
# the compositor's own services answer; nothing it writes (dconf, KDE's settings) stays.
root=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$root"
}
trap cleanup EXIT
unset DISPLAY WAYLAND_DISPLAY

log=$root/$compositor.log
if [ "$compositor" = mutter ]; then
    # PipeWire for the screen casts, answering before mutter asks it for one. No session
    # manager: whoever reads a cast links it (tests/desktop/mutter_remote.py).
    pipewire >"$root/pipewire.log" 2>&1 &
    pids+=($!)
    pipewire_answers() { pw-cli info 0 >/dev/null 2>&1; }
    wait_until_ready "with-wayland-compositor.sh: pipewire" "$!" "$root/pipewire.log" \
        pipewire_answers
    mutter --wayland --headless --no-x11 --virtual-monitor 1024x768 --wayland-display=zarvo-test \
        >"$log" 2>&1 &
    service=org.gnome.Mutter.ScreenCast
else
    # The package gives kwin_wayland a file capability, which a container may refuse to run; a
    # copy runs without it, as KWin only uses it to raise its own limits.
    cp "$(command -v kwin_wayland)" "$root/kwin_wayland"
    "$root/kwin_wayland" --virtual --width 1024 --height 768 --socket zarvo-test \
        --no-lockscreen --no-global-shortcuts >"$log" 2>&1 &
    service=org.kde.KWin
fi
compositor_pid=$!
pids+=("$compositor_pid")

# Ready once its socket listens and its own service has a name on the bus.
ready() {
    [ -S "$XDG_RUNTIME_DIR/zarvo-test" ] &&
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner "string:$service" 2>/dev/null |
        grep -q 'boolean true'
}
wait_until_ready "with-wayland-compositor.sh: $compositor" "$compositor_pid" "$log" ready
export WAYLAND_DISPLAY=zarvo-test

"$@"
