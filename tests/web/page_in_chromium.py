"""Checks the page around the game in headless Chromium, with classic scrollbars: at 1024 x 768
the page neither scrolls nor shows a scrollbar, to the wheel or End; the program's icon in the
table's caption bar and none in the others (never the toolkit's logo); shrunk to 640 x 360 and
grown back, every window, shown or hidden, stands whole and centred on it; smaller than the table,
the desktop scaled down as one and played by clicks there. Then the loading: on
a slow link the download shown under way; a program served as application/octet-stream
compiled from its bytes and played; a server that cannot send it, a page that says so and a
retry that plays; the page opened as a file, a page that says to serve it; no uncaught error.
Between them, Esc out of the game and back; on a phone, a stake typed through its keyboard and
a game played by taps; and a game played by the accessibility tree alone.
The page is served on 127.0.0.1 only, as play_in_chromium.py serves it, whose player this
shares.
    page_in_chromium.py SITE_DIR FACES_DIR"""

import os
import sys
import time
import types

import play_in_chromium as play
from drive import layout_table, rolls
from drive.picture import ink, same_ink
from drive.table_picture import FACE_NAMES, Faces

fail = play.fail

LARGE = (1024, 768)
SMALL = (640, 360)
PHONE = (412, 732)
TINY = (280, 240)
ENTRY = "zarvo-text-entry"


def centred_table(player, viewport):
    """The table, alone on the page and centred on it, once the page has been redrawn so."""
    deadline = time.monotonic() + 10
    while True:
        player.screenshot()
        found = player.lone_window("zarvo1")
        if found is not None:
            left, top, width, height = found[:4]
            if (abs(left - (viewport[0] - width) / 2) <= 1 and
                    abs(top - (viewport[1] - height) / 2) <= 1):
                return found
        if time.monotonic() > deadline:
            fail(f"at {viewport[0]} x {viewport[1]} the table does not stand whole and centred")
        time.sleep(0.1)


