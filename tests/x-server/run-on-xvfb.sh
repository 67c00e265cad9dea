#!/usr/bin/env bash
# Runs a command on an X server of its own and exits with the command's status:
#   run-on-xvfb.sh COMMAND [ARGUMENT]...
# Xvfb picks a free display itself and writes its number to a pipe (-displayfd), so servers that
# start at the same moment never race for a display number; a cookie of its own keeps out any
# client that reaches this display by mistake. No reset when the last client leaves: the next
# test would find the server mid-way. Server and command run in a test session
# (tests/support/test-session.sh): a home, runtime folder and session bus of their own.
set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: run-on-xvfb.sh COMMAND [ARGUMENT]..." >&2
    exit 2
fi
if [ -z "${ZARVO_TEST_SESSION:-}" ]; then
    exec bash "$(dirname "${BASH_SOURCE[0]}")/../support/test-session.sh" bash "${BASH_SOURCE[0]}" "$@"
fi

scratch=$(mktemp -d)
xvfb=
command=
finish() {
    [ -z "$command" ] || kill "$command" 2>/dev/null || true
    [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; } || true
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# A wildcard entry (family ffff, no address, no display number) fits whichever display the
# server picks.
export XAUTHORITY=$scratch/xauthority
hex() { od -An -tx1 -v | tr -d ' \n'; }
touch "$XAUTHORITY"
echo "ffff 0000  0000  0012 $(printf MIT-MAGIC-COOKIE-1 | hex)  0010 $(head -c 16 /dev/urandom | hex)" |
    xauth -q -f "$XAUTHORITY" nmerge -

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -auth "$XAUTHORITY" \
    3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
# The server writes the number once it takes connections; it closes the pipe unwritten if it fails.
display=
read -r -t 30 display <"$scratch/display" || true
if [ -z "$display" ]; then
    echo "run-on-xvfb.sh: Xvfb did not start:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$display

# In the background, so a TERM from the test driver is handled at once and ends the server too.
"$@" &
command=$!
status=0
wait "$command" || status=$?
command=
exit "$status"
