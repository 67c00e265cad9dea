#!/usr/bin/env bash
# Shows the real zarvo.exe under Wine twice, without and with Wine's own fonts (among them a
# bitmap MS Sans Serif), and checks that every caption reads whole and evenly spaced in both
# and that they look the same: the program draws with the typeface it carries.
#   captions-under-wine.sh ZARVO_EXE WINE_FONTS_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

exe=$1
wine_fonts=$2
scratch=$(mktemp -d)
trap 'stop_wine; rm -rf "$scratch"' EXIT

# Each caption's box in its window's client area, in pixels, from the windows' layout (buttons
# inside their border), and the number of words it reads.
captions=(
    "table 73x17+24+16 2 Opening Roll"
    "table 41x17+152+16 2 Money \$"
    "table 49x17+136+48 2 Enter Bet"
    "table 33x17+168+104 1 Pass"
    "table 57x17+168+128 2 Don't Pass"
    "table 57x17+184+168 2 You Rolled"
    "table 91x27+19+99 1 About"
    "table 91x27+19+155 1 Close"
    "table 91x27+19+211 2 Roll Dice"
    "about 57x17+120+40 2 Version 1.0"
)
quit_question=169x49+16+8

# The columns (or, with "rows", the rows) of a cut that hold ink, as a line of # and . marks.
ink_profile() {
    local picture=$1 box=$2 across=${3:-columns} width height
    width=${box%%x*}
    height=${box#*x}
    height=${height%%+*}
    local scale="${width}x1!"
    [ "$across" = rows ] && scale="1x${height}!"
    convert "$picture" -crop "$box" +repage -colorspace gray -negate -threshold 25% \
        -scale "$scale" -threshold 0 -depth 8 gray:- |
        od -An -tu1 -v | tr -s ' \n' '\n' | sed '/^$/d' | sed 's/^255$/#/; s/^0$/./' | tr -d '\n'
}

# Letters stand at most one blank column apart and words at least three; two is a letter
# pushed off its neighbour, the uneven spacing of a font hinted across at this size.
check_caption() {
    local picture=$1 box=$2 words=$3 text=$4 profile
    profile=$(ink_profile "$picture" "$box")
    local inner=${profile#"${profile%%#*}"}
    inner=${inner%"${inner##*#}"}
    [ -n "$inner" ] || fail "\"$text\" shows no ink ($label)"
    [ "${profile: -1}" = . ] || fail "\"$text\" runs into the right edge of its box ($label): $profile"
    local gaps
    gaps=$(grep -o '\.\.*' <<<"$inner" | awk '{ print length }' | sort -n | uniq | tr '\n' ' ')
    grep -qw 2 <<<"$gaps" && fail "\"$text\" is unevenly spaced ($label): $profile"
    local shown=$(($(grep -o '\.\.\.\.*' <<<"$inner" | wc -l) + 1))
    [ "$shown" -eq "$words" ] || fail "\"$text\" shows $shown words, not $words ($label): $profile"
}

# Shows the table, the About dialog and the Quit dialog, saves them and checks their captions.
look_at_windows() {
    local label=$1
    "$wine" "$exe" &
    local game=$!
    local table
    table=$(wait_for_window "Zarvo v. 1.0" 120)
    sleep 1
    import -window "$table" "$scratch/$label-table.png"
    x_probe click-in "$table" 64 112
    local about
    about=$(wait_for_window "About Zarvo v. 1.0" 10)
    sleep 0.5
    import -window "$about" "$scratch/$label-about.png"
    x_probe keys space
    wait_for_window_gone "About Zarvo v. 1.0" 5
    x_probe click-in "$table" 64 168
    local quit
    quit=$(wait_for_window "Quit?" 10)
    sleep 0.5
    import -window "$quit" "$scratch/$label-quit.png"
    x_probe keys space
    wait "$game" || fail "the program ended with status $? ($label)"
    "$wineserver" -k 2>/dev/null || true

    local caption window box words text
    for caption in "${captions[@]}"; do
        read -r window box words text <<<"$caption"
        check_caption "$scratch/$label-$window.png" "$box" "$words" "$text"
    done
    local lines
    lines=$(ink_profile "$scratch/$label-quit.png" "$quit_question" rows | grep -o '##*' | wc -l)
    [ "$lines" -eq 2 ] || fail "the Quit question reads as $lines lines, not 2 ($label)"
}

look_at_windows "without Wine's fonts"
# The prefix is shared with the other checks, so Wine's fonts leave it again afterwards.
wine_fonts_copied=()
for font in "$wine_fonts"/*; do wine_fonts_copied+=("$WINEPREFIX/drive_c/windows/Fonts/${font##*/}"); done
trap 'stop_wine; rm -f "${wine_fonts_copied[@]}"; rm -rf "$scratch"' EXIT
cp "$wine_fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
look_at_windows "with Wine's fonts"

# The captions, not the whole windows: the text cursor in the bet box blinks.
for caption in "${captions[@]}" "quit $quit_question"; do
    read -r window box _ <<<"$caption"
    for label in "without Wine's fonts" "with Wine's fonts"; do
        convert "$scratch/$label-$window.png" -crop "$box" +repage "$scratch/$label-cut.png"
    done
    same=$(compare -metric AE "$scratch/without Wine's fonts-cut.png" \
        "$scratch/with Wine's fonts-cut.png" null: 2>&1 || true)
    [ "$same" = 0 ] || fail "a caption of the $window window looks different with Wine's fonts"
done
echo "every caption whole and evenly spaced, with and without Wine's fonts"
