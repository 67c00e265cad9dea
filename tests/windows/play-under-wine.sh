#!/usr/bin/env bash
# Plays the real zarvo.exe under Wine on an X desktop with a window manager and checks from
# outside what a player sees: the splash, the table after it, each window's caption bar, a game
# played with the mouse and the keys and judged by the dice read off the screen, the dialogs, a
# fresh table after the close box, and Yes in the Quit dialog ending the program with status 0.
#   play-under-wine.sh ZARVO_EXE FACES_DIR PROGRAM_ICON
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

exe=$1
faces=$2
program_icon=$3
scratch=$(mktemp -d)
trap 'stop_wine; rm -rf "$scratch"' EXIT

# Places in the table's client area, in pixels, from the table window's layout (15 twips to
# the pixel).
big_die_1=66x66+136+192
big_die_2=66x66+224+192
small_die_1=33x33+24+40
small_die_2=33x33+72+40
pass_button=17x17+152+104
bankroll=89x17+200+16
bet_box_centre="240 57"
pass_button_centre="160 110"
roll_dice_centre="64 224"
about_button_centre="64 112"
close_button_centre="64 168"
yes_button_centre="48 76"
no_button_centre="152 76"

shoot() { import -window "$1" "$scratch/shot.png"; }
cut() { convert "$scratch/shot.png" -crop "$1" +repage "$scratch/$2.png"; }
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

# The die value whose face of the given size ("big" or "die") is in the cut picture.
die_value() {
    local value=1 name
    for name in one two three four five six; do
        local face=$faces/$name$2.bmp
        [ "$2" = big ] && face=$faces/big$name.bmp
        if same_picture "$scratch/$1.png" "$face"; then
            echo "$value"
            return
        fi
        value=$((value + 1))
    done
    fail "no die face at the place of $1"
}

# The width of the text in the cut picture, measured against its background.
ink_width() { convert "$scratch/$1.png" -fuzz 30% -trim -format %w info:; }

# Screenshots until the window stops changing, so a roll is read only once it is drawn.
shoot_settled() {
    sleep 0.3
    shoot "$1"
    cp "$scratch/shot.png" "$scratch/before.png"
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        sleep 0.2
        shoot "$1"
        same_picture "$scratch/shot.png" "$scratch/before.png" && return
        cp "$scratch/shot.png" "$scratch/before.png"
    done
    fail "the window keeps changing"
}

click_at() { x_probe click-in "$1" $2; }

position_of() { x_probe geometry "$1" | awk '{ print $1 "," $2 }'; }

# Faults of the window hints are collected, so the rest of the run still shows what it sees.
faults=()
complain() {
    echo "FAULT: $*" >&2
    faults+=("$*")
}

# The splash and the dialogs: a close box, no other button, a fixed border and no icon of their
# own, so the icon Wine stands in with is the splash's, not the table's.
check_caption_bar() {
    local window=$1 name=$2
    if has_minimize_button "$window"; then complain "the $name has a minimize button"; fi
    if has_maximize_button "$window"; then complain "the $name has a maximize button"; fi
    has_fixed_size "$window" || complain "the $name can be resized"
}

check_dialog_icon() {
    [ "$(icon_of "$1")" = "$splash_icon" ] || complain "the $2 dialog shows an icon of its own"
}

check_dialog() {
    local dialog=$1 table=$2 name=$3
    skips_taskbar "$dialog" || complain "the $name dialog has a taskbar button"
    is_stacked_below "$table" "$dialog" || fail "the $name dialog is not above the table"
    check_caption_bar "$dialog" "$name dialog"
    check_dialog_icon "$dialog" "$name"
}

"$wine" "$exe" &
game=$!

splash=$(wait_for_window Zarvo 120)
splash_seen=$(date +%s%N)
skips_taskbar "$splash" || complain "the splash has a taskbar button"
splash_icon=$(icon_of "$splash")
check_caption_bar "$splash" splash
[ "$(client_size "$splash")" = 300x200 ] || fail "splash client area $(client_size "$splash"), not 300x200"

table=$(wait_for_window "Zarvo v. 1.0" 20)
delay=$((($(date +%s%N) - splash_seen) / 1000000))
echo "the table showed ${delay} ms after the splash was seen"
# Only a lower bound: a slow machine sees the splash late, which makes the figure smaller.
[ "$delay" -ge 1000 ] || fail "the table came ${delay} ms after the splash, not about 2000 ms"
wait_for_window_gone Zarvo 5
[ "$(client_size "$table")" = 307x276 ] || fail "table client area $(client_size "$table"), not 307x276"
if skips_taskbar "$table"; then fail "the table has no taskbar button"; fi
# The table: the program icon, a minimize button and a close box.
# Wine hands on the 32 x 32 image in 16 colours; its colours come out a shade apart.
icon_picture "$table" "$scratch/table_icon.ppm"
convert "${program_icon}[1]" -background black -flatten "$scratch/program_icon.ppm"
[ "$(compare -metric AE -fuzz 15% "$scratch/table_icon.ppm" "$scratch/program_icon.ppm" null: 2>&1)" = 0 ] ||
    complain "the table does not show the program icon"
