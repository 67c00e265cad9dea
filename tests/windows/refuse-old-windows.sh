#!/usr/bin/env bash
# The installer run silently on a Windows older than 10 (Wine told to be 8.1) ends with status 2
# and leaves no folder and no uninstall entry behind. The Wine prefix is the test's own, in the
# build tree.
#   refuse-old-windows.sh INSTALLER BUILD_DIR PROGRAM_FILES PRODUCT
# (the Program Files of its width, and the name it installs under)
set -euo pipefail
installer=$1
source "$(dirname "${BASH_SOURCE[0]}")/wine-environment.sh" "$2" old-windows
trap '"$wineserver" -k 2>/dev/null || true' EXIT

rm -rf "$WINEPREFIX"
"$wine" wineboot -i >/dev/null 2>&1
"$wine" winecfg /v win81 >/dev/null 2>&1
status=0
"$wine" "$installer" /S || status=$?
failed=0
if [ "$status" -ne 2 ]; then
    echo "FAIL: the silent install on Windows 8.1 ended with status $status, not 2" >&2
    failed=1
fi
program_files=$3
product=$4
if [ -e "$WINEPREFIX/drive_c/$program_files/$product" ]; then
    echo "FAIL: the refused install left the folder $program_files\\$product" >&2
    failed=1
fi
if "$wine" reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product" >/dev/null 2>&1; then
    echo "FAIL: the refused install left an uninstall entry" >&2
    failed=1
fi
[ "$failed" -eq 0 ] && echo "the installer refused Windows 8.1 with status 2 and wrote nothing"
exit "$failed"
