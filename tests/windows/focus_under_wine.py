#!/usr/bin/python3
"""Shows the real zarvo.exe under Wine and moves the keyboard focus round the table and the Quit
dialog with the keys, then checks from the screen's pixels that each control that takes the
focus shows it: from the shot with the focus on it to the next, with the focus moved on and
nothing else changed, at least as many pixels as half the control's outline change by a
contrast ratio of 3 or more; and that the option circles stand out from the frame by 3:1.
Places come from the layout table that ZARVO_LAYOUT_TABLE names; ZARVO_WINE is the Wine loader
(in-wine.sh).
    focus_under_wine.py ZARVO_EXE"""

import os
import subprocess
import sys
import time

from drive import layout_table, x_windows
from drive.checks import Failure
from drive.picture import contrast

# From the bet box, where the focus starts, round to it again: Tab stops once in the group of
# option buttons, and an arrow key moves within it; in Quit?, from Yes round to it again. Each
# step: the key, and the control that has the focus then.
TABLE_STEPS = [(None, "bet"), ("Tab", "passbut"), ("Down", "dontbut"), ("Tab", "roolincom"),
               ("Tab", "aboutcom"), ("Tab", "closecom"), ("Tab", "bet")]
QUIT_STEPS = [(None, "yescom"), ("Tab", "nocom"), ("Tab", "yescom")]


def shoot_focus(window, steps):
    """A shot of the window after each step's key."""
    shots = []
    for key, _ in steps:
        if key:
            x_windows.run("keys", key)
        time.sleep(0.3)
        shots.append(x_windows.picture(window))
    return shots


def focus_seen(name, steps, shots):
    """Whether each focused control shows its focus, and each option circle stands out."""
    seen = True
    for (_, focused), shot, next_shot in zip(steps, shots, shots[1:]):
        place = layout_table.control(name, focused)
        left, top, width, height = place[1:5]
        best = sum(contrast(shot.pixel(x, y), next_shot.pixel(x, y)) >= 3
                   for y in range(top, top + height) for x in range(left, left + width))
        print(f"focus under Wine: {name} {focused} {best} pixels changed by 3:1, "
              f"{width + height} needed")
        seen &= best >= width + height
        if focused.endswith("but"):
            # The circle's edge: the strongest contrast with the frame met along the button's
            # middle row, from its left edge to its middle.
            ground = shots[0].pixel(left + width - 1, top - 2)
            edge = max(contrast(shots[0].pixel(x, top + height // 2), ground)
                       for x in range(left, left + width // 2))
            print(f"edge under Wine: {focused} {edge:.2f}")
            seen &= edge >= 3
    return seen


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.split("\n    ", 1)[1])
    game = subprocess.Popen([os.environ["ZARVO_WINE"], sys.argv[1]])
    try:
        table = x_windows.wait_for_window(layout_table.title("zarvo1"), 120)
        time.sleep(1)
        table_shots = shoot_focus(table, TABLE_STEPS)
        x_windows.click_in(table, layout_table.control("zarvo1", "closecom").centre())
        quit_dialog = x_windows.wait_for_window(layout_table.title("quit"), 10)
        time.sleep(0.5)
        quit_shots = shoot_focus(quit_dialog, QUIT_STEPS)
    except (Failure, ValueError, subprocess.SubprocessError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        game.kill()
        game.wait()
    unseen = [name for name, steps, shots in (("zarvo1", TABLE_STEPS, table_shots),
                                              ("quit", QUIT_STEPS, quit_shots))
              if not focus_seen(name, steps, shots)]
    if unseen:
        print(f"FAIL: a control's focus or an option circle cannot be seen: {' '.join(unseen)}",
              file=sys.stderr)
        return 1
    print("every control shows its focus under Wine, and the option circles stand out")
    return 0


if __name__ == "__main__":
    sys.exit(main())
