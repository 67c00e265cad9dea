#!/usr/bin/env bash
# Runs a command on an X server of its own and exits with the command's status:
#   run-on-xvfb.sh COMMAND [ARGUMENT]...
# Xvfb picks a free display itself and writes its number to a pipe (-displayfd), so servers that
# start at the same moment never race for a display number; a cookie of its own keeps out any
# client that reaches this display by mistake. No reset when the last client leaves: the next
# test would find the server mid-way. The command gets a runtime folder of its own as well.
set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: run-on-xvfb.sh COMMAND [ARGUMENT]..." >&2
    exit 2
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
# A runtime folder of its own: the desktop services the command starts (the accessibility bus,
# dconf) keep their sockets and caches there, not in the user's home folder.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Mesa, which a client drawing with OpenGL on this server loads, keeps its shader cache in the
# home folder from the password database, not in HOME, unless XDG_CACHE_HOME names another.
export XDG_CACHE_HOME=$scratch/cache

# In the background, so a TERM from the test driver is handled at once and ends the server too.
"$@" &
command=$!
status=0
wait "$command" || status=$?
command=
exit "$status"
