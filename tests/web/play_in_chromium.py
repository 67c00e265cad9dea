#!/usr/bin/env python3
"""Plays the browser build in headless Chromium and checks what a player sees: the splash framed
and centred, the table about two seconds later, a game played with the mouse and the keys until it
settles, each roll judged by the dice read off the screen, a refusal, About and Quit? over the
table and back where they were (About shown again by a key too), clicks on the table ignored while
Quit? shows, a fresh table after the close box, and Yes ending the program: the ended page, no
fault, nothing running after, and its button starting afresh; then a loss of the whole bankroll
ending it the same way, the Enter that rolled it not starting afresh. Then the splash again at
device-pixel ratio 2, the faces sharp.
Titles, sizes, places and messages come from the layout table that ZARVO_LAYOUT_TABLE names; the
page is served on 127.0.0.1 only.
    play_in_chromium.py SITE_DIR FACES_DIR"""

import functools
import os
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "setup",
                                "web"))

from drive import layout_table, rolls  # noqa: E402
from drive.checks import Failure  # noqa: E402
from chromium import Chromium  # noqa: E402
from drive.picture import ink, read_png, same_ink, write_png  # noqa: E402
from drive.table_picture import Faces, TablePicture  # noqa: E402
import serve as serve_folder  # noqa: E402

VIEWPORT = (640, 480)
STAKE = "20"
START_BANKROLL = 100
# Games played for the whole bankroll until one is lost; all are won one time in about 5,000.
LOSS_TRIES = 12
# Loads of the page until the splash is seen whole, which a busy machine may paint too late.
SPLASH_LOADS = 3
# Time for a game lost to the last coin to end the program.
ENDING_SECONDS = 3


def fail(text):
    raise Failure(text)


def serve(folder, handler=serve_folder.Handler):
    """A server for the folder on 127.0.0.1 and a free port, running until the program ends."""
    server = serve_folder.start(folder, handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_port}/"


class Window:
    """A window of the program on the page: its client area's top-left corner and its outer
    frame, in CSS pixels."""

    def __init__(self, name, left, top, frame):
        self.name = name
        self.left, self.top = left, top
        self.width, self.height = layout_table.client_size(name)
        border, title = frame
        self.outer = (left - border, top - title, self.width + 2 * border,
                      self.height + title + border)

    def box(self, control, inset=0):
        place = layout_table.control(self.name, control)
        return (self.left + place.left + inset, self.top + place.top + inset,
                place.width - 2 * inset, place.height - 2 * inset)

    def centre(self, control):
        x, y = layout_table.control(self.name, control).centre()
        return self.left + x, self.top + y

    def close_box(self):
        # Qt draws the close box at the right end of the caption bar.
        left, top, width, _ = self.outer
        return left + width - 14, top + 13