def icon_shown(player, window):
    """Whether the window's caption bar shows an icon: any second colour in the middle of the
    place at its left end where the toolkit draws one."""
    left, top, _, _ = window.outer
    border = window.left - left
    height = window.top - top - border
    middle = player.cut((left + border + height // 2 - 4, top + border + height // 2 - 4, 8, 8))
    return len({middle.pixel(x, y) for x in range(8) for y in range(8)}) > 1


def check_icon(player, window, own):
    if icon_shown(player, window) != own:
        fail(f"the {window.name} window's caption bar shows "
             f"{'no icon' if own else 'an icon it does not have'}")


def check_room(page):
    """The page as large as its viewport, with no scrollbar, once the program's canvas is on it."""
    deadline = time.monotonic() + 30
    while not page.evaluate("document.querySelector('canvas') !== null"):
        if time.monotonic() > deadline:
            fail("the program put no canvas on the page")
        time.sleep(0.1)
    sizes = page.evaluate("(e => [e.scrollWidth, e.scrollHeight, e.clientWidth, e.clientHeight,"
                          " innerWidth, innerHeight])(document.documentElement)")
    scroll_width, scroll_height, width, height, viewport_width, viewport_height = sizes
    if (width, height) != (viewport_width, viewport_height):
        fail(f"a scrollbar takes room from the page: {width} x {height} of "
             f"{viewport_width} x {viewport_height}")
    if scroll_width > width or scroll_height > height:
        fail(f"the page is {scroll_width} x {scroll_height}, larger than its viewport "
             f"{width} x {height}")


def wait_for_picture(player, shows, what, timeout=10):
    """Screenshots until shows() finds what it looks for in the last one."""
    deadline = time.monotonic() + timeout
    while True:
        player.screenshot()
        if shows():
            return
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.1)


def check_no_scroll(page, player):
    player.settled()
    before = player.lone_window("zarvo1")
    page.key("End")
    page.send("Input.dispatchMouseEvent", {"type": "mouseWheel", "x": 10, "y": 10,
                                           "deltaX": 0, "deltaY": 400})
    # The scroll, had there been one, is drawn by the time the page settles.
    player.settled()
    scrolled = page.evaluate("[scrollX, scrollY, document.scrollingElement.scrollTop]")
    if scrolled != [0, 0, 0] or player.lone_window("zarvo1") != before:
        fail(f"the wheel and End scrolled the page ({scrolled}) or moved the table")
    print(f"at {LARGE[0]} x {LARGE[1]}: the page fits and does not scroll")


def fit(page, site_url, faces):
    player = play.Player(page, 1)
    page.navigate(site_url)
    check_room(page)
    found, _, splash = play.whole_splash(page, site_url, player, faces, LARGE)
    frame = found[4:]
    splash_corner = play.caption_corner(player, splash)
    check_icon(player, splash, False)
    found = centred_table(player, LARGE)
    table = play.Window("zarvo1", found[0] + frame[0], found[1] + frame[1], frame)
    check_icon(player, table, True)
    check_no_scroll(page, player)

    def dialog(name, button, viewport):
        player.click(table.centre(button))
        return play.centred_dialog(player, name, frame, splash_corner, viewport)[0]

    # About hidden and Quit? showing at the large size; shrunk, Quit? and the table stand
    # centred on the small page, and About, hidden meanwhile, shows there centred too.
    about = dialog("about", "aboutcom", LARGE)
    check_icon(player, about, False)
    player.click(about.centre("Command1"))
    centred_table(player, LARGE)
    check_icon(player, dialog("quit", "closecom", LARGE), False)
    print("the program's icon on the table's caption bar, none on the splash's, About's and "
          "Quit?'s")
    page.resize(*SMALL)
    quit_dialog, _ = play.centred_dialog(player, "quit", frame, splash_corner, SMALL)
    player.click(quit_dialog.centre("nocom"))
    found = centred_table(player, SMALL)
    table = play.Window("zarvo1", found[0] + frame[0], found[1] + frame[1], frame)
    print(f"shrunk to {SMALL[0]} x {SMALL[1]}: Quit? and the table whole and centred")
    about = dialog("about", "aboutcom", SMALL)
    # Grown back with About showing: both centred on the large page again.
    page.resize(*LARGE)
    about, _ = play.centred_dialog(player, "about", frame, splash_corner, LARGE)
    player.click(about.centre("Command1"))
    found = centred_table(player, LARGE)
    table = play.Window("zarvo1", found[0] + frame[0], found[1] + frame[1], frame)
    print(f"grown back to {LARGE[0]} x {LARGE[1]}: About and the table whole and centred")
    check_scaled_down(page, player, table, frame)
    stake = stake_ink(page, player, table)
    check_way_out(page, player, table)
    return stake


def check_scaled_down(page, player, table, frame):
    """On a page smaller than the table the whole desktop shows scaled down as one: the table
    whole and centred, smaller by one factor in both directions; a click on its scaled About
    opens About, whose scaled OK closes it; grown back, the table stands centred as before."""
    player.settled()
    width, height = table.outer[2:]
    page.resize(*TINY)
    deadline = time.monotonic() + 10
    while True:
        player.settled()
        left, top, shown_width, shown_height = player.shot.bounding_box(player.background())
        scale = shown_height / height
        if (scale < 1 and abs(shown_width - width * scale) <= 1 and
                abs(left - (TINY[0] - shown_width) / 2) <= 1 and
                abs(top - (TINY[1] - shown_height) / 2) <= 1):
            break
        if time.monotonic() > deadline:
            fail(f"at {TINY[0]} x {TINY[1]} the table shows {shown_width} x {shown_height} at "
                 f"{left},{top}, not whole and centred, scaled from {width} x {height}")
        time.sleep(0.1)

    # The desktop is laid out at the page's size unscaled, each window centred on it.
    desktop = (TINY[0] / scale, TINY[1] / scale)

    def scaled_centre(name, control):
        x, y = play.centred_window(name, frame, desktop).centre(control)
        return x * scale, y * scale

    scaled_table = player.shot
    player.click(scaled_centre("zarvo1", "aboutcom"))
    wait_for_picture(player, lambda: player.shot != scaled_table,
                     f"at {TINY[0]} x {TINY[1]} a click on the scaled About opened nothing")
    player.click(scaled_centre("about", "Command1"))
    wait_for_picture(player, lambda: player.settled() == scaled_table,
                     f"at {TINY[0]} x {TINY[1]} a click on About's scaled OK did not close it")
    page.resize(*LARGE)
    centred_table(player, LARGE)
    print(f"at {TINY[0]} x {TINY[1]} the desktop scaled by {scale:.2f}, the table whole and "
          "centred, About opened and closed by clicks there; centred again once grown back")


def check_way_out(page, player, table):
    """Esc takes the keyboard out of the game, which takes Tab itself, to a button after it,
    and that button's Enter takes it back to the game, where Tab moves on as before."""
    player.click(table.centre("bet"))
    page.key("Escape")
    wait_for(page, "document.activeElement.id === 'to-game'",
             "Esc did not take the keyboard out of the game")
    page.key("Enter")
    wait_for(page, "document.activeElement.tagName === 'CANVAS'",
             "the way back did not give the keyboard back to the game")
    player.settled()
    before = player.cut(table.box("passbut"))
    page.key("Tab")
    page.key("Space")
    player.settled()
    if player.cut(table.box("passbut")) == before:
        fail("back in the game, Tab and Space from the bet box did not take the pass side")
    print("Esc left the game for the way back, whose Enter gave the keys back to it")


def stake_ink(page, player, table):
    """The ink of the stake typed into the bet box with a desktop's keys."""
    player.click(table.centre("bet"))
    page.key("a", 2)
    page.type_text(play.STAKE)
    page.key("Tab")
    player.settled()
    return ink(player.cut(table.box("bet", 3)))


def wait_for(page, expression, what, timeout=10):
    deadline = time.monotonic() + timeout
    while not page.evaluate(expression):
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.05)


