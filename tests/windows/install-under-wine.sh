#!/usr/bin/env bash
# Installs the Windows installer silently under Wine, starts the installed game, uninstalls it
# silently and checks that neither files nor registry keys are left behind. The windows' titles
# come from the layout table that ZARVO_LAYOUT_TABLE names.
#   install-under-wine.sh INSTALLER VENDOR PROGRAM_FILES   (the Program Files of its width)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/layout-table.sh"

installer=$1
vendor=$2
program_files=$3
scratch=$(mktemp -d)
trap 'stop_wine; rm -rf "$scratch"' EXIT

drive=$WINEPREFIX/drive_c
program_dir=$drive/$program_files/Zarvo
start_menu=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Zarvo
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarvo'
splash_title=$(layout_title Title)
table_title=$(layout_title zarvo1)

# Wine's own temporary files and the uninstaller's copy of itself in Temp are not ours.
files_of_prefix() { find "$drive" -path '*/Temp' -prune -o -print | sort; }

# The data of one value of the game's uninstall key, empty when there is none.
registry_value() {
    "$wine" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^  */, ""); print }'
}

files_of_prefix >"$scratch/before"

"$wine" "$installer" /S
"$wineserver" -w
[ -f "$program_dir/zarvo.exe" ] || fail "no zarvo.exe in $program_files after the silent install"
[ -f "$program_dir/Uninstall.exe" ] || fail "no uninstaller after the silent install"
[ -f "$start_menu/Zarvo.lnk" ] || fail "no Start-menu entry Zarvo"
version=$(registry_value DisplayVersion)
[ "$version" = 1.0.0 ] || fail "Apps & features shows version '$version', not 1.0.0"
[ "$(registry_value DisplayIcon)" = "C:\\$program_files\\Zarvo\\zarvo.exe" ] ||
    fail "Apps & features shows no icon from zarvo.exe"
echo "installed: $(du -sh "$program_dir" | cut -f1) in $program_files, version $version"

"$wine" "$program_dir/zarvo.exe" &
game=$!
wait_for_window "$splash_title" 60 >/dev/null
wait_for_window "$table_title" 60 >/dev/null
echo "the installed game shows its splash and then its table"
"$wineserver" -k
wait "$game" || true

"$wine" "$program_dir/Uninstall.exe" /S
"$wineserver" -w
[ -z "$(registry_value DisplayName)" ] || fail "the uninstall entry is still in the registry"
"$wine" reg query "HKLM\\Software\\$vendor" >/dev/null 2>&1 &&
    fail "the installer's own registry key is left behind"
files_of_prefix >"$scratch/after"
if ! diff "$scratch/before" "$scratch/after" >"$scratch/left"; then
    cat "$scratch/left" >&2
    fail "the uninstall left files behind"
fi
echo "the silent uninstall left nothing behind"
