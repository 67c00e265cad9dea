#!/usr/bin/env bash
# Runs a Windows program of the build under Wine in the prefix of the cross-built core suite:
# the emulator of that suite, both for listing its tests when ctest starts and for each test.
#   wine.sh BUILD_DIR PROGRAM [ARGUMENT]...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-environment.sh" "$1" core
shift
exec "$wine" "$@"
