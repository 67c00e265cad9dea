#!/usr/bin/env bash
# Runs a command on an X server of its own under a window manager:
#   with-window-manager.sh openbox|icewm|none COMMAND [ARGUMENT]...
# Xvfb picks a free display itself (-displayfd), so runs on one machine never race for a
# number. The window manager counts as ready once it has named itself on the root window.
set -euo pipefail

manager=$1
shift

work=$(mktemp -d)
cleanup() {
    for pid in ${manager_pid:-} ${server_pid:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server_pid=$!
exec 3>&-
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$server_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
export DISPLAY=:$(head -n 1 "$work/display")

case "$manager" in
openbox) HOME=$work openbox --sm-disable >"$work/manager.log" 2>&1 & manager_pid=$! ;;
icewm) HOME=$work icewm >"$work/manager.log" 2>&1 & manager_pid=$! ;;
none) ;;
*) echo "unknown window manager $manager" >&2; exit 2 ;;
esac

if [ "$manager" != none ]; then
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$manager_pid" 2>/dev/null || { cat "$work/manager.log" >&2; exit 1; }
        sleep 0.05
    done
fi

"$@"
