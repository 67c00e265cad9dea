#!/usr/bin/env bash
# Shows the real zarvo.exe under Wine and moves the keyboard focus round the table and the Quit
# dialog with the keys, then checks from the screen's pixels that each control that takes the
# focus shows it: from the shot with the focus on it to the next, with the focus moved on and
# nothing else changed, at least as many pixels as half the control's outline change by a
# contrast ratio of 3 or more; and that the option circles stand out from the frame by 3:1.
# Places come from the layout table that ZARVO_LAYOUT_TABLE names.
#   focus-under-wine.sh ZARVO_EXE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

exe=$1
scratch=$(mktemp -d)
trap 'stop_wine; rm -rf "$scratch"' EXIT

# Shoots a window after each key, in shots named after the window, and writes beside the shots
# the box of the control that has the focus in each.
#   shoot_focus WINDOW_NAME X_WINDOW KEY:FOCUSED...
shoot_focus() {
    local name=$1 window=$2 shot=0 step key focused
    shift 2
    for step in "$@"; do
        key=${step%%:*}
        focused=${step#*:}
        [ "$key" = none ] || x_probe keys "$key"
        sleep 0.3
        import -window "$window" "$scratch/$name-$shot.png"
        convert "$scratch/$name-$shot.png" -depth 8 "$scratch/$name-$shot.ppm"
        echo "$focused=$(layout_box "$name" "$focused")" >>"$scratch/$name.focus"
        shot=$((shot + 1))
    done
}

"$wine" "$exe" &
game=$!
table=$(wait_for_window "$(layout_title zarvo1)" 120)
sleep 1
# From the bet box, where the focus starts, round to it again: Tab stops once in the group of
# option buttons, and an arrow key moves within it.
shoot_focus zarvo1 "$table" none:bet Tab:passbut Down:dontbut Tab:roolincom Tab:aboutcom \
    Tab:closecom Tab:bet
click_button "$table" zarvo1 closecom
quit=$(wait_for_window "$(layout_title quit)" 10)
sleep 0.5
shoot_focus quit "$quit" none:yescom Tab:nocom Tab:yescom
kill "$game" 2>/dev/null || true
"$wineserver" -k 2>/dev/null || true

cat >"$scratch/judge.py" <<'PYTHON'
import sys

def read_ppm(path):
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(int(data[at:end]) if len(fields) else data[at:end])
        at = end
    width, height = fields[1], fields[2]
    pixels = data[at + 1:]
    return width, lambda x, y: tuple(pixels[3 * (y * width + x):3 * (y * width + x) + 3])

def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b

def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)

scratch, window = sys.argv[1:3]
boxes = open(f"{scratch}/{window}.focus").read().split()
shots = [read_ppm(f"{scratch}/{window}-{n}.ppm")[1] for n in range(len(boxes))]
weak = False
for shot, entry in enumerate(boxes[:-1]):
    name, box = entry.split("=")
    size, x0, y0 = box.replace("+", "x").split("x")[0:2], *box.split("+")[1:3]
    w, h, x0, y0 = int(size[0]), int(size[1]), int(x0), int(y0)
    focused, unfocused = shots[shot], shots[shot + 1]
    best = sum(contrast(focused(x, y), unfocused(x, y)) >= 3
               for y in range(y0, y0 + h) for x in range(x0, x0 + w))
    print(f"focus under Wine: {window} {name} {best} pixels changed by 3:1, {w + h} needed")
    weak |= best < w + h
    if name.endswith("but"):
        # The circle's edge: the strongest contrast with the frame met along the button's
        # middle row, from its left edge to its middle.
        first = shots[0]
        ground = first(x0 + w - 1, y0 - 2)
        edge = max(contrast(first(x, y0 + h // 2), ground) for x in range(x0, x0 + w // 2))
        print(f"edge under Wine: {name} {edge:.2f}")
        weak |= edge < 3
sys.exit(1 if weak else 0)
PYTHON
unseen=()
for window in zarvo1 quit; do
    python3 "$scratch/judge.py" "$scratch" "$window" || unseen+=("$window")
done
[ ${#unseen[@]} -eq 0 ] || fail "a control's focus or an option circle cannot be seen: ${unseen[*]}"
echo "every control shows its focus under Wine, and the option circles stand out"
