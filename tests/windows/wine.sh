#!/usr/bin/env bash
# Runs a Windows program of the build under Wine in the prefix of the cross-built core suite:
# the emulator of that suite, both for listing its tests when ctest starts and for each test.
# Wine's own errors go to the test's output, and a failing run names its status, so a test
# that Wine fails before the program starts says so.
#   wine.sh BUILD_DIR PROGRAM [ARGUMENT]...
set -uo pipefail
export WINEDEBUG=${WINEDEBUG:-fixme-all}
source "$(dirname "${BASH_SOURCE[0]}")/wine-environment.sh" "$1" core
shift
"$wine" "$@"
status=$?
[ "$status" -eq 0 ] || echo "wine.sh: $* ended with status $status" >&2
exit "$status"
