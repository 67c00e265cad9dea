#!/usr/bin/env bash
# Runs a test's command in a session of its own and exits with the command's status:
#   test-session.sh COMMAND [ARGUMENT]...
# The session is a scratch folder holding HOME, the XDG folders, the runtime folder and TMPDIR,
# and a D-Bus session bus, so nothing the test starts reads or writes the caller's: no
# configuration of theirs changes what the test sees, and no bus is ever autolaunched into their
# home. The command runs in a process group of its own, ended with everything still in it when
# the command ends, fails or is stopped. A wrapper that finds itself already in a session runs
# its command there.
set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: test-session.sh COMMAND [ARGUMENT]..." >&2
    exit 2
fi
source "$(dirname "${BASH_SOURCE[0]}")/session-bus.sh"

scratch=$(mktemp -d)
command_pid=
bus_pid=
# Ends a process group, politely first.
end_group() {
    kill -TERM -- "-$1" 2>/dev/null || return 0
    for _ in $(seq 40); do
        kill -0 -- "-$1" 2>/dev/null || return 0
        sleep 0.05
    done
    kill -KILL -- "-$1" 2>/dev/null || true
}
finish() {
    [ -z "$command_pid" ] || end_group "$command_pid"
    [ -z "$bus_pid" ] || end_group "$bus_pid"
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

export ZARVO_TEST_SESSION=$scratch
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
# Mesa keeps its shader cache in the home folder of the password database, not HOME, unless
# XDG_CACHE_HOME names another.
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_STATE_HOME=$HOME/.local/state XDG_CACHE_HOME=$HOME/.cache
unset XDG_CONFIG_DIRS XDG_DATA_DIRS XDG_SESSION_TYPE XDG_CURRENT_DESKTOP DESKTOP_SESSION
# Temporary folders too, so that a test stopped before it could remove its own leaves nothing.
export TMPDIR=$scratch/tmp
mkdir -p "$HOME" "$TMPDIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The displays are the test's to start.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY

# Each job a process group of its own, which the end above kills whole.
set -m
start_session_bus "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS=$bus_address

touch "$scratch/started"
"$@" &
command_pid=$!
status=0
wait "$command_pid" || status=$?

# Mesa's shader cache is the one writer known to take the home folder from the password
# database whatever HOME says; it must have been sent to the session's cache.
account_home=$(getent passwd "$(id -u)" | cut -d: -f6)
written=$(find "$account_home/.cache/mesa_shader_cache" "$account_home/.cache/mesa_shader_cache_db" \
    -newer "$scratch/started" -type f 2>/dev/null || true)
if [ -n "$written" ]; then
    echo "test-session.sh: $* wrote into the account's home folder:" >&2
    echo "$written" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
