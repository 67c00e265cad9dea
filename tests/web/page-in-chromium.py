#!/usr/bin/env python3
"""Checks the page around the game in headless Chromium, with classic scrollbars: at 1024 x 768
the page neither scrolls nor shows a scrollbar, to the wheel or End; the program's icon in the
table's caption bar and none in the others (never the toolkit's logo); shrunk to 640 x 360 and
grown back, every window, shown or hidden, stands whole and centred on it.
The page is served on 127.0.0.1 only, as play-in-chromium.py serves it, whose player this
shares.
    page-in-chromium.py SITE_DIR FACES_DIR"""

import os
import runpy
import time
import types

here = os.path.dirname(os.path.abspath(__file__))
play = types.SimpleNamespace(**runpy.run_path(os.path.join(here, "play-in-chromium.py")))
fail = play.fail

LARGE = (1024, 768)
SMALL = (640, 360)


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
    centred_table(player, LARGE)
    print(f"grown back to {LARGE[0]} x {LARGE[1]}: About and the table whole and centred")


if __name__ == "__main__":
    play.run(__doc__, fit, LARGE, "page-in-chromium-fault.png", scrollbars=True)
