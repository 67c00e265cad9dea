# shellcheck shell=bash
# Sourced by the wrappers that start a server for a check: waits for the server to be ready.
#   wait_until_ready NAME PID LOG PROBE [ARGUMENT]...
# Runs PROBE until it succeeds, for a bound far above what a busy machine takes; fails, saying
# NAME and showing LOG (the server's log, or empty for none), if the server (PID) ends first or
# is not ready by then.
wait_until_ready() {
    local name=$1 pid=$2 log=$3 tries
    shift 3
    for tries in $(seq 200 -1 1); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || break
        [ "$tries" -eq 1 ] || sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$name did not start:" >&2
    else
        echo "$name ended as it started:" >&2
    fi
    [ -z "$log" ] || cat "$log" >&2
    return 1
}
