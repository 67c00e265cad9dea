"""A game played to its end, each roll judged by what the table shows after it, not by the
rules (the core suite holds those): the small dice show the come-out roll throughout; an open
game shows no message and leaves the bankroll and the side; a settled one shows one of the
settled games' messages, clears the side and moves the bankroll by exactly the stake, up for a
win, down for a loss, not at all for a standoff. Messages come from the layout table."""

from typing import Callable, NamedTuple

from drive import layout_table
from drive.checks import Failure, check

# A game still open after this many rolls has stopped settling.
ROLL_LIMIT = 60
# How far each settled game moves the bankroll, in stakes.
MOVES = {"won": 1, "lost": -1, "standoff": 0}


class Shown(NamedTuple):
    """What the table shows after a roll."""
    big: tuple
    small: tuple
    # The message line's text, empty while it shows none.
    message: str
    side_chosen: bool
    # Whether the bankroll shows this amount.
    bankroll_at: Callable


def settled_message(text):
    """The name in the layout table (won, lost or standoff) of a settled game's message, or
    None for any other text."""
    return next((name for name in MOVES if layout_table.message(name) == text), None)


def judge(roll, shown, come_out, start, stake):
    """Checks what the table shows after roll number `roll` of a game begun with the bankroll
    at `start`; returns the settled game's message by name, or None while the game is open."""
    check(shown.small == come_out,
          f"roll {roll}: the small dice show {shown.small}, not the come-out roll {come_out}")
    if shown.message == "":
        check(shown.bankroll_at(start), f"roll {roll} settled nothing but moved the bankroll")
        check(shown.side_chosen, f"roll {roll} settled nothing but cleared the side")
        return None
    settled = settled_message(shown.message)
    check(settled is not None,
          f"roll {roll}: the message line reads {shown.message!r}, none of the settled games' "
          f"messages {[layout_table.message(name) for name in MOVES]}")
    expected = start + MOVES[settled] * stake
    check(shown.bankroll_at(expected),
          f"{shown.message!r} did not leave the bankroll at {expected:g}, moved by the stake "
          f"{stake} as the message says")
    check(not shown.side_chosen, f"{shown.message!r} left the side chosen")
    return settled


def play_game(roll, start, stake):
    """Rolls with roll(number), which returns what the table then Shows, until the game settles;
    judges each roll and returns the settled game's message by name, the number of rolls and
    what the last one showed."""
    come_out = None
    for number in range(1, ROLL_LIMIT + 1):
        shown = roll(number)
        come_out = come_out or shown.big
        settled = judge(number, shown, come_out, start, stake)
        if settled:
            return settled, number, shown
    raise Failure(f"no game settled in {ROLL_LIMIT} rolls")