class Player:
    def __init__(self, page, scale):
        self.page = page
        self.scale = scale
        self.shot = None

    def screenshot(self):
        self.shot = read_png(self.page.screenshot())
        return self.shot

    def settled(self):
        """Screenshots until the page stops changing, so what is read is drawn."""
        time.sleep(0.15)
        before = self.screenshot()
        for _ in range(20):
            time.sleep(0.1)
            if self.screenshot() == before:
                return self.shot
            before = self.shot
        fail("the page keeps changing")

    def cut(self, box):
        s = self.scale
        left, top, width, height = box
        return self.shot.cut(left * s, top * s, width * s, height * s)

    def background(self):
        return self.shot.pixel(0, 0)

    def lone_window(self, name):
        """The outer frame of the one window on the page, if it has the size of `name`'s."""
        found = self.shot.bounding_box(self.background())
        if found is None:
            return None
        width, height = layout_table.client_size(name)
        left, top, outer_width, outer_height = (value // self.scale for value in found)
        border = (outer_width - width) / 2
        if border != int(border) or border < 0 or outer_height - height - border <= 0:
            return None
        return (left, top, outer_width, outer_height, int(border),
                outer_height - height - int(border))

    def wait_for_lone_window(self, name, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.screenshot()
            found = self.lone_window(name)
            if found is not None:
                return found, time.monotonic()
            time.sleep(0.05)
        fail(f"no window of {name}'s size showed within {timeout} s")

    def click(self, point):
        self.page.click(*point)

    def key(self, name, modifiers=0):
        self.page.key(name, modifiers)


def check_centred(outer, name, viewport=VIEWPORT):
    left, top, width, height = outer[:4]
    expected = ((viewport[0] - width) / 2, (viewport[1] - height) / 2)
    if abs(left - expected[0]) > 1 or abs(top - expected[1]) > 1:
        fail(f"the {name} stands at {left},{top}, not centred at {expected[0]},{expected[1]}")


def settled_outcome(come_out, dice, roll):
    """"won" or "lost", as the dice decide the pass side's game that settled on roll `roll`:
    the come-out's 7 or 11 wins, 2, 3 and 12 lose, and a point roll wins with the point and loses
    with a 7."""
    point = sum(come_out)
    if roll == 1:
        outcome = "won" if point in (7, 11) else "lost" if point in (2, 3, 12) else None
    else:
        outcome = "won" if sum(dice) == point else "lost" if sum(dice) == 7 else None
    if outcome is None:
        fail(f"the game settled on {dice} after the come-out {come_out}")
    return outcome


def centred_window(name, frame, viewport=VIEWPORT):
    width, height = layout_table.client_size(name)
    border, title = frame
    outer_width, outer_height = width + 2 * border, height + title + border
    left = round((viewport[0] - outer_width) / 2)
    top = round((viewport[1] - outer_height) / 2)
    return Window(name, left + border, top + title, frame)


def centred_dialog(player, name, frame, splash_corner, viewport=VIEWPORT):
    """The dialog `name`, framed and centred on the page to the pixel, which the program rounds
    as it places the window, and captioned as the splash is; a busy machine may draw it a while
    after the click that opened it."""
    centred = centred_window(name, frame, viewport)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        time.sleep(0.2)
        player.settled()
        for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1), (-1, 0), (0, -1), (-1, -1)):
            dialog = Window(name, centred.left + dx, centred.top + dy, frame)
            if caption_corner(player, dialog) == splash_corner:
                return dialog, player.cut(dialog.outer)
    fail(f"the {name} dialog is not framed and centred over the table, or shows an "
         "icon of its own")


def caption_corner(player, window):
    """The left end of the caption bar, with the window's icon."""
    left, top, _, _ = window.outer
    return player.cut((left, top, 20, window.top - top))


def whole_splash(page, site_url, player, faces, viewport=VIEWPORT):
    """Loads the page and reads the splash off it once it is drawn whole, its caption bar too;
    returns the splash's outer frame as found, when it was seen, and its window. A busy machine
    paints the splash late, so the table may take its place before a whole one is seen: the
    page is then loaded again, up to SPLASH_LOADS times."""
    for load in range(1, SPLASH_LOADS + 1):
        started = time.monotonic()
        page.navigate(site_url)
        # The splash, the only window, framed and centred; its frame is every window's.
        found, seen = player.wait_for_lone_window("Title", 30)
        print(f"the splash showed {1000 * (seen - started):.0f} ms after navigation")
        check_centred(found, "splash", viewport)
        frame = found[4:]
        splash = Window("Title", found[0] + frame[0], found[1] + frame[1], frame)
        corner = None
        while player.lone_window("Title") == found:
            if (corner is not None and caption_corner(player, splash) == corner and
                    Faces.value(player, splash.box("Image1"), faces.big) == 5):
                return found, seen, splash
            corner = caption_corner(player, splash)
            time.sleep(0.05)
            player.screenshot()
        print(f"load {load}: the table took the splash's place before it was seen whole")
    fail(f"in {SPLASH_LOADS} loads the splash was never seen whole, its big five in it")


