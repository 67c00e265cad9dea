#!/usr/bin/env bash
# Reads the PE header of NSIS's programs, the setup or the uninstaller it writes: Windows cannot
# move a program whose relocations are stripped, so it claims no ASLR (dynamic base or
# high-entropy addresses) then, and keeps DEP.
#   check-stub-header.sh OBJDUMP PROGRAM.exe
set -euo pipefail
header=$("$1" -p "$2")
name=$(basename "$2")
has() { grep -qE "^[[:space:]]+$1\$" <<<"$header"; }
has NX_COMPAT || { echo "FAIL: $name lacks DEP (NX_COMPAT)" >&2; exit 1; }
if has 'relocations stripped'; then
    for flag in DYNAMIC_BASE HIGH_ENTROPY_VA; do
        ! has "$flag" || { echo "FAIL: $name claims $flag with its relocations stripped" >&2; exit 1; }
    done
    echo "$name: relocations stripped, no ASLR claimed, DEP kept"
else
    has DYNAMIC_BASE || { echo "FAIL: $name has relocations but no DYNAMIC_BASE" >&2; exit 1; }
    echo "$name: relocations and ASLR, DEP kept"
fi
