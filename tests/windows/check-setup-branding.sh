#!/usr/bin/env bash
# The installer's pages are signed with the project's branding, not with NSIS's own.
#   check-setup-branding.sh SETUP.exe BRANDING
set -euo pipefail
texts=$(python3 "$(dirname "${BASH_SOURCE[0]}")/setup-strings.py" "$1")
grep -Fxq "$2" <<<"$texts" || { echo "FAIL: the installer has no branding text '$2'" >&2; exit 1; }
if grep -q "Nullsoft Install System" <<<"$texts"; then
    echo "FAIL: the installer still shows NSIS's own branding" >&2
    exit 1
fi
echo "the installer's branding: $2"