def play(page, site_url, faces, events):
    player = Player(page, 1)
    found, splash_seen, splash = whole_splash(page, site_url, player, faces)
    frame = found[4:]
    splash_corner = caption_corner(player, splash)

    # The table replaces it a tick later.
    found, table_seen = player.wait_for_lone_window("zarvo1", 10)
    delay = 1000 * (table_seen - splash_seen)
    print(f"the table showed {delay:.0f} ms after the splash was seen")
    # Only a lower bound, and a loose one: the timer starts as the splash shows, but a busy machine
    # paints it late and sees it later still, which makes the figure smaller.
    if delay < 500:
        fail(f"the table came {delay:.0f} ms after the splash, not about 2000 ms")
    check_centred(found, "table")
    if tuple(found[4:]) != tuple(frame):
        fail("the table's frame is not the splash's")
    table = Window("zarvo1", found[0] + frame[0], found[1] + frame[1], frame)
    player.settled()
    if caption_corner(player, table) == splash_corner:
        fail("the table shows no icon of its own")
    bankroll_at_load = player.cut(table.box("moneyvarlbl"))

    def text_ink(text):
        """The ink of a text typed into the bet box, the focus moved on."""
        player.click(table.centre("bet"))
        player.key("a", 2)
        page.type_text(text)
        player.key("Tab")
        player.settled()
        return ink(player.cut(table.box("bet", 3)))

    reader = TablePicture(player, table.box, text_ink, faces, START_BANKROLL)

    # A refusal: a bet above the bankroll rolls nothing and says so.
    player.click(table.centre("bet"))
    player.key("End")
    player.key("Backspace")
    page.type_text(str(START_BANKROLL * 10))
    player.click(table.centre("passbut"))
    player.click(table.centre("roolincom"))
    player.settled()
    refusal = ink(player.cut(table.box("info")))
    dice_before = player.cut(table.box("roll1"))
    if not same_ink(refusal, text_ink(layout_table.message("notEnoughMoney"))):
        fail("a bet above the bankroll is not refused with its message")
    if player.cut(table.box("roll1")) != dice_before:
        fail("a refused bet rolled the dice")

    # The stake typed, the pass side taken, then Roll Dice, clicked on odd rolls and pressed with
    # Enter (the default button) on even ones, until the game settles, each roll judged by what
    # the table shows.
    player.click(table.centre("bet"))
    player.key("a", 2)
    page.type_text(STAKE)
    player.click(table.centre("passbut"))
    player.settled()
    if player.cut(table.box("passbut")) == reader.pass_clear:
        fail("a click on the pass button did not select it")

    def roll(number):
        """What the table shows after the roll, its texts read by their ink against that of the
        texts typed."""
        if number % 2:
            player.click(table.centre("roolincom"))
        else:
            player.key("Enter")
        player.settled()
        big, _ = reader.dice()
        if None in big:
            fail(f"roll {number}: no die face at the big dice")
        print(f"roll {number}: {big[0]} and {big[1]}")
        return reader.shown()

    settled, rolled, shown = rolls.play_game(roll, START_BANKROLL, int(STAKE))
    # The dice read off the screen decide the outcome.
    outcome = settled_outcome(list(shown.small), list(shown.big), rolled)
    if outcome != settled:
        fail(f"the settled game does not read '{layout_table.message(outcome)}'")
    print(f"the game settled: '{layout_table.message(outcome)}', the bankroll at "
          f"{START_BANKROLL + rolls.MOVES[outcome] * int(STAKE)}")

    def open_dialog(name, button):
        player.click(table.centre(button))
        return shown_dialog(name)

    def shown_dialog(name):
        return centred_dialog(player, name, frame, splash_corner)

    def check_gone(dialog, under):
        player.settled()
        if player.cut(dialog.outer) == under:
            fail(f"the {dialog.name} dialog is still showing")

    # About, hidden with OK by the keyboard and shown again where it was: by the keyboard, from
    # the About button, which kept the table's focus, and by a click. Shown again, it comes over
    # the table, which went to the top as the dialog hid, and it takes the keys.
    about, about_picture = open_dialog("about", "aboutcom")
    if Faces.value(player, about.box("Image2"), faces.big) != 3:
        fail("the About dialog does not show its big three")
    player.key("Space")
    check_gone(about, about_picture)
    player.key("Space")
    again, _ = shown_dialog("about")
    if (again.left, again.top) != (about.left, about.top):
        fail("About came back elsewhere")
    player.key("Space")
    check_gone(about, about_picture)
    again, _ = open_dialog("about", "aboutcom")
    if (again.left, again.top) != (about.left, about.top):
        fail("About came back elsewhere")
    player.click(about.centre("Command1"))
    check_gone(about, about_picture)

    # Quit, answered No (Tab from Yes, where the focus starts); a click on Roll Dice while it
    # shows does nothing; shown again where it was, then No by a click.
    player.settled()
    dice_before = player.cut(table.box("roll1")), player.cut(table.box("roll2"))
    quit_dialog, quit_picture = open_dialog("quit", "closecom")
    player.click(table.centre("roolincom"))
    # Qt for the browser raises the clicked table over the dialog, and the program brings the
    # dialog back over it once the table is drawn; keys typed in between go to the table, which
    # the dialog blocks, so the player looks at the page again before typing, as a person does.
    # A run on a busy machine ended the game here, by all signs with the Tab lost and the
    # Space taking Yes.
    player.settled()
    player.key("Tab")
    player.key("Space")
    check_gone(quit_dialog, quit_picture)
    if (player.cut(table.box("roll1")), player.cut(table.box("roll2"))) != dice_before:
        fail("a click on the table went through while Quit? showed")
    again, _ = open_dialog("quit", "closecom")
    if (again.left, again.top) != (quit_dialog.left, quit_dialog.top):
        fail("Quit? came back elsewhere")
    player.click(quit_dialog.centre("nocom"))
    check_gone(quit_dialog, quit_picture)

    # A click on the caption bar just right of the close box leaves the table as it is: there is
    # no maximize button.
    player.settled()
    before = player.lone_window("zarvo1")
    left, top, width, _ = table.outer
    player.click((left + width - 2, top + 11))
    player.settled()
    if player.lone_window("zarvo1") != before:
        fail("a click right of the close box changed the table's size or place")

    # The close box discards the table; the splash's next tick opens a fresh one with 100 and no
    # dice, where the old one stood. The page may show nothing between the two only for a frame.
    if player.cut(table.box("moneyvarlbl")) == bankroll_at_load:
        fail("the settled game left the bankroll at 100, where a fresh table could not be told")
    player.click(table.close_box())
    deadline = time.monotonic() + 5
    while True:
        player.screenshot()
        if (player.lone_window("zarvo1") is not None and
                player.cut(table.box("moneyvarlbl")) == bankroll_at_load and
                Faces.value(player, table.box("roll1"), faces.big) is None):
            break
        if time.monotonic() > deadline:
            fail("the close box brought no fresh table with the bankroll of 100")
        time.sleep(0.05)
    player.settled()

    # The fresh table played with the keys alone: the stake typed into the bet box, which has the
    # focus, the pass side taken with Tab and Space, and Roll Dice pressed with Enter.
    player.key("End")
    player.key("Backspace")
    page.type_text(STAKE)
    player.key("Tab")
    player.key("Space")
    player.key("Enter")
    player.settled()
    big = [Faces.value(player, table.box(name), faces.big) for name in ("roll1", "roll2")]
    small = [Faces.value(player, table.box(name), faces.small) for name in ("target1", "target2")]
    if None in big or small != big:
        fail("the keys alone did not roll the fresh table's come-out")
    print(f"the keys alone rolled {big[0]} and {big[1]} on the fresh table")

    # The bet's text copied in the game puts it on the clipboard, as on the desktop.
    player.click(table.centre("bet"))
    player.key("a", 2)
    page.copy()
    bet_text = page.clipboard_text()
    if not bet_text:
        fail("Control+C in the bet box put nothing on the clipboard")

    # Yes ends the program: every window goes, the page says so, nothing runs after.
    open_dialog("quit", "closecom")
    player.click(quit_dialog.centre("yescom"))
    check_ended(page, player, events, "Yes")
    check_copy_from_ended_page(page, bet_text)
    player.key("Enter")
    page.browser.wait_for_event("Page.loadEventFired", page.session)
    lose_everything(page, player, table, events)
    print("played in Chromium: splash, table, a refusal, a game settled, About, Quit?, "
          "a fresh table, Yes and the ended page, started afresh, the whole bankroll lost, the "
          "ended page and started afresh")