def check_soft_keyboard(page, site_url, faces, stake):
    """On a phone: a tap on the bet box gives the browser's focus to a text field, so the
    phone's keyboard shows; the stake typed there through the input method reaches the box;
    Tab and Space take the pass side as ever; and a game is played by taps until it settles."""
    page.resize(*PHONE, mobile=True)
    player = play.Player(page, 1)
    found, _, _ = play.whole_splash(page, site_url, player, faces, PHONE)
    frame = found[4:]
    found = centred_table(player, PHONE)
    table = play.Window("zarvo1", found[0] + frame[0], found[1] + frame[1], frame)
    player.settled()
    pass_clear = player.cut(table.box("passbut"))
    bankroll_at_load = player.cut(table.box("moneyvarlbl"))
    page.tap(*table.centre("bet"))
    wait_for(page, f"document.activeElement.id === '{ENTRY}' && "
             f"document.activeElement.value === '0'",
             "a tap on the bet box gave no text field the browser's focus, holding its 0")
    page.key("Backspace")
    page.compose(play.STAKE)
    page.key("Tab")
    wait_for(page, "document.activeElement.tagName === 'CANVAS'",
             "Tab from the bet box left the browser's focus in its text field")
    player.settled()
    if not same_ink(ink(player.cut(table.box("bet", 3))), stake):
        fail(f"the stake {play.STAKE} typed through the phone's keyboard did not reach the bet "
             "box")
    page.key("Space")
    player.settled()
    if player.cut(table.box("passbut")) == pass_clear:
        fail("Tab and Space from the bet box did not take the pass side")
    for roll in range(1, 61):
        page.tap(*table.centre("roolincom"))
        player.settled()
        if Faces.value(player, table.box("roll1"), faces.big) is None:
            fail(f"roll {roll} by a tap showed no dice")
        if player.cut(table.box("passbut")) == pass_clear:
            break
    else:
        fail("no game played by taps settled in 60 rolls")
    if player.cut(table.box("moneyvarlbl")) == bankroll_at_load:
        fail("the game played by taps settled without moving the bankroll")
    check_no_faults(page, "the phone")
    print(f"on a phone: the stake typed through its keyboard, Tab and Space, and a game "
          f"settled by taps in {roll} rolls")


