#!/usr/bin/env bash
# Shows the real zarvo.exe under Wine twice, without and with Wine's own fonts (among them a
# bitmap MS Sans Serif), and checks that every caption reads whole and evenly spaced in both
# and that they look the same: the program draws with the typeface it carries. Titles, places
# and captions come from the layout table that ZARVO_LAYOUT_TABLE names.
#   captions-under-wine.sh ZARVO_EXE WINE_FONTS_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

exe=$1
wine_fonts=$2
scratch=$(mktemp -d)
trap 'stop_wine; rm -rf "$scratch"' EXIT

table_title=$(layout_title zarvo1)
about_title=$(layout_title about)
quit_title=$(layout_title quit)

# The one-line captions: each one's window, its box in the window's client area (a button's
# inside its border), the number of words it reads, and its text.
captions=()
add_caption() {
    local window=$1 control=$2 inset=${3:-0} text word_list
    text=$(layout_caption "$window" "$control")
    read -ra word_list <<<"$text"
    captions+=("$window $(layout_box "$window" "$control" "$inset") ${#word_list[@]} $text")
}
for control in openrolllbl moneylbl betlbl PassLbl dontpasslbl yourrolllbl; do
    add_caption zarvo1 "$control"
done
for control in aboutcom closecom roolincom; do
    add_caption zarvo1 "$control" 3
done
add_caption about Label1
quit_question=$(layout_box quit Label1)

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
    table=$(wait_for_window "$table_title" 120)
    sleep 1
    import -window "$table" "$scratch/$label-zarvo1.png"
    click_button "$table" zarvo1 aboutcom
    local about
    about=$(wait_for_window "$about_title" 60)
    sleep 0.5
    import -window "$about" "$scratch/$label-about.png"
    x_probe keys space
    wait_for_window_gone "$about_title" 60
    click_button "$table" zarvo1 closecom
    local quit
    quit=$(wait_for_window "$quit_title" 60)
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