def page_events(page):
    """The events the browser has sent of this page and not yet handed out."""
    return [event for event in page.browser.events if event.get("sessionId") == page.session]


def ended(page):
    return page.evaluate("!document.getElementById('ended').hidden")


def check_ended(page, player, events, cause):
    """What ended the program leaves the page that says so, with no window of the program, no
    fault and nothing running; its button, which has the focus, starts afresh."""
    deadline = time.monotonic() + 5
    while not ended(page):
        if time.monotonic() > deadline:
            fail(f"{cause} did not bring the page that says the game has ended")
        time.sleep(0.1)
    if page.evaluate("document.querySelector('canvas') !== null"):
        fail(f"the program's windows are still on the page after {cause}")
    ended_picture = player.settled()
    # A tick of the splash's timer would open a table again if anything still ran.
    time.sleep(2.5)
    if player.screenshot() != ended_picture:
        fail(f"the page changed after {cause} had ended the game")
    faults = [event for event in events() if is_fault(event)]
    if faults:
        fail(f"the page reported faults: {faults[:3]}")
    if page.evaluate("document.activeElement.id") != "again":
        fail("the button that starts afresh does not have the keyboard focus")


def check_copy_from_ended_page(page, bet_text):
    """The words of the ended page, selected with a triple click and copied, are what the
    clipboard then holds, not what the ended program had put there."""
    words = page.evaluate("document.querySelector('#ended p').textContent")
    x, y = page.evaluate("(() => { const box = document.querySelector('#ended p')"
                         ".getBoundingClientRect(); return [box.x + box.width / 2, "
                         "box.y + box.height / 2]; })()")
    page.click(x, y, clicks=3)
    page.copy()
    # The program's copy, had it answered, writes the clipboard a moment later.
    time.sleep(0.5)
    copied = page.clipboard_text()
    if copied.strip() != words:
        fail(f"copying '{words}' from the ended page put {copied!r} on the clipboard "
             f"(the bet's text copied in the game was {bet_text!r})")
    print(f"'{words}' copied from the ended page")
    # The click took the focus from the button that starts afresh; Tab brings it back.
    page.key("Tab")
    if page.evaluate("document.activeElement.id") != "again":
        fail("Tab from the ended page's words does not reach the button that starts afresh")


