# shellcheck shell=bash
# Sourced: starts a D-Bus session bus that stays the caller's child, so it ends with the test
# however the test ends (a daemon that forks itself away outlives a test that is killed).
#   start_session_bus FOLDER   listens in FOLDER, logs there; sets bus_address and bus_pid
# shellcheck disable=SC2034 # bus_pid and bus_address are the caller's
start_session_bus() {
    local folder=$1
    mkfifo "$folder/bus-address"
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$folder/bus" \
        --print-address=3 3>"$folder/bus-address" 2>"$folder/bus.log" &
    bus_pid=$!
    # The daemon writes its address once it listens, and closes the pipe unwritten if it fails.
    bus_address=
    read -r -t 30 bus_address <"$folder/bus-address" || true
    rm -f "$folder/bus-address"
    if [ -z "$bus_address" ]; then
        echo "the session bus did not start:" >&2
        cat "$folder/bus.log" >&2
        return 1
    fi
}
