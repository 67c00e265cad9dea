#!/usr/bin/env bash
# The Wine prefixes of the Windows build's tests, made before any test that uses them runs (the
# fixtures of those tests), so that no test makes one while many others start Wine.
#   wine-prefix.sh BUILD_DIR desktop   a fresh prefix for the desktop checks, which change it
#   wine-prefix.sh BUILD_DIR core      the core suite's prefix, made if missing, and its server
#                                      kept running
#   wine-prefix.sh BUILD_DIR stop      the core suite's server ended
set -euo pipefail
build=$1
action=$2
case $action in
desktop) prefix=desktop ;;
core | stop) prefix=core ;;
*)
    echo "usage: wine-prefix.sh BUILD_DIR desktop|core|stop" >&2
    exit 2
    ;;
esac
source "$(dirname "${BASH_SOURCE[0]}")/wine-environment.sh" "$build" "$prefix"

make_prefix() {
    rm -rf "$WINEPREFIX"
    "$wine" wineboot -i
    # Debian's Wine makes a prefix a Windows 7, which the installer refuses as Qt 6 would.
    "$wine" winecfg /v win10
    "$wineserver" -w
}

case $action in
desktop) make_prefix ;;
core)
    # Listing the tests, which may have made the prefix, can leave a server about to exit.
    "$wineserver" -k 2>/dev/null || true
    [ -f "$WINEPREFIX/system.reg" ] || make_prefix
    # The core tests each start Wine in this prefix. Its server is kept running throughout:
    # otherwise it exits between tests, and a test that starts just then fails at once, unheard.
    # The server and Wine's own services start here away from the output ctest reads, which
    # they would hold open; wineboot also brings a prefix made by an older Wine up to date.
    "$wineserver" -p >"$build/wine-core.log" 2>&1
    "$wine" wineboot >>"$build/wine-core.log" 2>&1
    ;;
stop) "$wineserver" -k 2>/dev/null || true ;;
esac
