#!/usr/bin/python3
"""One come-out roll of the real program, played the way a screen reader user plays it.

Runs inside an X server and a D-Bus session (run-on-xvfb.sh dbus-run-session -- this script):
starts the program with Qt's AT-SPI bridge switched on, finds the table through AT-SPI, checks
the name the program goes by, reads the bankroll, types a bet through the editable-text
interface, chooses the pass side and presses Roll Dice through their actions, then reads the
message line and the four dice and checks them against each other by the come-out rules. Every wait is bounded; a failure says
what was expected and what AT-SPI showed.
"""

import argparse
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

WAIT_SECONDS = 20
WORDS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6}
DICE_PLACES = {
    "large1": "you rolled, first die",
    "large2": "you rolled, second die",
    "small1": "opening roll, first die",
    "small2": "opening roll, second die",
}


class Failure(Exception):
    pass


def pump_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """The first true value of probe(), or a Failure naming what did not come."""
    deadline = time.monotonic() + seconds
    last_error = None
    while time.monotonic() < deadline:
        pump_events()
        try:
            value = probe()
            if value:
                return value
        except GLib.Error as error:  # an object that went away while being read
            last_error = error
        time.sleep(0.05)
    raise Failure(f"timed out after {seconds} s waiting for {what}"
                  + (f" (last error: {last_error})" if last_error else ""))


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def find_application(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def find_window(application, caption):
    """The program's window with this caption while it shows, or None."""
    for window in application or ():
        if window is not None and window.name == caption and showing(window):
            return window
    return None


def find_table(application):
    return find_window(application, "Zarvo v. 1.0")


def check_identity(application):
    """The name the program gives itself; without it Qt would call it after the executable.

    Its version and desktop-file name reach no one outside on X11: AT-SPI's version is Qt's,
    and Qt 6.4's xcb windows carry neither.
    """
    check(application.name == "Zarvo",
          f"the application calls itself {application.name!r}, not 'Zarvo'")
    check(application.get_toolkit_name() == "Qt",
          f"the application's toolkit is {application.get_toolkit_name()!r}, not 'Qt'")


def one(table, what, match):
    found = [a for a in descendants(table) if match(a)]
    if len(found) != 1:
        raise Failure(f"expected one {what} in the table, found {len(found)}")
    return found[0]


def by_role_and_name(table, role, name):
    return one(table, f"{pyatspi.Role(role)} named {name!r}",
               lambda a: a.getRole() == role and a.name == name)


def by_description(table, role, description):
    return one(table, f"{pyatspi.Role(role)} described as {description!r}",
               lambda a: a.getRole() == role and a.description == description)


def do_action(accessible, names):
    action = accessible.queryAction()
    available = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(available):
        if name in names:
            action.doAction(i)
            return
    raise Failure(f"{accessible.name!r} offers none of the actions {names}, only {available}")


def die_value(image):
    if image.name not in WORDS:
        raise Failure(f"the die {image.description!r} reads {image.name!r}, not a value in words")
    return WORDS[image.name]


def expected_come_out(total):
    """Message and bankroll after a come-out roll of this total, bet 10 on pass from 100."""
    if total in (7, 11):
        return "You Win!!!", "110"
    if total in (2, 3, 12):
        return "You Lose :-(", "90"
    return "", "100"


def check(condition, message):
    if not condition:
        raise Failure(message)


def play(pid):
    application = wait_for("the program on the AT-SPI bus", lambda: find_application(pid))
    table = wait_for("the table window 'Zarvo v. 1.0' on the AT-SPI bus",
                     lambda: find_table(application))
    # Read once the table shows: main names the program only after the bridge has started.
    check_identity(application)
    check(table.getRole() == pyatspi.ROLE_FRAME,
          f"the table's role is {table.getRoleName()!r}, not a frame")

    by_role_and_name(table, pyatspi.ROLE_LABEL, "Money $")
    bankroll = by_description(table, pyatspi.ROLE_LABEL, "bankroll")
    check(bankroll.name == "100", f"the bankroll reads {bankroll.name!r}, not '100'")
    message = by_description(table, pyatspi.ROLE_LABEL, "message")
    check(message.name == "", f"the fresh message line reads {message.name!r}")
    dice = {key: by_description(table, pyatspi.ROLE_IMAGE, description)
            for key, description in DICE_PLACES.items()}
    for key, image in dice.items():
        check(image.name == "no die", f"the fresh {key} die reads {image.name!r}, not 'no die'")

    name_changes = []
    listener = lambda event: name_changes.append(event.source)  # noqa: E731
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")

    bet = by_role_and_name(table, pyatspi.ROLE_TEXT, "Enter Bet")
    check(bet.getState().contains(pyatspi.STATE_EDITABLE), "the bet box is not editable")
    bet.queryEditableText().setTextContents("10")
    wait_for("the bet box to read '10'", lambda: bet.queryText().getText(0, -1) == "10")

    pass_side = by_role_and_name(table, pyatspi.ROLE_RADIO_BUTTON, "Pass")
    by_role_and_name(table, pyatspi.ROLE_RADIO_BUTTON, "Don't Pass")
    do_action(pass_side, ("Toggle", "Press"))
    wait_for("the Pass side to be checked",
             lambda: pass_side.getState().contains(pyatspi.STATE_CHECKED))

    do_action(by_role_and_name(table, pyatspi.ROLE_PUSH_BUTTON, "Roll Dice"), ("Press",))
    wait_for("the large dice to show a roll",
             lambda: all(dice[key].name != "no die" for key in ("large1", "large2")))

    values = {key: die_value(image) for key, image in dice.items()}
    check(values["small1"] == values["large1"] and values["small2"] == values["large2"],
          f"a come-out roll shows the same dice large and small, not {values}")
    total = values["large1"] + values["large2"]
    want_message, want_bankroll = expected_come_out(total)
    wait_for(f"the message line to read {want_message!r} after a come-out {total}",
             lambda: message.name == want_message, seconds=5)
    check(bankroll.name == want_bankroll,
          f"after a come-out {total} the bankroll reads {bankroll.name!r}, not {want_bankroll!r}")

    announced = [dice["large1"], dice["large2"]] + ([message, bankroll] if want_message else [])
    for accessible in announced:
        wait_for(f"a name-change event from {accessible.description or accessible.name!r}",
                 lambda: any(source == accessible for source in name_changes), seconds=5)
    pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")

    print(f"come-out {values['large1']} and {values['large2']}: "
          f"message {message.name!r}, bankroll {bankroll.name}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the zarvo executable")
    arguments = parser.parse_args()

    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([arguments.program], env=environment)
    try:
        play(program.pid)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        program.kill()
        program.wait(timeout=WAIT_SECONDS)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
