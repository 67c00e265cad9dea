# shellcheck shell=bash
# Sourced by the installer's checks under Wine (on the desktop of desktop.sh): running the
# installer and the uninstaller, and reading what they leave in the prefix.

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

drive=$WINEPREFIX/drive_c
# The name the installer's width installs under: its folders, its Start-menu folder, its entry.
product=${ZARVO_WINDOWS_PRODUCT:?the name the installer installs under}
# The uninstall entry, per machine (HKLM) or per user (HKCU).
uninstall_key() { echo "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"; }

# The Unix path of a Windows path on drive C.
unix_path() { echo "$drive/$(sed 's/^[Cc]:\\//; s/\\/\//g' <<<"$1")"; }

# The check's own temporary folder, gone with Wine's server when the check ends.
scratch=$(mktemp -d)
trap 'stop_wine; rm -rf "$scratch"' EXIT

# One Wine server, with Wine's services, for the whole check, or until stop_wine: each start of
# Wine without them waits seconds for them to start.
start_wine() {
    "$wineserver" -p30
    "$wine" wineboot 2>/dev/null
}
start_wine

# Runs the installer or an uninstaller with its arguments until it ends; its standard error
# goes to the file $setup_errors and its status to $setup_status. An uninstaller, as NSIS
# makes it, hands over to a copy of itself in Temp and ends at once with status 0, unless it
# runs in place (_?=FOLDER, which only a path without spaces can be passed as through Wine).
setup_errors=$scratch/setup-errors
run_setup() {
    setup_status=0
    "$wine" "$@" 2>"$setup_errors" || setup_status=$?
}

# Fails unless the run before ended with this status.
expect_status() {
    [ "$setup_status" -eq "$1" ] || {
        cat "$setup_errors" >&2
        fail "$2 ended with status $setup_status, not $1"
    }
}

# The values of a key, "NAME TYPE DATA" a line, read in one run of Wine's reg; none when there
# is no such key.
registry_values() {
    "$wine" reg query "$1" 2>/dev/null | tr -d '\r' |
        sed -n 's/^    \([^ ]*\)    \(REG_[A-Z_]*\)    \(.*\)$/\1 \2 \3/p'
}

has_registry_key() { "$wine" reg query "$1" >/dev/null 2>&1; }

# Whether the uninstaller's copy of itself has removed the install folder and then, last, the
# uninstall entry.
uninstall_done() { [ ! -e "$(unix_path "$1")" ] && ! has_registry_key "$2"; }

# Every file and folder of the prefix but Wine's own temporary files and the uninstaller's copy
# of itself in Temp.
files_of_prefix() { find "$drive" -path '*/Temp' -prune -o -print | sort; }

# Each file below a folder with its size and time, which a file written again changes.
fingerprint() { find "$1" -printf '%P %s %T@\n' | sort; }
