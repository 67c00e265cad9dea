#!/usr/bin/python3
"""Games of the real program, played the way a screen reader user plays them.

Runs inside an X server and its test session's D-Bus session bus (run-on-xvfb.sh this script):
starts the program with Qt's AT-SPI bridge switched on, finds the table through AT-SPI, checks
the name the program goes by, reads the bankroll, types a bet through the editable-text
interface, chooses the pass side and presses Roll Dice through their actions until the game
settles, after a bet above the bankroll that the game refuses. Each roll is held against what
any settlement or open game shows, not against the rules (the core suite holds those): a
settled game shows one of the game's messages, clears the side and moves the bankroll by
exactly the stake, up or down, or not at all for a standoff; an open game leaves the bankroll
and the side, and the small dice show the come-out roll until it settles. Orca runs beside the
program (drive.hearing) and must say after each press what it changed: the dice rolled, the
message and the bankroll. Then the places AT-SPI gives are held against the X server's. Titles,
captions and messages come from the layout table (ZARVO_LAYOUT_TABLE). Every wait is bounded;
a failure says what was expected and what AT-SPI or Orca gave.
"""

import argparse
import os
import subprocess
import sys

import pyatspi

from drive import atspi, hearing, layout_table, x_windows
from drive.checks import Failure, check


def check_places(pid):
    """AT-SPI places the table, and finds and places Roll Dice, on the screen and in the window,
    and the bet box's first character, where the X server shows them, in the screen's pixels at
    the scale QT_SCALE_FACTOR sets, to a pixel of rounding."""
    scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
    table = atspi.find_table(atspi.find_application(pid))
    client = x_windows.geometry(x_windows.mapped_window(layout_table.title("zarvo1")))

    def shown(name):
        control = layout_table.control("zarvo1", name)
        return x_windows.Rect(round(client.left + control.left * scale),
                              round(client.top + control.top * scale),
                              round(control.width * scale), round(control.height * scale))

    def middle(place):
        return place.left + place.width // 2, place.top + place.height // 2

    button = shown("roolincom")
    roll_dice = table.queryComponent().getAccessibleAtPoint(*middle(button),
                                                            pyatspi.DESKTOP_COORDS)
    caption = layout_table.caption("zarvo1", "roolincom")
    check(roll_dice is not None and roll_dice.name == caption,
          f"AT-SPI finds {roll_dice and roll_dice.name!r} at the middle of {caption!r}")
    in_window = button._replace(left=button.left - client.left, top=button.top - client.top)
    for accessible, coordinates, place in ((table, pyatspi.DESKTOP_COORDS, client),
                                           (roll_dice, pyatspi.DESKTOP_COORDS, button),
                                           (roll_dice, pyatspi.WINDOW_COORDS, in_window)):
        extents = accessible.queryComponent().getExtents(coordinates)
        placed = (extents.x, extents.y, extents.width, extents.height)
        check(all(abs(got - wanted) <= 1 for got, wanted in zip(placed, place)),
              f"AT-SPI places {accessible.name!r} at {placed} ({coordinates}), the X server at "
              f"{tuple(place)}")

    text = atspi.by_role_and_name(table, pyatspi.ROLE_TEXT,
                                  layout_table.caption("zarvo1", "betlbl").strip()).queryText()
    character = x_windows.Rect(*text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS))
    check(character.width > 0 and character.within(shown("bet")),
          f"AT-SPI places the bet's first character at {tuple(character)}, out of the bet box "
          f"{tuple(shown('bet'))}")
    # Its left quarter, nearer its own start than its end however a box rounds to a caret place.
    offset = text.getOffsetAtPoint(character.left + character.width // 4,
                                   character.top + character.height // 2, pyatspi.DESKTOP_COORDS)
    check(offset == 0, f"AT-SPI finds the bet's offset {offset} in its first character")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the zarvo executable")
    arguments = parser.parse_args()

    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    orca = hearing.Orca(os.environ)
    program = subprocess.Popen([arguments.program], env=environment)
    try:
        atspi.play(program.pid, orca)
        check_places(program.pid)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        program.kill()
        program.wait(timeout=atspi.WAIT_SECONDS)
        orca.end()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
