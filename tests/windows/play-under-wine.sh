#!/usr/bin/env bash
# Plays the real zarvo.exe under Wine on an X desktop with a window manager and checks from
# outside what a player sees: the splash, the table after it, each window's caption bar, a game
# played with the mouse and the keys until it settles, each roll judged by what any settled or
# open game shows on the screen, the dialogs, a fresh table after the close box, and Yes in the
# Quit dialog ending the program with status 0. Titles, places and messages come from the
# layout table that ZARVO_LAYOUT_TABLE names.
#   play-under-wine.sh ZARVO_EXE FACES_DIR PROGRAM_ICON
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

exe=$1
faces=$2
program_icon=$3
scratch=$(mktemp -d)
trap 'stop_wine; rm -rf "$scratch"' EXIT

splash_title=$(layout_title Title)
table_title=$(layout_title zarvo1)
about_title=$(layout_title about)
quit_title=$(layout_title quit)
stake=20
start_bankroll=100

# A die shows at its picture's own size from the top-left of its place.
die_place() { echo "$(identify -format %wx%h "$2")+$(layout_box zarvo1 "$1" | cut -d+ -f2-)"; }
big_die_1=$(die_place roll1 "$faces/bigone.bmp")
big_die_2=$(die_place roll2 "$faces/bigone.bmp")
small_die_1=$(die_place target1 "$faces/onedie.bmp")
small_die_2=$(die_place target2 "$faces/onedie.bmp")
pass_button=$(layout_box zarvo1 passbut)
bankroll=$(layout_box zarvo1 moneyvarlbl)
message_line=$(layout_box zarvo1 info)
# The bet box inside its border.
bet_box_inside=$(layout_box zarvo1 bet 3)
bet_box_centre=$(layout_centre zarvo1 bet)
pass_button_centre=$(layout_centre zarvo1 passbut)
roll_dice_centre=$(layout_centre zarvo1 roolincom)
about_button_centre=$(layout_centre zarvo1 aboutcom)
close_button_centre=$(layout_centre zarvo1 closecom)
yes_button_centre=$(layout_centre quit yescom)
no_button_centre=$(layout_centre quit nocom)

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

# The text of the cut picture as ink: the grey levels stretched from the darkest to the
# background, halved and trimmed, so that one text compares equal on any background.
ink() {
    convert "$scratch/$1.png" -colorspace gray -auto-level -threshold 50% -trim +repage \
        "$scratch/$1-ink.png"
}
same_ink() { same_picture "$scratch/$1-ink.png" "$scratch/$2-ink.png"; }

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

splash=$(wait_for_window "$splash_title" 120)
splash_seen=$(date +%s%N)
skips_taskbar "$splash" || complain "the splash has a taskbar button"
splash_icon=$(icon_of "$splash")
check_caption_bar "$splash" splash
size=$(layout_client_size Title)
[ "$(client_size "$splash")" = "$size" ] || fail "splash client area $(client_size "$splash"), not $size"

table=$(wait_for_window "$table_title" 60)
delay=$((($(date +%s%N) - splash_seen) / 1000000))
echo "the table showed ${delay} ms after the splash was seen"
# Only a lower bound: a slow machine sees the splash late, which makes the figure smaller.
[ "$delay" -ge 1000 ] || fail "the table came ${delay} ms after the splash, not about 2000 ms"
wait_for_window_gone "$splash_title" 60
size=$(layout_client_size zarvo1)
[ "$(client_size "$table")" = "$size" ] || fail "table client area $(client_size "$table"), not $size"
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
cut "$message_line" message_at_load
# A click into the bet box and the stake typed, then a click on the pass button.
click_at "$table" "$bet_box_centre"
x_probe keys End BackSpace
x_probe type "$stake"
shoot_settled "$table"
cut "$pass_button" pass_clear
click_at "$table" "$pass_button_centre"
shoot_settled "$table"
cut "$pass_button" pass_chosen
if same_picture "$scratch/pass_clear.png" "$scratch/pass_chosen.png"; then
    fail "a click on the pass button did not select it"
fi