def lose_everything(page, player, table, events):
    """A loss of the whole bankroll ends the program at once, as Yes does, and the Enter that
    rolled it does not go on to start afresh. Each game bets all of the bankroll on the pass
    side, rolled with Enter (the default button) until it settles, which a game won shows by
    its bankroll, doubled; up to LOSS_TRIES games."""
    player.wait_for_lone_window("Title", 30)
    player.wait_for_lone_window("zarvo1", 10)
    bankroll = START_BANKROLL
    for game in range(1, LOSS_TRIES + 1):
        player.settled()
        bankroll_before = player.cut(table.box("moneyvarlbl"))
        player.click(table.centre("bet"))
        player.key("a", 2)
        page.type_text(str(bankroll))
        player.click(table.centre("passbut"))
        for roll in range(1, rolls.ROLL_LIMIT + 1):
            player.key("Enter")
            player.settled()
            if player.cut(table.box("moneyvarlbl")) == bankroll_before:
                continue
            # Settled: lost, the program ends a moment after the page shows it; or won.
            deadline = time.monotonic() + ENDING_SECONDS
            while not ended(page) and time.monotonic() < deadline:
                time.sleep(0.1)
            if ended(page):
                check_ended(page, player, events, f"a loss of the whole bankroll of {bankroll} "
                            f"(game {game}, roll {roll})")
                print(f"game {game} lost the whole bankroll of {bankroll} at roll {roll}: "
                      "the game ended")
                # The Enter that ended it did not press the button; a new one does.
                player.key("Enter")
                page.browser.wait_for_event("Page.loadEventFired", page.session)
                player.wait_for_lone_window("Title", 30)
                return
            bankroll *= 2
            print(f"game {game} was won at roll {roll}: the bankroll at {bankroll}")
            break
        else:
            fail(f"game {game}: no game settled in {rolls.ROLL_LIMIT} rolls")
    fail(f"{LOSS_TRIES} games in a row were won, none lost the bankroll")


