#!/usr/bin/env bash
# Runs a command on a Weston compositor of its own, in a runtime directory of its own;
# WAYLAND_DISPLAY names the compositor's socket.
#   with-weston.sh COMMAND [ARGUMENT]...
#       headless, with no X display
#   run-on-xvfb.sh with-weston.sh --nested COMMAND [ARGUMENT]...
#       nested in the X server named by DISPLAY, which gives it a seat: keys and clicks sent
#       to that X server reach the compositor's own clients. DISPLAY keeps naming that server.
#       Both nested modes need ZARVO_X_PROBE, the project's X probe, and name that X server in
#       ZARVO_SEAT_DISPLAY.
#   run-on-xvfb.sh with-weston.sh --xwayland COMMAND [ARGUMENT]...
#       nested in the X server named by DISPLAY, which gives it a seat to take input on, with
#       XWayland: DISPLAY then names XWayland's display. Headless, XWayland dies at the first
#       synthetic (XTest) event, having no seat to send it through.
# Compositor and command run in a test session (tests/support/test-session.sh) unless already in one.
set -euo pipefail
if [ -z "${ZARVO_TEST_SESSION:-}" ]; then
    exec bash "$(dirname "${BASH_SOURCE[0]}")/../support/test-session.sh" bash "${BASH_SOURCE[0]}" "$@"
fi

mode=headless
case "${1:-}" in
--nested | --xwayland) mode=${1#--} && shift ;;
esac
if [ $# -eq 0 ] || { [ "$mode" != headless ] && [ -z "${DISPLAY:-}" ]; }; then
    echo "usage: with-weston.sh [--nested|--xwayland] COMMAND [ARGUMENT]..." \
        "(--nested and --xwayland need DISPLAY)" >&2
    exit 2
fi
source "$(dirname "${BASH_SOURCE[0]}")/../support/wait-until-ready.sh"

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
options=(--socket=zarvo-test --width=1024 --height=768 --idle-time=0)
if [ "$mode" = headless ]; then
    unset DISPLAY
    options+=(--backend=headless-backend.so)
else
    # No panel: the whole output is the desktop, as on the headless compositor. Pixman draws
    # the output: GL there would be software GL, slow on a machine busy with other tests.
    printf '[shell]\npanel-position=none\n' >"$runtime/weston.ini"
    options+=(--backend=x11-backend.so --use-pixman --config="$runtime/weston.ini")
    [ "$mode" = nested ] || options+=(--xwayland)
fi
weston "${options[@]}" >"$runtime/weston.log" 2>&1 &
weston_pid=$!

# Weston picks XWayland's display number itself and logs it once it listens there; XWayland
# starts when the first X client connects.
xwayland_display() {
    sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log"
}
ready() {
    [ -S "$runtime/zarvo-test" ] || return 1
    [ "$mode" != xwayland ] || [ -n "$(xwayland_display)" ]
}
wait_until_ready "with-weston.sh: Weston" "$weston_pid" "$runtime/weston.log" ready
export WAYLAND_DISPLAY=zarvo-test
# Nested, Weston maps its window under the X pointer before it listens to the pointer, and so
# takes no pointer input until the X server tells it the pointer has entered the window.
if [ "$mode" != headless ]; then
    weston_window() { window=$("$ZARVO_X_PROBE" find "Weston Compositor - screen0" 2>/dev/null); }
    wait_until_ready "with-weston.sh: Weston's window" "$weston_pid" "$runtime/weston.log" \
        weston_window
    "$ZARVO_X_PROBE" remap "$window"
fi
# The X server whose input is the compositor's seat: keys sent there reach the compositor's own
# bindings, which keys sent to XWayland never do.
[ "$mode" = headless ] || export ZARVO_SEAT_DISPLAY=$DISPLAY
[ "$mode" != xwayland ] || DISPLAY=$(xwayland_display)

"$@"
