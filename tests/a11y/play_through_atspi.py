#!/usr/bin/python3
"""Games of the real program, played the way a screen reader user plays them.

Runs inside an X server and its test session's D-Bus session bus (run-on-xvfb.sh this script):
starts the program with Qt's AT-SPI bridge switched on, finds the table through AT-SPI, checks
the name the program goes by, reads the bankroll, types a bet through the editable-text
interface, chooses the pass side and presses Roll Dice through their actions until the game
settles. Each roll is held against what any settlement or open game shows, not against the
rules (the core suite holds those): a settled game shows one of the game's messages, clears the
side and moves the bankroll by exactly the stake, up or down, or not at all for a standoff; an
open game leaves the bankroll and the side, and the small dice show the come-out roll until it
settles. Titles, captions and messages come from the layout table (ZARVO_LAYOUT_TABLE). Every
wait is bounded; a failure says what was expected and what AT-SPI showed.
"""

import argparse
import os
import subprocess
import sys

from drive import atspi
from drive.checks import Failure


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the zarvo executable")
    arguments = parser.parse_args()

    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([arguments.program], env=environment)
    try:
        atspi.play(program.pid)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        program.kill()
        program.wait(timeout=atspi.WAIT_SECONDS)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
