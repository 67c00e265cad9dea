#!/usr/bin/env bash
# The installer run silently under Wine, as it is installed, upgraded and uninstalled:
#   - per machine: Program Files, every user's Start menu, the uninstall entry under HKLM with
#     each value of the type Windows reads it as; the installed game shows its splash and table;
#   - into a folder /D names whose parent is new, over that install, which goes; upgraded by a
#     plain /S, which goes there too; the uninstall takes the parent away again, and keeps a
#     parent that was there before;
#   - with a file held open: the install there fails with status 4 and a message, and leaves
#     no entry, no shortcuts and nothing it wrote; the uninstall fails so too, names the file
#     and keeps the entry, and succeeds once the file is let go;
#   - per user (/CurrentUser): Programs in Local AppData, the user's Start menu, the entry under
#     HKCU, kept so by a plain /S upgrade, and replaced by a per-user install into another
#     folder. Wine runs everything with administrator rights, so an install without them is
#     not tried.
# At the end nothing is left of any of them, in the files or in the registry. The windows'
# titles come from the layout table that ZARVO_LAYOUT_TABLE names.
# The uninstaller an install writes describes itself as one in its version record.
# Its PE header claims no ASLR without relocations (check-stub-header.sh).
#   install-under-wine.sh INSTALLER VENDOR VERSION HOMEPAGE UNINSTALLER_DESCRIPTION PROGRAM_FILES
#       HELD_FILE OBJDUMP
# (the Program Files folder of the installer's width, the Windows program that holds a file
# open, and the toolchain's objdump)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/installer.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/layout-table.sh"
source "$(dirname "${BASH_SOURCE[0]}")/version-record.sh"

installer=$1
vendor=$2
version=$3
homepage=$4
uninstaller_description=$5
program_files_name=$6
held_file_program=$7
objdump=$8
# A folder of the user's, which an install into a folder inside it must leave.
mkdir "$drive/Kept"
files_of_prefix >"$scratch/before"

