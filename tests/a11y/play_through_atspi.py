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
and the side, and the small dice show the come-out roll until it settles. A screen reader,
Orca, runs beside the program with its speech logged and no speech server, and must say after
each press what it changed: the dice rolled, the message and the bankroll. Titles, captions
and messages come from the layout table (ZARVO_LAYOUT_TABLE). Every wait is bounded; a failure
says what was expected and what AT-SPI or Orca gave.
"""

import argparse
import os
import pty
import re
import subprocess
import sys
import threading
import time

import gi

for folder in ("support", "desktop"):
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", folder))
import layout_table  # noqa: E402
import x_windows  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

WAIT_SECONDS = 20
STAKE = 10
# A game still open after this many rolls has stopped settling.
ROLL_LIMIT = 60
WORDS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6}
DICE_PLACES = {
    "large1": "you rolled, first die",
    "large2": "you rolled, second die",
    "small1": "opening roll, first die",
    "small2": "opening roll, second die",
}


class Failure(Exception):
    pass


class Hearing:
    """What a screen reader is given to say of each press, spoken() taking in what came since
    the last call, one utterance an item."""

    def __init__(self):
        self.said = []

    def await_on(self):
        pass

    def check_says(self, what, news):
        """Holds the next notification against the news expected, part by part, the full stops
        between them and at the end aside."""
        def notice():
            self.said += self.spoken()
            return next((said for said in self.said if said.startswith("notification ")), None)
        try:
            wait_for(f"the screen reader to be told what {what} changed", notice, seconds=10)
        except Failure as failure:
            raise Failure(f"{failure}; it had only {self.said}") from None
        heard = notice()
        self.said = self.said[self.said.index(heard) + 1:]
        print(f"the screen reader says {heard!r}")
        expected = "notification " + " ".join(news)
        check(heard.replace(".", "") == expected,
              f"after {what} the screen reader said {heard!r}, not {expected!r} with full stops")


class Orca(Hearing):
    """Orca, the screen reader, started on the session's accessibility bus; what it says is read
    from its debug log. The log goes to a terminal, which Orca writes a line at a time, and a
    thread takes it in as it comes. SPEECHD_CMD keeps Orca from starting a speech server, which
    would outlive the session. Orca 43 needs an X display. Its command refuses to start beside
    any other Orca of the user, another test's or the desktop's, and its --replace kills them:
    Orca is started as that command starts it, less the check, and under another name."""

    SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\{|None| voice=|$)", re.MULTILINE)
    START = "\n".join(("import sys",
                       "from orca import debug",
                       "debug.debugLevel, debug.eventDebugLevel = debug.LEVEL_ALL, debug.LEVEL_OFF",
                       "debug.debugFile = open(sys.argv[1], 'w')",
                       "from orca import orca",
                       "orca.getSettingsManager().activate(None, {})",
                       "sys.exit(orca.main())"))

    def __init__(self, environment):
        super().__init__()
        reader, writer = pty.openpty()
        self.process = subprocess.Popen(["/usr/bin/python3", "-c", self.START, f"/dev/fd/{writer}"],
                                        env=dict(environment, SPEECHD_CMD="/bin/false"),
                                        stdout=subprocess.DEVNULL, pass_fds=[writer])
        os.close(writer)
        self.log, self.read, self.unread = [], 0, b""
        threading.Thread(target=self._take_in, args=(reader,), daemon=True).start()

    def _take_in(self, reader):
        with os.fdopen(reader, "rb", buffering=0) as log:
            try:
                while chunk := log.read(65536):
                    self.log.append(chunk)
            except OSError:  # Orca ended: the terminal has no writer left
                pass

    def spoken(self):
        taken = len(self.log)
        said = self.unread + b"".join(self.log[self.read:taken])
        self.read = taken
        whole = said.rfind(b"\n") + 1
        said, self.unread = said[:whole], said[whole:]
        return self.SPOKEN.findall(said.replace(b"\r", b"").decode("utf-8", "replace"))

    def await_on(self):
        wait_for("Orca to start", lambda: "Screen reader on." in self.spoken())
        self.said = []

    def end(self):
        self.process.kill()
        self.process.wait(timeout=WAIT_SECONDS)


class Notices(Hearing):
    """Where Orca cannot run, what it speaks wherever the focus is: each notification that
    shows, as AT-SPI carries it, said as Orca says it."""

    def __init__(self):
        super().__init__()
        self.shown = []
        pyatspi.Registry.registerEventListener(self._take_in, "object:state-changed:showing")

    def _take_in(self, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.shown.append(f"notification {event.source.name}")

    def spoken(self):
        shown, self.shown = self.shown, []
        return shown

    def end(self):
        pyatspi.Registry.deregisterEventListener(self._take_in, "object:state-changed:showing")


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


def check(condition, message):
    if not condition:
        raise Failure(message)


def round_trip(accessible):
    """Every event the program sent before answering a call, taken in."""
    accessible.queryText().getText(0, -1)
    pump_events()


def roll_and_judge(roll_dice, bet, dice, message, bankroll, pass_side, orca):
    """Presses Roll Dice until the game settles and checks each roll and what Orca says of it;
    returns the message."""
    settled = {layout_table.message(name): direction
               for name, direction in (("won", 1), ("lost", -1), ("standoff", 0))}
    start = float(bankroll.name)
    come_out = None
    name_changes = []
    listener = lambda event: name_changes.append(event.source)  # noqa: E731
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    try:
        for roll in range(1, ROLL_LIMIT + 1):
            name_changes.clear()
            do_action(roll_dice, ("Press",))
            # Each throw names both large dice anew, the same value again included.
            for key in ("large1", "large2"):
                wait_for(f"roll {roll} to name the {key} die",
                         lambda: any(source == dice[key] for source in name_changes), seconds=5)
            round_trip(bet)
            values = {key: die_value(image) for key, image in dice.items()}
            small = (values["small1"], values["small2"])
            come_out = come_out or (values["large1"], values["large2"])
            print(f"roll {roll}: {values['large1']} and {values['large2']}, message "
                  f"{message.name!r}, bankroll {bankroll.name}")
            check(small == come_out,
                  f"roll {roll}: the small dice show {small}, not the come-out roll {come_out}")
            rolled = (f"{layout_table.caption('zarvo1', 'yourrolllbl')} {dice['large1'].name} "
                      f"and {dice['large2'].name}")
            if message.name == "":
                orca and orca.check_says(f"roll {roll}", [rolled])
                check(float(bankroll.name) == start,
                      f"roll {roll} settled nothing but moved the bankroll to {bankroll.name}")
                check(pass_side.getState().contains(pyatspi.STATE_CHECKED),
                      f"roll {roll} settled nothing but cleared the side")
                continue
            check(message.name in settled,
                  f"roll {roll}: the message line reads {message.name!r}, none of the settled "
                  f"games' messages {list(settled)}")
            moved = float(bankroll.name) - start
            check(moved == settled[message.name] * STAKE,
                  f"{message.name!r} moved the bankroll by {moved}, not by the stake {STAKE} "
                  "the message says")
            check(not pass_side.getState().contains(pyatspi.STATE_CHECKED),
                  f"{message.name!r} left the side chosen")
            orca and orca.check_says(
                f"roll {roll}", [rolled, message.name]
                + ([f"{layout_table.caption('zarvo1', 'moneylbl')} {bankroll.name}"] if moved
                   else []))
            announced = [message] + ([bankroll] if moved else [])
            for accessible in announced:
                wait_for(f"a name-change event from {accessible.description!r}",
                         lambda: any(source == accessible for source in name_changes),
                         seconds=5)
            return message.name
        raise Failure(f"no game settled in {ROLL_LIMIT} rolls")
    finally:
        pyatspi.Registry.deregisterEventListener(listener,
                                                 "object:property-change:accessible-name")


def refuse_bet(bet, message, roll_dice, orca):
    """A bet above the bankroll, refused with the message that says so."""
    bet.queryEditableText().setTextContents("1000")
    do_action(roll_dice, ("Press",))
    refused = layout_table.message("notEnoughMoney")
    wait_for(f"the message {refused!r}", lambda: message.name == refused)
    orca and orca.check_says("a bet above the bankroll", [refused])


def play(pid, orca=None):
    """Plays a game of the program; given a Hearing, holds what it says of each press too."""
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
    orca and orca.await_on()
    refuse_bet(bet, message, roll_dice, orca)

    bet.queryEditableText().setTextContents(str(STAKE))
    wait_for(f"the bet box to read '{STAKE}'",
             lambda: bet.queryText().getText(0, -1) == str(STAKE))
    outcome = roll_and_judge(roll_dice, bet, dice, message, bankroll, pass_side, orca)
    print(f"the game settled: {outcome!r}, bankroll {bankroll.name}")


def check_places(pid):
    """AT-SPI places the table, and finds and places Roll Dice, on the screen and in the window,
    and the bet box's first character, where the X server shows them, in the screen's pixels at
    the scale QT_SCALE_FACTOR sets, to a pixel of rounding."""
    scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
    table = find_table(find_application(pid))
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

    text = by_role_and_name(table, pyatspi.ROLE_TEXT,
                            layout_table.caption("zarvo1", "betlbl").strip()).queryText()
    character = x_windows.Rect(*text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS))
    check(character.width > 0 and character.within(shown("bet")),
          f"AT-SPI places the bet's first character at {tuple(character)}, out of the bet box "
          f"{tuple(shown('bet'))}")
    offset = text.getOffsetAtPoint(*middle(character), pyatspi.DESKTOP_COORDS)
    check(offset == 0, f"AT-SPI finds the bet's character {offset} in the middle of its first")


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


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the zarvo executable")
    arguments = parser.parse_args()

    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    orca = Orca(os.environ)
    program = subprocess.Popen([arguments.program], env=environment)
    try:
        play(program.pid, orca)
        check_places(program.pid)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        program.kill()
        program.wait(timeout=WAIT_SECONDS)
        orca.end()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
