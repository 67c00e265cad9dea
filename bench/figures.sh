# shellcheck shell=bash
# The bench scripts' figures: key=value lines, one a line, gathered in the file that `figures`
# names. Sourced.
#   values KEY       every value of the key, smallest first
#   median KEY       their median
#   spread KEY       the smallest and the largest, joined by '-'
#   median_of        the median of the numbers read, one a line, smallest first
# and the yardsticks' command lines, from the layout table (tests/support/layout-table.sh, which
# the scripts source first):
#   yardstick_arguments    the one-label window's, one a line: the caption it is given to show,
#                          by which it is watched for, the table's client size, and the place and
#                          text of the table's "Money $" label
#   empty_window_size      the empty window's: the table's client size
#   widgets_arguments      the widgets window's, one a line: its caption, the table's client
#                          size, and for each of the table's controls but its pictures, its
#                          kind, place and text
# and one figure of two programs in each round, "FIRST SECOND" a line in the rounds' order:
#   paired KEY KEY

values() { grep "^$1=" "${figures:?names no file of figures}" | cut -d= -f2 | sort -g; }
median_of() {
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
median() { values "$1" | median_of; }
paired() {
    paste -d' ' <(grep "^$1=" "$figures" | cut -d= -f2) <(grep "^$2=" "$figures" | cut -d= -f2)
}
spread() { values "$1" | sed -n '1p;$p' | paste -sd- -; }
# shellcheck disable=SC2034 # used by the scripts that source this one
yardstick_title="One label"
widgets_title="Qt widgets"
yardstick_arguments() {
    printf '%s\n' "$yardstick_title" "$(layout_client_size zarvo1)" \
        "$(layout_box zarvo1 moneylbl)" "$(layout_caption zarvo1 moneylbl)"
}
empty_window_size() { layout_client_size zarvo1; }
widgets_arguments() {
    local control
    printf '%s\n' "$widgets_title" "$(layout_client_size zarvo1)"
    for control in $(layout_controls zarvo1); do
        if [ "$(layout_kind zarvo1 "$control")" != image ]; then
            printf '%s\n' "$(layout_kind zarvo1 "$control")" "$(layout_box zarvo1 "$control")" \
                "$(layout_caption zarvo1 "$control")"
        fi
    done
}