def is_fault(event):
    """An exception other than the program's own end, or a message of a trap or a hang."""
    if event["method"] == "Runtime.exceptionThrown":
        details = event["params"]["exceptionDetails"]
        text = str(details.get("exception", {}).get("description", details.get("text")))
        return "ExitStatus" not in text
    if event["method"] == "Runtime.consoleAPICalled":
        text = " ".join(str(argument.get("value", "")) for argument in event["params"]["args"])
        return any(sign in text for sign in ("RuntimeError", "unreachable", "asyncify", "Aborted"))
    return False


def check_sharp_at_scale_two(page, site_url, faces):
    player = Player(page, 2)
    page.navigate(site_url)
    found, _ = player.wait_for_lone_window("Title", 30)
    check_centred(found, "splash at scale 2")
    five = faces.big[4]
    sharp = five.scaled(2)
    # A busy machine may show a frame or two before the splash is drawn whole.
    deadline = time.monotonic() + 10
    while True:
        found = player.lone_window("Title")
        if found is not None:
            splash = Window("Title", found[0] + found[4], found[1] + found[5], found[4:])
            left, top, _, _ = splash.box("Image1")
            if player.cut((left, top, five.width, five.height)) == sharp:
                break
        if time.monotonic() > deadline:
            write_png(player.shot, "play-in-chromium-scale-2.png")
            fail("at device-pixel ratio 2 the splash's five is not drawn sharp, 2 x 2 pixels a "
                 "pixel (the page is in play-in-chromium-scale-2.png)")
        time.sleep(0.1)
        player.screenshot()
    print("at device-pixel ratio 2: the splash framed, centred, the five sharp")


def run(usage, checks, viewport, fault_picture, scrollbars=False):
    """Serves SITE_DIR of the command line, opens it in a tab of viewport's size and runs
    checks(page, site_url, faces) there; a fault leaves the page's picture in fault_picture."""
    if len(sys.argv) != 3:
        sys.exit(usage.split("\n    ", 1)[1])
    site_url = serve(sys.argv[1])
    faces = Faces(sys.argv[2])
    with tempfile.TemporaryDirectory() as profile, \
            Chromium(profile, scrollbars=scrollbars) as browser:
        page = browser.open_page(*viewport, 1)
        browser.send("Browser.grantPermissions",
                     {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"],
                      "origin": site_url.rstrip("/")})
        try:
            checks(page, site_url, faces)
        except Failure as fault:
            with open(fault_picture, "wb") as file:
                file.write(page.screenshot())
            print(f"FAIL: {fault}", file=sys.stderr)
            sys.exit(1)


def play_then_sharp(page, site_url, faces):
    play(page, site_url, faces, functools.partial(page_events, page))
    check_sharp_at_scale_two(page.browser.open_page(*VIEWPORT, 2), site_url, faces)


if __name__ == "__main__":
    run(__doc__, play_then_sharp, VIEWPORT, "play-in-chromium-fault.png")