def notice(page, name, timeout=30):
    """The text of the page's notice `name` once it shows, its button focused if it has one."""
    deadline = time.monotonic() + timeout
    while page.evaluate(f"document.getElementById('{name}').hidden"):
        if time.monotonic() > deadline:
            fail(f"the page did not show its '{name}' notice")
        time.sleep(0.1)
    return page.evaluate(f"document.getElementById('{name}').innerText")


def check_no_faults(page, what):
    faults = [event for event in play.page_events(page) if play.is_fault(event)]
    if faults:
        fail(f"{what}: the page reported faults: {faults[:3]}")
    uncaught = [event for event in play.page_events(page)
                if event["method"] == "Runtime.exceptionThrown"]
    if uncaught:
        fail(f"{what}: uncaught errors: {uncaught[:3]}")


def press_button(page, element_id):
    """A click in the middle of the page's element, as a player's."""
    x, y = page.evaluate(f"(r => [r.x + r.width / 2, r.y + r.height / 2])"
                         f"(document.getElementById('{element_id}').getBoundingClientRect())")
    page.click(x, y)


def check_wrong_type(page, site_dir, faces):
    """A host that sends the program as another type than wasm: the page compiles it from its
    bytes, and a game plays."""
    class WrongType(play.serve_folder.Handler):
        extensions_map = {**play.serve_folder.Handler.extensions_map,
                          ".wasm": "application/octet-stream"}

    player = play.Player(page, 1)
    play.whole_splash(page, play.serve(site_dir, WrongType), player, faces)
    found, _ = player.wait_for_lone_window("zarvo1", 10)
    table = play.Window("zarvo1", found[0] + found[4], found[1] + found[5], found[4:])
    player.settled()
    # The bet box has the focus on a fresh table.
    page.key("End")
    page.key("Backspace")
    page.type_text("10")
    page.key("Tab")
    page.key("Space")
    page.key("Enter")
    deadline = time.monotonic() + 10
    while Faces.value(player, table.box("roll1"), faces.big) is None:
        if time.monotonic() > deadline:
            fail("served as application/octet-stream, the game did not roll the dice")
        time.sleep(0.1)
        player.screenshot()
    check_no_faults(page, "served as application/octet-stream")
    print("served as application/octet-stream: compiled from its bytes, the dice rolled")


def check_failure_and_retry(page, site_dir):
    """A server that cannot send the program: a page that says so in plain words, no uncaught
    error, and a retry that plays once the server can."""
    class Missing(play.serve_folder.Handler):
        missing = True

        def send_head(self):
            if Missing.missing and self.path.startswith("/zarvo.wasm"):
                self.send_error(404)
                return None
            return super().send_head()

    page.navigate(play.serve(site_dir, Missing))
    text = notice(page, "failed")
    if "could not send the game" not in text or "404" not in text:
        fail(f"a missing zarvo.wasm reads: {text!r}")
    if page.evaluate("document.activeElement.id") != "retry":
        fail("the failure page's Try again does not have the keyboard focus")
    check_no_faults(page, "a missing zarvo.wasm")
    Missing.missing = False
    press_button(page, "retry")
    page.browser.wait_for_event("Page.loadEventFired", page.session)
    play.Player(page, 1).wait_for_lone_window("Title", 30)
    check_no_faults(page, "the retry")
    print(f"a missing zarvo.wasm: \"{text.splitlines()[0]}\"; Try again played")