# Roll Dice, clicked on odd rolls and pressed with Enter (the default button) on even ones,
# until the game settles: the side is cleared. Until then the game is open: no message, the
# bankroll as it was, and the small dice showing the come-out roll.
settled=no
for roll in $(seq 1 60); do
    if [ $((roll % 2)) -eq 1 ]; then click_at "$table" "$roll_dice_centre"; else x_probe keys Return; fi
    shoot_settled "$table"
    cut "$big_die_1" die1
    cut "$big_die_2" die2
    cut "$small_die_1" small1
    cut "$small_die_2" small2
    echo "roll $roll: $(die_value die1 big) and $(die_value die2 big)"
    if [ "$roll" -eq 1 ]; then
        [ "$(die_value small1 die)" -eq "$(die_value die1 big)" ] &&
            [ "$(die_value small2 die)" -eq "$(die_value die2 big)" ] ||
            fail "the small dice do not show the come-out roll"
        cp "$scratch/small1.png" "$scratch/come_out1.png"
        cp "$scratch/small2.png" "$scratch/come_out2.png"
    fi
    same_picture "$scratch/small1.png" "$scratch/come_out1.png" &&
        same_picture "$scratch/small2.png" "$scratch/come_out2.png" ||
        fail "roll $roll: the small dice no longer show the come-out roll"
    cut "$pass_button" pass_now
    cut "$bankroll" bankroll_now
    cut "$message_line" message_now
    if same_picture "$scratch/pass_now.png" "$scratch/pass_clear.png"; then
        settled=yes
        break
    fi
    same_picture "$scratch/message_now.png" "$scratch/message_at_load.png" ||
        fail "roll $roll left the game open but shows a message"
    same_picture "$scratch/bankroll_now.png" "$scratch/bankroll_at_load.png" ||
        fail "roll $roll left the game open but moved the bankroll"
done
[ "$settled" = yes ] || fail "no game settled in 60 rolls"

# The settlement, read by comparing the ink of the message line and of the bankroll with the
# texts they may read, each typed into the bet box (and the focus moved on, so that no text
# cursor shows): one of the settled games' messages, and the bankroll moved by the stake that
# message says, or not at all.
text_ink() {
    click_at "$table" "$bet_box_centre"
    x_probe keys Control_L+a
    x_probe type "$2"
    x_probe keys Tab
    shoot_settled "$table"
    cut "$bet_box_inside" "$1"
    ink "$1"
}
ink message_now
ink bankroll_now
outcome=
for name in won lost standoff; do
    text_ink "$name" "$(layout_message "$name")"
    if same_ink message_now "$name"; then outcome=$name; fi
done
[ -n "$outcome" ] || fail "the message line of the settled game reads none of its messages"
case $outcome in
won) moved=$stake ;;
lost) moved=-$stake ;;
standoff) moved=0 ;;
esac
text_ink bankroll_expected $((start_bankroll + moved))
same_ink bankroll_now bankroll_expected ||
    fail "'$(layout_message "$outcome")' did not leave the bankroll at $((start_bankroll + moved))"
echo "the game settled: '$(layout_message "$outcome")', the bankroll at $((start_bankroll + moved))"

# About, hidden with OK and shown again where it was.
click_at "$table" "$about_button_centre"
about=$(wait_for_window "$about_title" 60)
check_dialog "$about" "$table" About
about_place=$(position_of "$about")
x_probe keys space
wait_for_window_gone "$about_title" 60
click_at "$table" "$about_button_centre"
about=$(wait_for_window "$about_title" 60)
[ "$(position_of "$about")" = "$about_place" ] || fail "About came back elsewhere"
x_probe keys space
wait_for_window_gone "$about_title" 60

# Quit, answered No (Tab from Yes, where the focus starts), then shown again where it was.
click_at "$table" "$close_button_centre"
quit=$(wait_for_window "$quit_title" 60)
check_dialog "$quit" "$table" Quit
quit_place=$(position_of "$quit")
x_probe keys Tab space
wait_for_window_gone "$quit_title" 60
click_at "$table" "$close_button_centre"
quit=$(wait_for_window "$quit_title" 60)
[ "$(position_of "$quit")" = "$quit_place" ] || fail "Quit came back elsewhere"
click_at "$quit" "$no_button_centre"
wait_for_window_gone "$quit_title" 60

# The close box discards the table; the splash's next tick opens a fresh one with 100.
x_probe keys Alt_L+F4
wait_for_window_gone "$table_title" 60
table=$(wait_for_window "$table_title" 60)
shoot_settled "$table"
cut "$bankroll" bankroll_fresh
same_picture "$scratch/bankroll_at_load.png" "$scratch/bankroll_fresh.png" ||
    fail "the fresh table does not start with the bankroll of 100"

click_at "$table" "$close_button_centre"
quit=$(wait_for_window "$quit_title" 60)
click_at "$quit" "$yes_button_centre"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "Yes ended the program with status $status"
echo "played under Wine: splash, table, a game settled, About, Quit, a fresh table, Yes with status 0"
[ ${#faults[@]} -eq 0 ] || fail "${#faults[@]} window hints wrong: ${faults[*]}"