# The uninstall entry under HKLM or HKCU of the install in a folder, value by value.
check_entry() {
    local key folder=$2 values size name expected actual
    key=$(uninstall_key "$1")
    values=$(registry_values "$key")
    [ -n "$values" ] || fail "no uninstall entry $key"
    # Windows reads the size in KiB.
    size=$(find "$(unix_path "$folder")" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
    while IFS='|' read -r name expected; do
        actual=$(awk -v name="$name" '$1 == name { sub(/^[^ ]* /, ""); print }' <<<"$values")
        [ "$actual" = "$expected" ] || fail "$key: $name is '$actual', not '$expected'"
    done <<EOF
DisplayName|REG_SZ $product
DisplayVersion|REG_SZ $version
Publisher|REG_SZ $vendor
DisplayIcon|REG_SZ $folder\\zarvo.exe
URLInfoAbout|REG_SZ $homepage
InstallLocation|REG_SZ $folder
UninstallString|REG_SZ "$folder\\Uninstall.exe"
QuietUninstallString|REG_SZ "$folder\\Uninstall.exe" /S
NoModify|REG_DWORD 0x1
NoRepair|REG_DWORD 0x1
EstimatedSize|REG_DWORD $(printf '%#x' "$size")
EOF
}

# The game's files and its Start-menu entry in the given Start menu's Programs.
check_installed() {
    local unix
    unix=$(unix_path "$1")
    [ -f "$unix/zarvo.exe" ] || fail "no zarvo.exe in $1"
    [ -f "$unix/Uninstall.exe" ] || fail "no uninstaller in $1"
    [ -f "$2/$product/Zarvo.lnk" ] || fail "no Start-menu entry $product/Zarvo in $2"
    # The entry's icon is the Explorer one, with its large pictures.
    tr -d '\0' <"$2/$product/Zarvo.lnk" | grep -qF "$1\\zarvo-explorer.ico" ||
        fail "the Start-menu entry in $2 has not the icon $1\\zarvo-explorer.ico"
    [ -f "$unix/zarvo-explorer.ico" ] || fail "no zarvo-explorer.ico in $1"
}

uninstall() {
    run_setup "$1\\Uninstall.exe" /S
    wait_until 60 uninstall_done "$1" "$2" || fail "the uninstall of $1 left it or its entry"
}

# Holds a file, by its Windows path, open until let_go.
hold() {
    "$wine" "$held_file_program" "$1" >"$scratch/held" &
    holder=$!
    wait_until 60 test -s "$scratch/held" || fail "$1 could not be held open"
}
let_go() {
    kill "$holder"
    wait "$holder" || true
    rm "$scratch/held"
}

machine_entry=$(uninstall_key HKLM)
user_entry=$(uninstall_key HKCU)
program_files="C:\\$program_files_name\\$product"
common_programs="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"

run_setup "$installer" /S
expect_status 0 "the silent install"
check_installed "$program_files" "$common_programs"
check_entry HKLM "$program_files"
description=$(record_value "$(unix_path "$program_files")/Uninstall.exe" FileDescription)
[ "$description" = "$uninstaller_description" ] ||
    fail "the uninstaller describes itself as '$description', not '$uninstaller_description'"
bash "$(dirname "${BASH_SOURCE[0]}")/check-stub-header.sh" "$objdump" "$(unix_path "$program_files")/Uninstall.exe"
echo "installed per machine: $(du -sh "$(unix_path "$program_files")" | cut -f1) in $program_files_name, its entry whole"

"$wine" "$(unix_path "$program_files")/zarvo.exe" &
game=$!
wait_for_window "$(layout_title Title)" 60 >/dev/null
wait_for_window "$(layout_title zarvo1)" 60 >/dev/null
echo "the installed game shows its splash and then its table"
kill "$game"
wait "$game" || true

named='C:\Games\Zarvo'
run_setup "$installer" /S "/D=$named"
expect_status 0 "the install into $named"
[ ! -e "$(unix_path "$program_files")" ] || fail "the install into $named left the one in $program_files_name"
check_installed "$named" "$common_programs"
check_entry HKLM "$named"
run_setup "$installer" /S
expect_status 0 "the upgrade"
[ ! -e "$(unix_path "$program_files")" ] || fail "the upgrade of $named went to $program_files_name"
check_entry HKLM "$named"
uninstall "$named" "$machine_entry"
[ ! -e "$drive/Games" ] || fail "the uninstall left C:\\Games, which the install made"
echo "an install into another folder took the first install's place; an upgrade went where /D had put the game; the uninstall took the folder /D made"

# A file of the user's in the target folder, held open, that the install cannot replace.
mkdir -p "$drive/Held/Zarvo"
: >"$drive/Held/Zarvo/zarvo.exe"
hold 'C:\Held\Zarvo\zarvo.exe'
run_setup "$installer" /S '/D=C:\Held\Zarvo'
expect_status 4 "the install over a file held open"
[ -s "$setup_errors" ] || fail "the failed install said nothing on its standard error"
has_registry_key "$machine_entry" && fail "the failed install wrote $machine_entry"
[ ! -e "$common_programs/$product" ] || fail "the failed install made Start-menu shortcuts"
left=$(ls "$drive/Held/Zarvo")
[ "$left" = zarvo.exe ] || fail "the failed install left $(echo "$left" | tr '\n' ' ')"
echo "the install over a file held open failed: $(cat "$setup_errors")"
let_go
rm -r "$drive/Held"

kept='C:\Kept\Zarvo'
run_setup "$installer" /S "/D=$kept"
expect_status 0 "the install into $kept"
hold "$kept\\LICENSE.txt"
# In place, as only then its status is its own.
run_setup "$kept\\Uninstall.exe" /S "_?=$kept"
expect_status 4 "the uninstall with a file held open"
grep -qF "$kept\\LICENSE.txt" "$setup_errors" || fail "the failed uninstall did not name LICENSE.txt: $(cat "$setup_errors")"
has_registry_key "$machine_entry" || fail "the failed uninstall took the uninstall entry"
[ -f "$common_programs/$product/Uninstall.lnk" ] || fail "the failed uninstall took the shortcuts"
echo "the uninstall with a file held open failed and kept the entry: $(cat "$setup_errors")"
let_go
uninstall "$kept" "$machine_entry"
[ -d "$drive/Kept" ] || fail "the uninstall took C:\\Kept, which was there before"

# Wine's user folders, as Windows paths.
read -r local_app_data app_data < <("$wine" cmd /c 'echo %LOCALAPPDATA% %APPDATA%' | tr -d '\r')
per_user="$local_app_data\\Programs\\$product"
user_programs="$(unix_path "$app_data")/Microsoft/Windows/Start Menu/Programs"
run_setup "$installer" /S /CurrentUser
expect_status 0 "the per-user install"
run_setup "$installer" /S
expect_status 0 "the upgrade of the per-user install"
has_registry_key "$machine_entry" && fail "the per-user install or its upgrade wrote $machine_entry"
[ ! -e "$(unix_path "$program_files")" ] || fail "the upgrade of the per-user install went to $program_files_name"
check_installed "$per_user" "$user_programs"
check_entry HKCU "$per_user"
echo "installed per user in $per_user, kept so by an upgrade"
other_per_user='C:\PerUser\Zarvo'
run_setup "$installer" /S /CurrentUser "/D=$other_per_user"
expect_status 0 "the per-user install into $other_per_user"
[ ! -e "$(unix_path "$per_user")" ] || fail "the per-user install into $other_per_user left $per_user"
check_installed "$other_per_user" "$user_programs"
check_entry HKCU "$other_per_user"
uninstall "$other_per_user" "$user_entry"
[ ! -e "$drive/PerUser" ] || fail "the uninstall left C:\\PerUser, which the install made"
echo "a per-user install into another folder took the first one's place, its entry and shortcuts"

for root in HKLM HKCU; do
    has_registry_key "$root\\Software\\$vendor" && fail "a registry key $root\\Software\\$vendor is left"
done
if ! diff "$scratch/before" <(files_of_prefix) >&2; then
    fail "the uninstalls left files behind, or took some"
fi
echo "the uninstalls left nothing behind and kept C:\\Kept"
