#!/usr/bin/python3
"""The real program natively on a headless mutter, offered the states it must not take on every
window in turn: mutter's keys for maximize (Super+Up, Alt+F10), full screen (Super+F, bound here
as mutter binds none) and F11; then minimize (Super+H), after which Alt+Tab must bring the
table back, and which must leave a dialog standing with the keyboard. While a dialog is up, a
click on the table and its caption buttons, where the dialog leaves them bare, do nothing, and
the dialog keeps the keyboard.
The caption bar the program draws must show the splash's and the table's buttons
and no others, and the splash's close box must do nothing. A touch on the table's contents is
the table's: one slid from there over its close box neither closes nor moves the table, and one
on About opens About.

Runs inside mutter's D-Bus session (with-wayland-compositor.sh mutter): keys and clicks go through a
remote-desktop session, and where a window stands is read from the pixels of its screen cast, as
Wayland tells a client nothing of it. After each offer the program must run on and the window
stand where it stood, at its size; the game is played on through AT-SPI, and Yes in Quit? ends
the program with status 0. Titles and sizes come from the layout table (ZARVO_LAYOUT_TABLE).
"""

import os
import subprocess
import sys
import time

from drive import atspi, layout_table, states, x_windows

import mutter_remote
import states_on_weston

FRAME = layout_table.caption_frame()
REFUSED = ("Super+Up", "Alt+F10", "Super+f", "F11")
# mutter dithers its background: a pixel counts as changed beyond this much in a channel.
DITHER = 2


def changed_area(before, after, ignored=None):
    return states_on_weston.changed_area(before, after, ignored, DITHER)


def outer_size(name):
    width, height = layout_table.client_size(name)
    return width + FRAME.left + FRAME.right, height + FRAME.top + FRAME.bottom


def steady_area(desktop, desk, name, ignored=None):
    """Where the window of this name stands, framed, once it keeps still, judged by its lower
    right corner; None once nothing of it shows."""
    return steady_picture(desktop, desk, name, ignored)[0]


def steady_picture(desktop, desk, name, ignored=None):
    """Where the window of this name stands once it keeps still, as steady_area, and the
    screen it was last seen there on: a window that soon goes (the splash) is judged on that
    screen, not on one taken after, when it may have gone."""
    width, height = outer_size(name)
    shown, since, picture = "none yet", 0.0, None

    def steady():
        nonlocal shown, since, picture
        now, picture = time.monotonic(), desktop.pixels()
        area = changed_area(desk, picture, ignored)
        current = area and x_windows.Rect(area.left + area.width - width,
                                          area.top + area.height - height, width, height)
        if current != shown:
            shown, since = current, now
        return now - since >= states.STEADY_SECONDS

    atspi.wait_for(f"the window {layout_table.title(name)!r} to keep still", steady)
    return shown, picture


def steady_screen(desktop):
    """The screen once mutter has done drawing (it fades a window out as it goes)."""
    shots = [desktop.pixels()]

    def steady():
        time.sleep(states.STEADY_SECONDS)
        shots.append(desktop.pixels())
        return shots[-1] == shots[-2]

    atspi.wait_for("the screen to keep still", steady)
    return shots[-1]


def minimize_and_back(program, desktop, desk, name, area, ignored=None):
    """Super+H: the window stays where it stood, or, the table alone, which has a minimize
    button, goes and Alt+Tab gives it back there, at its size."""
    title = layout_table.title(name)

    def inside(shot):
        return [row[area.left * 3:(area.left + area.width) * 3]
                for row in shot[area.top:area.top + area.height]]

    def send(what):
        desktop.keys("Super+h")
        states.check_running(program, "Super+H", name)
        # Gone where the screen there is as it was before the window showed.
        if changed_area(inside(desk), inside(desktop.pixels())) is None:
            print(f"{title!r} went on Super+H")
            atspi.check(name == "zarvo1", f"Super+H minimized {title!r}, which has no way to be")
            desktop.keys("Alt+Tab")

    # Where it shows again is mutter's choice; its size is the program's.
    states.offer(program, name, area, "Super+H (and Alt+Tab if it went)", send,
                 lambda: steady_area(desktop, desk, name, ignored), size_only=True)