def check_local_file(page, site_dir):
    page.navigate("file://" + os.path.join(os.path.abspath(site_dir), "index.html"))
    text = notice(page, "failed")
    if "bash setup.sh web serve" not in text:
        fail(f"opened as a file, the page does not say how to serve it: {text!r}")
    check_no_faults(page, "opened as a file")
    print("opened as a file: the page says to serve it")


def check_progress(page, site_url):
    """On a slow link the page shows how much of the program has come, of how much."""
    page.send("Network.enable")
    page.send("Network.emulateNetworkConditions",
              {"offline": False, "latency": 40, "downloadThroughput": 2_000_000,
               "uploadThroughput": 500_000})
    page.navigate(site_url)
    deadline = time.monotonic() + 60
    while True:
        value, maximum, text = page.evaluate(
            "(p => [p.value, p.max, document.getElementById('progress-text').innerText])"
            "(document.getElementById('progress'))")
        if maximum / 10 < value < maximum and text.endswith(f" of {maximum / 1e6:.1f} MB"):
            break
        if time.monotonic() > deadline:
            fail(f"on a slow link the page shows no download under way: {value} of {maximum}, "
                 f"{text!r}")
        time.sleep(0.05)
    play.Player(page, 1).wait_for_lone_window("Title", 90)
    page.send("Network.emulateNetworkConditions",
              {"offline": False, "latency": 0, "downloadThroughput": -1,
               "uploadThroughput": -1})
    print(f"on a slow link: the download shown under way, \"{text}\"")


def accessible_nodes(page):
    """The page's accessibility tree as a screen reader gets it: role, name, value, checked
    and the element, of each node it does not ignore."""
    nodes = []
    for node in page.send("Accessibility.getFullAXTree")["nodes"]:
        if node.get("ignored"):
            continue
        checked = [item["value"]["value"] for item in node.get("properties", [])
                   if item["name"] == "checked"]
        nodes.append(types.SimpleNamespace(
            role=node["role"]["value"], name=node.get("name", {}).get("value", ""),
            value=node.get("value", {}).get("value", ""),
            checked=checked == ["true"], element=node.get("backendDOMNodeId")))
    return nodes


def accessible(page, role, name, timeout=10):
    """The node of that role whose name begins with `name`, once the tree has one."""
    deadline = time.monotonic() + timeout
    while True:
        found = [node for node in accessible_nodes(page)
                 if node.role == role and node.name.startswith(name)]
        if found:
            return found[0]
        if time.monotonic() > deadline:
            fail(f"the accessibility tree holds no {role} named '{name}'")
        time.sleep(0.1)


def activate(page, node):
    """A screen reader's default action on the node: its element clicked."""
    element = page.send("DOM.resolveNode", {"backendNodeId": node.element})["object"]
    page.send("Runtime.callFunctionOn", {"objectId": element["objectId"],
                                         "functionDeclaration": "function () { this.click(); }"})


def accessible_dice(page, place):
    """The values of the two dice at `place` ("you rolled", "opening roll") as the tree reads
    them, in words, as numbers; None for a place with no die."""
    values = []
    for which in ("first", "second"):
        word = accessible(page, "StaticText", f"{place}, {which} die: ").name.split(": ")[1]
        values.append(FACE_NAMES.index(word) + 1 if word in FACE_NAMES else None)
    return values