[ "$(icon_of "$table")" != "$splash_icon" ] || complain "the splash shows the program icon"
has_minimize_button "$table" || complain "the table has no minimize button"
if has_maximize_button "$table"; then complain "the table has a maximize button"; fi
has_fixed_size "$table" || complain "the table can be resized"

shoot_settled "$table"
cut "$bankroll" bankroll_at_load
# A click into the bet box and a bet of 20 typed, then a click on the pass button.
click_at "$table" "$bet_box_centre"
x_probe keys End BackSpace 2 0
shoot_settled "$table"
cut "$pass_button" pass_clear
click_at "$table" "$pass_button_centre"
shoot_settled "$table"
cut "$pass_button" pass_chosen
if same_picture "$scratch/pass_clear.png" "$scratch/pass_chosen.png"; then
    fail "a click on the pass button did not select it"
fi

# Roll Dice, clicked on odd rolls and pressed with Enter (the default button) on even ones,
# until the pass rules settle the game.
point=0
outcome=
for roll in $(seq 1 60); do
    if [ $((roll % 2)) -eq 1 ]; then click_at "$table" "$roll_dice_centre"; else x_probe keys Return; fi
    shoot_settled "$table"
    cut "$big_die_1" die1
    cut "$big_die_2" die2
    total=$(($(die_value die1 big) + $(die_value die2 big)))
    if [ "$point" -eq 0 ]; then
        cut "$small_die_1" small1
        cut "$small_die_2" small2
        [ "$(die_value small1 die)" -eq "$(die_value die1 big)" ] &&
            [ "$(die_value small2 die)" -eq "$(die_value die2 big)" ] ||
            fail "the small dice do not show the come-out roll"
        case $total in
        7 | 11) outcome=win ;;
        2 | 3 | 12) outcome=loss ;;
        *) point=$total ;;
        esac
    else
        [ "$total" -eq "$point" ] && outcome=win
        [ "$total" -eq 7 ] && outcome=loss
    fi
    cut "$pass_button" pass_now
    settled_on_screen=no
    same_picture "$scratch/pass_now.png" "$scratch/pass_clear.png" && settled_on_screen=yes
    echo "roll $roll: total $total, point $point, ${outcome:-no decision}; side cleared: $settled_on_screen"
    if [ -n "$outcome" ]; then
        [ "$settled_on_screen" = yes ] || fail "the rules settle the game but the table does not"
        break
    fi
    [ "$settled_on_screen" = no ] || fail "the table settled a game the rules leave open"
done
[ -n "$outcome" ] || fail "no game settled in 60 rolls"

cut "$bankroll" bankroll_after
if same_picture "$scratch/bankroll_at_load.png" "$scratch/bankroll_after.png"; then
    fail "the bankroll did not change after a $outcome"
fi
# 100 becomes 120 after a win of 20 and 80 after a loss: one digit fewer.
width_before=$(ink_width bankroll_at_load)
width_after=$(ink_width bankroll_after)
case $outcome in
win) [ "$width_after" -ge $((width_before - 1)) ] || fail "the bankroll after a win is narrower than 100" ;;
loss) [ "$width_after" -lt $((width_before - 2)) ] || fail "the bankroll after a loss is not two digits" ;;
esac

# About, hidden with OK and shown again where it was.
click_at "$table" "$about_button_centre"
about=$(wait_for_window "About Zarvo v. 1.0" 10)
check_dialog "$about" "$table" About
about_place=$(position_of "$about")
x_probe keys space
wait_for_window_gone "About Zarvo v. 1.0" 5
click_at "$table" "$about_button_centre"
about=$(wait_for_window "About Zarvo v. 1.0" 10)
[ "$(position_of "$about")" = "$about_place" ] || fail "About came back elsewhere"
x_probe keys space
wait_for_window_gone "About Zarvo v. 1.0" 5

# Quit, answered No (Tab from Yes, where the focus starts), then shown again where it was.
click_at "$table" "$close_button_centre"
quit=$(wait_for_window "Quit?" 10)
check_dialog "$quit" "$table" Quit
quit_place=$(position_of "$quit")
x_probe keys Tab space
wait_for_window_gone "Quit?" 5
click_at "$table" "$close_button_centre"
quit=$(wait_for_window "Quit?" 10)
[ "$(position_of "$quit")" = "$quit_place" ] || fail "Quit came back elsewhere"
click_at "$quit" "$no_button_centre"
wait_for_window_gone "Quit?" 5

# The close box discards the table; the splash's next tick opens a fresh one with 100.
x_probe keys Alt_L+F4
wait_for_window_gone "Zarvo v. 1.0" 5
table=$(wait_for_window "Zarvo v. 1.0" 5)
shoot_settled "$table"
cut "$bankroll" bankroll_fresh
same_picture "$scratch/bankroll_at_load.png" "$scratch/bankroll_fresh.png" ||
    fail "the fresh table does not start with the bankroll of 100"

click_at "$table" "$close_button_centre"
quit=$(wait_for_window "Quit?" 10)
click_at "$quit" "$yes_button_centre"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "Yes ended the program with status $status"
echo "played under Wine: splash, table, a $outcome, About, Quit, a fresh table, Yes with status 0"
[ ${#faults[@]} -eq 0 ] || fail "${#faults[@]} window hints wrong: ${faults[*]}"
