"""The real program driven as assistive technology drives it, through AT-SPI on the session's
bus: its windows and controls found by role and name and their actions done, every wait bounded
and a failure saying what was expected and what AT-SPI showed; and the game played on the table
as a screen reader user plays it, each roll judged by what the table shows (drive.rolls).
Titles, captions and messages come from the layout table (ZARVO_LAYOUT_TABLE).
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

from drive import layout_table, rolls  # noqa: E402
from drive.checks import Failure, check  # noqa: E402

WAIT_SECONDS = 20
STAKE = 10
WORDS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6}
DICE_PLACES = {
    "large1": "you rolled, first die",
    "large2": "you rolled, second die",
    "small1": "opening roll, first die",
    "small2": "opening roll, second die",
}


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
    return find_window(application, layout_table.title("zarvo1"))


def fresh_table(application):
    """The table of a fresh game, its bankroll whole, or None (also while a table goes)."""
    found = find_table(application)
    try:
        bankroll = found and by_description(found, pyatspi.ROLE_LABEL, "bankroll")
    except Failure:
        return None  # a table on its way out, its controls already gone
    return found if bankroll and bankroll.name == "100" else None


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


def press_button(window, name, button):
    """Presses the button the layout table names in the program's window of that name."""
    caption = layout_table.caption(name, button)
    do_action(by_role_and_name(window, pyatspi.ROLE_PUSH_BUTTON, caption), ("Press",))


def showing_window(pid, name):
    """The program's window of this name, once it shows."""
    return find_window(find_application(pid), layout_table.title(name))


def round_trip(accessible):
    """Every event the program sent before answering a call, taken in."""
    accessible.queryText().getText(0, -1)
    pump_events()


def news_of(dice, message, bankroll):
    """What a roll should tell a screen reader, part by part: the dice, and the message and the
    bankroll where the roll settled the game and moved it."""
    settled = rolls.settled_message(message.name)
    return ([f"{layout_table.caption('zarvo1', 'yourrolllbl')} {dice['large1'].name} and "
             f"{dice['large2'].name}"] + ([message.name] if message.name else [])
            + ([f"{layout_table.caption('zarvo1', 'moneylbl')} {bankroll.name}"]
               if settled and rolls.MOVES[settled] else []))


def roll_and_judge(roll_dice, bet, dice, message, bankroll, pass_side, hearing):
    """Presses Roll Dice until the game settles and judges each roll and, given a hearing
    (drive.hearing), what a screen reader is told of it; returns the message."""
    name_changes = []
    listener = lambda event: name_changes.append(event.source)  # noqa: E731

    def roll(number):
        name_changes.clear()
        do_action(roll_dice, ("Press",))
        # Each throw names both large dice anew, the same value again included.
        for key in ("large1", "large2"):
            wait_for(f"roll {number} to name the {key} die",
                     lambda: any(source == dice[key] for source in name_changes), seconds=5)
        round_trip(bet)
        values = {key: die_value(image) for key, image in dice.items()}
        print(f"roll {number}: {values['large1']} and {values['large2']}, message "
              f"{message.name!r}, bankroll {bankroll.name}")
        if hearing:
            hearing.check_says(f"roll {number}", news_of(dice, message, bankroll))
        return rolls.Shown(big=(values["large1"], values["large2"]),
                           small=(values["small1"], values["small2"]), message=message.name,
                           side_chosen=pass_side.getState().contains(pyatspi.STATE_CHECKED),
                           bankroll_at=lambda amount: float(bankroll.name) == amount)

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    try:
        settled, _, _ = rolls.play_game(roll, float(bankroll.name), STAKE)
        announced = [message] + ([bankroll] if rolls.MOVES[settled] else [])
        for accessible in announced:
            wait_for(f"a name-change event from {accessible.description!r}",
                     lambda: any(source == accessible for source in name_changes), seconds=5)
        return message.name
    finally:
        pyatspi.Registry.deregisterEventListener(listener,
                                                 "object:property-change:accessible-name")


