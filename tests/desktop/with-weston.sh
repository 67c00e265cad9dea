#!/usr/bin/env bash
# Runs a command on a headless Weston compositor of its own, in a runtime directory of its own,
# with no X display: WAYLAND_DISPLAY names the compositor's socket.
#   with-weston.sh COMMAND [ARGUMENT]...
set -euo pipefail

runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    if [ -n "${weston_pid:-}" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
unset DISPLAY
weston --backend=headless-backend.so --socket=zarvo-test --width=1024 --height=768 \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
    [ -S "$runtime/zarvo-test" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; exit 1; }
    sleep 0.05
done
export WAYLAND_DISPLAY=zarvo-test

"$@"
