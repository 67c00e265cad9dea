#!/usr/bin/env bash
# Runs a command on a headless mutter of its own, as a Wayland compositor with one 1024x768
# monitor and no X, in a runtime directory, home and D-Bus session bus of its own, with PipeWire
# for mutter's screen casts:
#   with-mutter-wayland.sh COMMAND [ARGUMENT]...
# The command runs on that bus, where mutter's remote-desktop and screen-cast services answer;
# WAYLAND_DISPLAY names the compositor's socket.
set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: with-mutter-wayland.sh COMMAND [ARGUMENT]..." >&2
    exit 2
fi

# Home and runtime directory in one temporary folder, so nothing of the machine's user changes
# what mutter does and nothing mutter writes (dconf) stays.
root=$(mktemp -d)
chmod 700 "$root"
mkdir -m 700 "$root/home" "$root/runtime"
pids=()
bus_pid=
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

export HOME=$root/home XDG_RUNTIME_DIR=$root/runtime
unset DISPLAY WAYLAND_DISPLAY
printed=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$printed")
bus_pid=$(sed -n 2p <<<"$printed")
export DBUS_SESSION_BUS_ADDRESS

# PipeWire, with WirePlumber to link a screen cast's stream to whoever reads it.
pipewire >"$root/pipewire.log" 2>&1 &
pids+=($!)
wireplumber >"$root/wireplumber.log" 2>&1 &
pids+=($!)
mutter --wayland --headless --no-x11 --virtual-monitor 1024x768 --wayland-display=zarvo-test \
    >"$root/mutter.log" 2>&1 &
mutter_pid=$!
pids+=("$mutter_pid")

# Ready once its socket listens and its screen-cast service has a name on the bus.
ready() {
    [ -S "$XDG_RUNTIME_DIR/zarvo-test" ] &&
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.gnome.Mutter.ScreenCast 2>/dev/null |
        grep -q 'boolean true'
}
for _ in $(seq 200); do
    ready && break
    kill -0 "$mutter_pid" 2>/dev/null || { cat "$root/mutter.log" >&2; exit 1; }
    sleep 0.05
done
if ! ready; then
    echo "with-mutter-wayland.sh: mutter did not start:" >&2
    cat "$root/mutter.log" >&2
    exit 1
fi
export WAYLAND_DISPLAY=zarvo-test

"$@"