def check_window(program, desktop, desk, name, ignored=None):
    title = layout_table.title(name)
    window = atspi.wait_for(f"{title!r} to show", lambda: atspi.showing_window(program.pid, name))
    # The keys go to the window that holds the keyboard.
    atspi.wait_for(f"{title!r} to be active",
                   lambda: window.getState().contains(atspi.pyatspi.STATE_ACTIVE))
    area = steady_area(desktop, desk, name, ignored)
    print(f"{layout_table.title(name)!r} shows at {area}")
    atspi.check(area is not None, f"{layout_table.title(name)!r} does not show")
    states.offer_all(program, name, area, REFUSED, desktop.keys,
                     lambda: steady_area(desktop, desk, name, ignored))
    minimize_and_back(program, desktop, desk, name, area, ignored)
    atspi.check(window.getState().contains(atspi.pyatspi.STATE_ACTIVE),
                f"{title!r} lost the keyboard to Super+H")
    return area


def touch_point(area, x, y):
    """A point of the client area of the window framed at `area` on the screen."""
    return (area.left + FRAME.left + x, area.top + FRAME.top + y)


def check_touch_slid_to_close_box(program, desktop, desk, table, area):
    """A finger put down on the table's contents and lifted over its close box: the table's,
    not its caption bar's, so the table stays, where it stood."""
    width, _ = layout_table.client_size("zarvo1")
    start = touch_point(area, width - 6, 6)
    close = states_on_weston.caption_button("zarvo1", area, "close")
    desktop.touch([(start[0] + (close[0] - start[0]) * step // 4,
                    start[1] + (close[1] - start[1]) * step // 4) for step in range(5)])
    states.check_running(program, "a touch lifted over the close box", "zarvo1")
    atspi.check(atspi.showing(table), "a touch put down on the table and lifted over its close "
                "box closed the table")
    now = steady_area(desktop, desk, "zarvo1")
    atspi.check(now == area, f"a touch slid over the table took it from {area} to {now}")


def check_dialog(program, desktop, table, table_area, name, opener, touched=False):
    """Opens the dialog, by a touch on its opener if `touched`, and offers it every state;
    returns it, still showing."""
    # The table's caption bar turns grey as the dialog takes the focus: not the dialog's.
    band = x_windows.Rect(table_area.left, table_area.top, table_area.width, FRAME.top)
    desk = steady_screen(desktop)
    if touched:
        x, y = layout_table.control("zarvo1", opener).centre()
        desktop.touch([touch_point(table_area, x, y)])
    else:
        atspi.press_button(table, "zarvo1", opener)
    dialog = atspi.wait_for(f"the dialog {layout_table.title(name)!r}",
                            lambda: atspi.showing_window(program.pid, name))
    area = check_window(program, desktop, desk, name, band)
    states_on_weston.check_blocked(program, dialog, name, table_area, desktop.click,
                                   desktop.pixels, area, DITHER)
    return dialog


def check_splash(program, desktop, desk):
    splash, picture = steady_picture(desktop, desk, "Title")
    # The splash shows for two seconds, and the table may take its place at any moment: time
    # for its caption bar and its close box only, and the program must run on.
    states_on_weston.check_caption_bar("Title", splash, picture)
    desktop.click(states_on_weston.caption_button("Title", splash, "close"))
    states.check_running(program, "the close box", "Title")


def check_table(program, desktop, desk):
    area = check_window(program, desktop, desk, "zarvo1")
    # The dialogs' caption bars are checked on Weston, where a dialog stands apart from the
    # table; mutter may place it over the table, whose frame then hides where it stands.
    states_on_weston.check_caption_bar("zarvo1", area, desktop.pixels())
    return area


def check_touches(program, desktop, desk, area):
    table = atspi.find_table(atspi.find_application(program.pid))
    check_touch_slid_to_close_box(program, desktop, desk, table, area)
    return table, area


def play_life(program, desktop, desk):
    # About is opened by a touch on its button, Quit? by AT-SPI.
    states.play_life(program, lambda program: check_splash(program, desktop, desk),
                     lambda program: check_table(program, desktop, desk),
                     lambda program, area: check_touches(program, desktop, desk, area),
                     lambda program, table, area, name, opener: check_dialog(
                         program, desktop, table, area, name, opener, name == "about"))


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} ZARVO", file=sys.stderr)
        return 2
    # mutter binds no key to full screen; this session's settings are the test's own.
    subprocess.run(["gsettings", "set", "org.gnome.desktop.wm.keybindings", "toggle-fullscreen",
                    "['<Super>f']"], check=True, timeout=x_windows.TOOL_SECONDS)
    desktop = mutter_remote.Desktop()
    # mutter makes its touch screen at the first touch; made before the program starts, the
    # program's seat has it from the start.
    desktop.touch([(0, 0)])
    desk = desktop.pixels()
    environment = dict(os.environ, QT_QPA_PLATFORM="wayland")
    try:
        return atspi.play_to_yes([sys.argv[1]], environment,
                                 lambda program: play_life(program, desktop, desk))
    finally:
        desktop.close()


if __name__ == "__main__":
    sys.exit(main())
