#!/usr/bin/env bash
# Runs a command under a window manager on the X server named by DISPLAY, and exits with the
# command's status:
#   run-on-xvfb.sh with-window-manager.sh openbox|icewm|xfwm4|mutter COMMAND [ARGUMENT]...
# The window manager counts as ready once it has named itself on the root window, which the
# project's X probe (ZARVO_X_PROBE) reads.
set -euo pipefail
if [ $# -lt 2 ] || [ -z "${DISPLAY:-}" ] || [ -z "${ZARVO_X_PROBE:-}" ]; then
    echo "usage: DISPLAY=... ZARVO_X_PROBE=... with-window-manager.sh" \
        "openbox|icewm|xfwm4|mutter COMMAND [ARGUMENT]..." >&2
    exit 2
fi
manager=$1
shift
source "$(dirname "${BASH_SOURCE[0]}")/../support/session-bus.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/wait-until-ready.sh"

# A home of its own, so no configuration of the machine's user changes what the tests see.
home=$(mktemp -d)
manager_pid=
bus_pid=
finish() {
    [ -z "$manager_pid" ] || { kill "$manager_pid" 2>/dev/null && wait "$manager_pid" 2>/dev/null; } || true
    [ -z "$bus_pid" ] || { kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null; } || true
    rm -rf "$home"
}
trap finish EXIT

# Xfwm4 reads its settings through D-Bus and does not start without a session bus, and Mutter
# offers its services on one. Each gets a bus of its own, which the command stays off, so the
# command runs on the same terms under every manager. The services the bus starts for them
# (xfwm4's settings store) share their home.
manager_bus() { HOME=$home start_session_bus "$home"; }

case "$manager" in
openbox) HOME=$home openbox --sm-disable >"$home/manager.log" 2>&1 & manager_pid=$! ;;
icewm) HOME=$home icewm >"$home/manager.log" 2>&1 & manager_pid=$! ;;
xfwm4)
    manager_bus
    DBUS_SESSION_BUS_ADDRESS=$bus_address HOME=$home \
        xfwm4 --compositor=off --sm-client-disable >"$home/manager.log" 2>&1 &
    manager_pid=$!
    ;;
mutter)
    manager_bus
    # Mesa, which draws Mutter's compositing, keeps its shader cache in the account's home folder
    # from the password database, not in HOME, unless XDG_CACHE_HOME names another.
    DBUS_SESSION_BUS_ADDRESS=$bus_address HOME=$home XDG_CACHE_HOME=$home/.cache \
        mutter --x11 --sm-disable >"$home/manager.log" 2>&1 &
    manager_pid=$!
    ;;
*) echo "with-window-manager.sh: unknown window manager $manager" >&2; exit 2 ;;
esac

ready() { "$ZARVO_X_PROBE" window-manager >/dev/null 2>&1; }
wait_until_ready "with-window-manager.sh: $manager" "$manager_pid" "$home/manager.log" ready

# A check may end the window manager to see what the program does without it.
ZARVO_WINDOW_MANAGER_PID=$manager_pid "$@"
