#!/usr/bin/env bash
# The installer and the uninstaller while the game runs, under Wine. Silent, each refuses with
# status 3 and a message on its standard error, and nothing of the install is replaced or
# removed (the uninstaller run in place, as only then its status is its own), an install into
# another folder, which would remove this one, included. A copy of the game running from
# another folder, a portable one, holds up neither an install nor an uninstall. Interactive, the
# uninstaller asks for the game to be closed and, told Retry once it is, uninstalls. Before
# that, an interactive install, Return pressed on every page, ends by starting the game: the
# finish page's Run option is on. The windows' titles come from the layout table that
# ZARVO_LAYOUT_TABLE names and, for the setup's own, from the name the installer is built with.
#   running-game-under-wine.sh INSTALLER SETUP_NAME
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/installer.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/layout-table.sh"

installer=$1
# NSIS's English captions of its windows and message boxes.
setup_title="$2 Setup"
uninstall_title="$2 Uninstall"
splash_title=$(layout_title Title)
table_title=$(layout_title zarvo1)
refused_status=3
# Without spaces, so that the uninstaller can be run in place.
folder='C:\Games\Zarvo'
entry=$(uninstall_key HKLM)

# Presses Return in the window with this title, if it is there and takes the keyboard. NSIS's
# Modern UI titles the pages after the first one with a space at the end.
press_return_in() {
    local window
    { window=$(window_named "$1") || window=$(window_named "$1 "); } &&
        x_probe await-focus "$window" && x_probe keys Return
}
# Whether the condition holds after Return was pressed once more in the window with the title.
pressed_until() {
    local title=$1
    shift
    press_return_in "$title" || true
    sleep 0.5
    "$@"
}
press_return_until() { wait_until 120 pressed_until "$@"; }
setup_ended() { ! kill -0 "$1" 2>/dev/null; }

"$wine" "$installer" "/D=$folder" &
setup=$!
# The size of the setup's wizard, which the uninstaller's shares and a message box has not.
wizard_size=$(client_size "$(wait_for_window "$setup_title" 60)")
press_return_until "$setup_title" setup_ended "$setup" || fail "the install still runs after 120 s of Return"
wait "$setup" || fail "the interactive install ended with status $?"
wait_for_window "$splash_title" 60 >/dev/null
wait_for_window "$table_title" 60 >/dev/null
has_registry_key "$entry" || fail "the interactive install wrote no uninstall entry"
echo "installed with Return on every page; the finish page started the game"
stop_wine
start_wine

"$wine" "$(unix_path "$folder")/zarvo.exe" &
game=$!
wait_for_window "$table_title" 60 >/dev/null
fingerprint "$(unix_path "$folder")" >"$scratch/before"
refused() {
    expect_status "$refused_status" "$1"
    [ -s "$setup_errors" ] || fail "$1 said nothing on its standard error"
    echo "$1 refused: $(cat "$setup_errors")"
}
run_setup "$installer" /S
refused "the silent install over the running game"
run_setup "$installer" /S '/D=C:\Elsewhere\Zarvo'
refused "the silent install into another folder while the game runs"
[ ! -e "$drive/Elsewhere" ] || fail "the refused install into C:\\Elsewhere made it"
run_setup "$folder\\Uninstall.exe" /S "_?=$folder"
refused "the silent uninstall while the game runs"
# The status of an uninstaller run as the uninstall entry says is its own copy's in Temp.
run_setup "$folder\\Uninstall.exe" /S
wait_until 60 test -s "$setup_errors" || fail "the uninstaller, run as its entry says, said nothing"
has_registry_key "$entry" || fail "the refused uninstalls removed the uninstall entry"
fingerprint "$(unix_path "$folder")" | diff "$scratch/before" - >&2 ||
    fail "the refused runs changed the installed files"
echo "nothing installed was replaced or removed"
cp "$(unix_path "$folder")/zarvo.exe" "$scratch/zarvo.exe"

"$wine" "$folder\\Uninstall.exe" &
question=$(wait_for_window "$uninstall_title" 60)
[ "$(client_size "$question")" != "$wizard_size" ] ||
    fail "the interactive uninstall showed its wizard while the game runs, not a question"
kill "$game"
wait "$game" || true
press_return_until "$uninstall_title" uninstall_done "$folder" "$entry" ||
    fail "the interactive uninstall left $folder or its entry"
[ ! -e "$drive/Games" ] || fail "the interactive uninstall left C:\\Games, which the install made"
echo "the interactive uninstall waited for the game to be closed, then removed it"

"$wine" "$scratch/zarvo.exe" &
portable=$!
wait_for_window "$table_title" 60 >/dev/null
run_setup "$installer" /S "/D=$folder"
expect_status 0 "the install while a portable copy runs"
run_setup "$folder\\Uninstall.exe" /S "_?=$folder"
expect_status 0 "the uninstall while a portable copy runs"
kill "$portable"
wait "$portable" || true
has_registry_key "$entry" && fail "the uninstall while a portable copy runs kept its entry"
# The uninstaller run in place cannot remove itself.
rm -r "$drive/Games"
echo "a portable copy running held up neither the install nor the uninstall"