def refuse_bet(bet, message, roll_dice, hearing):
    """A bet above the bankroll, refused with the message that says so."""
    bet.queryEditableText().setTextContents("1000")
    do_action(roll_dice, ("Press",))
    refused = layout_table.message("notEnoughMoney")
    wait_for(f"the message {refused!r}", lambda: message.name == refused)
    if hearing:
        hearing.check_says("a bet above the bankroll", [refused])


def play(pid, hearing=None):
    """Plays a game, after a bet the game refuses; given a hearing (drive.hearing), holds what a
    screen reader is told of each press too."""
    application = wait_for("the program on the AT-SPI bus", lambda: find_application(pid))
    table = wait_for(f"the table window {layout_table.title('zarvo1')!r} on the AT-SPI bus",
                     lambda: find_table(application))
    # Read once the table shows: main names the program only after the bridge has started.
    check_identity(application)
    check(table.getRole() == pyatspi.ROLE_FRAME,
          f"the table's role is {table.getRoleName()!r}, not a frame")

    by_role_and_name(table, pyatspi.ROLE_LABEL, layout_table.caption("zarvo1", "moneylbl"))
    bankroll = by_description(table, pyatspi.ROLE_LABEL, "bankroll")
    check(bankroll.name == "100", f"the bankroll reads {bankroll.name!r}, not '100'")
    message = by_description(table, pyatspi.ROLE_LABEL, "message")
    check(message.name == "", f"the fresh message line reads {message.name!r}")
    dice = {key: by_description(table, pyatspi.ROLE_IMAGE, description)
            for key, description in DICE_PLACES.items()}
    for key, image in dice.items():
        check(image.name == "no die", f"the fresh {key} die reads {image.name!r}, not 'no die'")

    # The bet box and the two sides are named after the labels beside them.
    bet = by_role_and_name(table, pyatspi.ROLE_TEXT,
                           layout_table.caption("zarvo1", "betlbl").strip())
    check(bet.getState().contains(pyatspi.STATE_EDITABLE), "the bet box is not editable")
    pass_side = by_role_and_name(table, pyatspi.ROLE_RADIO_BUTTON,
                                 layout_table.caption("zarvo1", "PassLbl"))
    by_role_and_name(table, pyatspi.ROLE_RADIO_BUTTON,
                     layout_table.caption("zarvo1", "dontpasslbl"))
    do_action(pass_side, ("Toggle", "Press"))
    wait_for("the Pass side to be checked",
             lambda: pass_side.getState().contains(pyatspi.STATE_CHECKED))
    roll_dice = by_role_and_name(table, pyatspi.ROLE_PUSH_BUTTON,
                                 layout_table.caption("zarvo1", "roolincom"))
    if hearing:
        hearing.await_on()
    refuse_bet(bet, message, roll_dice, hearing)

    bet.queryEditableText().setTextContents(str(STAKE))
    wait_for(f"the bet box to read '{STAKE}'",
             lambda: bet.queryText().getText(0, -1) == str(STAKE))
    outcome = roll_and_judge(roll_dice, bet, dice, message, bankroll, pass_side, hearing)
    print(f"the game settled: {outcome!r}, bankroll {bankroll.name}")


def play_to_yes(command, environment, play_life):
    """Starts the program, plays it with play_life(program) and expects Yes to end it with
    status 0. Prints PASS or what failed; returns the script's exit status."""
    environment = dict(environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen(command, env=environment)
    try:
        play_life(program)
        status = program.wait(timeout=WAIT_SECONDS)
        check(status == 0, f"Yes ended the program with status {status}, not 0")
    except (Failure, subprocess.SubprocessError, ValueError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        if program.poll() is None:
            program.kill()
            program.wait(timeout=WAIT_SECONDS)
    print("PASS")
    return 0
