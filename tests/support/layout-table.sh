# shellcheck shell=bash
# The layout table, the file named by ZARVO_LAYOUT_TABLE, for the checks in shell: the windows'
# titles and client sizes, their shown controls and the game's messages, as the test
# ui.LayoutTableTest took them from the windows. Sourced. Windows go by the program's names
# (Title, zarvo1, about, quit); each function fails, saying so, for a row the table lacks.
#   layout_title WINDOW             the title
#   layout_client_size WINDOW       WIDTHxHEIGHT
#   layout_box WINDOW CONTROL [INSET]
#                                   the place in the client area, WIDTHxHEIGHT+LEFT+TOP, shrunk
#                                   by INSET pixels on each side (inside a border)
#   layout_centre WINDOW CONTROL    the middle of the control, "X Y" in the client area
#   layout_caption WINDOW CONTROL
#   layout_controls WINDOW          the names of its controls, one a line, in the table's order
#   layout_kind WINDOW CONTROL      label, textbox, frame, option, button or image
#   layout_message NAME             won, lost, standoff or notEnoughMoney

# The fields that follow the given ones in the row that starts with them, tab-separated.
layout_row() {
    local key
    key=$(printf '%s\t' "$@")
    awk -v key="$key" 'index($0, key) == 1 { print substr($0, length(key) + 1); found = 1; exit }
        END { exit !found }' "${ZARVO_LAYOUT_TABLE:?names no layout table}" ||
        { echo "the layout table has no row: $*" >&2; return 1; }
}

layout_title() { layout_row window "$1" | cut -f3-; }
layout_client_size() { layout_row window "$1" | awk -F'\t' '{ print $1 "x" $2 }'; }
# The control's fields: kind, left, top, width, height, caption.
layout_box() {
    layout_row control "$1" "$2" | awk -F'\t' -v inset="${3:-0}" \
        '{ print $4 - 2 * inset "x" $5 - 2 * inset "+" $2 + inset "+" $3 + inset }'
}
layout_centre() {
    layout_row control "$1" "$2" | awk -F'\t' '{ print $2 + int($4 / 2), $3 + int($5 / 2) }'
}
layout_caption() { layout_row control "$1" "$2" | cut -f6-; }
layout_controls() {
    awk -F'\t' -v window="$1" '$1 == "control" && $2 == window { print $3 }' \
        "${ZARVO_LAYOUT_TABLE:?names no layout table}"
}
layout_kind() { layout_row control "$1" "$2" | cut -f1; }
layout_message() { layout_row message "$1"; }