def check_accessible_game(page, site_url, faces):
    """A game played by the accessibility tree alone: the stake typed into the text field named
    Enter Bet, the radio Pass checked, Roll Dice pressed until the game settles, each roll's two
    dice read there as the page shows them, the message and the bankroll as those dice decide;
    then About and Quit? read and answered there."""
    page.send("Accessibility.enable")
    page.send("DOM.enable")
    page.navigate(site_url)
    player = play.Player(page, 1)
    found, _ = player.wait_for_lone_window("zarvo1", 30)
    table = play.Window("zarvo1", found[0] + found[4], found[1] + found[5], found[4:])
    bet = accessible(page, "textbox", "Enter Bet")
    page.send("DOM.focus", {"backendNodeId": bet.element})
    page.key("a", 2)
    page.send("Input.insertText", {"text": play.STAKE})
    activate(page, accessible(page, "radio", "Pass"))
    deadline = time.monotonic() + 10
    while not accessible(page, "radio", "Pass").checked:
        if time.monotonic() > deadline:
            fail("the radio Pass in the accessibility tree did not take the pass side")
        time.sleep(0.1)

    def roll(number):
        """What the tree reads after the roll, its dice found the page's."""
        activate(page, accessible(page, "button", "Roll Dice"))
        reading = {}

        def tree_reads_shown_dice():
            reading["tree"] = accessible_dice(page, "you rolled")
            reading["page"] = [Faces.value(player, table.box(name), faces.big)
                               for name in ("roll1", "roll2")]
            return None not in reading["tree"] and reading["tree"] == reading["page"]

        wait_for_picture(player, tree_reads_shown_dice,
                         f"roll {number}: the accessibility tree's dice are not the page's")
        message = accessible(page, "StaticText", "message:").name.split(":", 1)[1].strip()
        bankroll = accessible(page, "StaticText", "bankroll:").name
        return rolls.Shown(tuple(reading["tree"]), tuple(accessible_dice(page, "opening roll")),
                           message, accessible(page, "radio", "Pass").checked,
                           lambda amount: bankroll == f"bankroll: {amount:g}")

    settled, rolled, shown = rolls.play_game(roll, play.START_BANKROLL, int(play.STAKE))
    # The game as the tree's numbers decide it.
    outcome = play.settled_outcome(list(shown.small), list(shown.big), rolled)
    if outcome != settled:
        fail(f"the game the tree's dice {shown.small}, then {shown.big}, settle reads "
             f"'{layout_table.message(settled)}' there")
    message = layout_table.message(settled)
    bankroll = play.START_BANKROLL + rolls.MOVES[settled] * int(play.STAKE)
    # The program's focus follows the tree's to About, which draws it so, and leaves the tree's
    # there.
    about_unfocused = player.cut(table.box("aboutcom"))
    page.send("DOM.focus", {"backendNodeId": accessible(page, "button", "About").element})
    wait_for_picture(player, lambda: player.cut(table.box("aboutcom")) != about_unfocused,
                     "the program's focus did not follow the accessibility tree's to About")
    if page.evaluate("document.activeElement.textContent") != "About":
        fail("the program took the focus back from the accessibility tree's About")
    for button, title, text, answer in (
            ("About", "About Zarvo", "Ivo Marlen", "OK"),
            ("Close", "Quit?", "Are you sure you", "No")):
        activate(page, accessible(page, "button", button))
        accessible(page, "dialog", title)
        accessible(page, "StaticText", text)
        if any(node.name == "Roll Dice" for node in accessible_nodes(page)):
            fail(f"the table's buttons stay in the accessibility tree under {title}")
        activate(page, accessible(page, "button", answer))
        deadline = time.monotonic() + 10
        while any(node.role == "dialog" for node in accessible_nodes(page)):
            if time.monotonic() > deadline:
                fail(f"{answer} in the accessibility tree did not close {title}")
            time.sleep(0.1)
    accessible(page, "button", "Roll Dice")
    check_no_faults(page, "the accessibility tree's game")
    print(f"played by the accessibility tree alone: '{message}', the bankroll at {bankroll} "
          f"after {rolled} rolls; About and Quit? read and answered")


def checks(page, site_url, faces):
    site_dir = sys.argv[1]
    stake = fit(page, site_url, faces)
    check_soft_keyboard(page, site_url, faces, stake)
    page.resize(*play.VIEWPORT)
    check_progress(page, site_url)
    check_wrong_type(page, site_dir, faces)
    check_failure_and_retry(page, site_dir)
    check_accessible_game(page, site_url, faces)
    check_local_file(page, site_dir)


if __name__ == "__main__":
    play.run(__doc__, checks, LARGE, "page-in-chromium-fault.png", scrollbars=True)
