#!/usr/bin/env bash
# Runs a check of the Windows build written in Python with the Wine prefix of this name in the
# build tree that ZARVO_WINDOWS_BUILD names (wine-environment.sh), the loader in ZARVO_WINE and
# its server in ZARVO_WINESERVER, and stops that server when the check ends.
#   in-wine.sh desktop|old-windows COMMAND [ARGUMENT]...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-environment.sh" \
    "${ZARVO_WINDOWS_BUILD:?the Windows build tree}" "$1"
shift
trap '"$wineserver" -k 2>/dev/null || true' EXIT
ZARVO_WINE=$wine ZARVO_WINESERVER=$wineserver "$@"
