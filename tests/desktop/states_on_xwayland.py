#!/usr/bin/python3
"""The real program as an X client of a Weston's XWayland, offered the states it must not take
on every window in turn: a double click on the caption bar Weston draws round X windows, Weston's
keys for maximize (Super+Shift+M) and full screen (Super+Shift+F) and its resize (Super and the
right button dragged), which size a window without saying so in _NET_WM_STATE, and every button
of that caption bar: its icon does nothing, the splash's close box does nothing, the table's
gives a fresh table and a dialog's takes the dialog away.

Runs inside a D-Bus session, on a Weston nested in an X server of its own (with-weston.sh
--xwayland): DISPLAY names XWayland's display, where the project's X probe reads the windows
and sends clicks and keys through the compositor's seat. After each offer the program must run
on and the window stand where it stood, at its size, the splash and the table centred by that
caption bar's frame; the game is played on through AT-SPI, and
Yes in Quit? ends the program with status 0. Titles and sizes come from the layout table
(ZARVO_LAYOUT_TABLE).
"""

import os
import sys

from drive import atspi, layout_table, states, x_windows
from drive.checks import check

# Weston's caption bar for X windows: its icon at the left end and its close box at the right
# end, the middle of each this far in from the client area's edge and up from its top.
ICON_FROM_LEFT, CLOSE_FROM_RIGHT, BUTTON_ABOVE = 6, 13, 13
# The frame Weston draws round X windows: this wide at the sides and below, under a caption bar
# this high. A window nothing owns is centred by it; Weston places a dialog itself.
FRAME_SIDE, CAPTION_BAR = 6, 27
# Weston's resize: the right button dragged with Super held, here from the lower right corner
# inwards.
RESIZE = "Super+right-drag"
OFFERS = ("double click", "Super_L+Shift_L+m", "Super_L+Shift_L+f", RESIZE, "icon")


def placed(name):
    """The window's client area, once it keeps still, at its size."""
    caption = layout_table.title(name)
    place = x_windows.geometry(states.placed_x_window(caption))
    size = layout_table.client_size(name)
    check((place.width, place.height) == size,
          f"{caption!r} shows at {place}, not at its size {size}")
    return place


def check_centred(name, area):
    screen = x_windows.screen()
    left = (screen.width - area.width - 2 * FRAME_SIDE) / 2 + FRAME_SIDE
    top = (screen.height - area.height - CAPTION_BAR - FRAME_SIDE) / 2 + CAPTION_BAR
    check(abs(area.left - left) <= 0.5 and abs(area.top - top) <= 0.5,
          f"{layout_table.title(name)!r} shows at {area}, not centred by its frame with its "
          f"client area at {left},{top}")


def icon(area):
    return (area.left + ICON_FROM_LEFT, area.top - BUTTON_ABOVE)


def close_box(area):
    return (area.left + area.width - CLOSE_FROM_RIGHT, area.top - BUTTON_ABOVE)


def title_bar(area):
    """A place on the caption bar clear of its buttons and of the title."""
    return (area.left + area.width // 4, area.top - BUTTON_ABOVE)


def offer_all(program, name, offers=OFFERS):
    """Offers the window states it must refuse, and buttons that must leave it as it is."""
    area = placed(name)

    def send(what):
        if what == "double click":
            x_windows.click(title_bar(area))
            x_windows.click(title_bar(area))
        elif what == "icon":
            x_windows.click(icon(area))
        elif what == RESIZE:
            corner = (area.left + area.width - 10, area.top + area.height - 10)
            x_windows.drag(corner, (corner[0] - 90, corner[1] - 60), 3, "Super_L", seat=True)
        else:
            # Through the compositor's seat, as keys sent to XWayland never reach Weston.
            x_windows.run("keys", what, seat=True)

    return states.offer_all(program, name, area, offers, send, lambda: placed(name))


def check_dialog(program, table, _, name, opener):
    """Opens the dialog, offers it every state and closes it by its close box; opens it again
    and returns it."""
    atspi.press_button(table, "zarvo1", opener)
    area = offer_all(program, name)
    states.close_by_close_box(program, name, lambda: x_windows.click(close_box(area)))
    atspi.press_button(table, "zarvo1", opener)
    return atspi.wait_for(f"the dialog {layout_table.title(name)!r}",
                          lambda: atspi.showing_window(program.pid, name))


def check_splash(program):
    """The splash shows for two seconds, and the table may take its place at any moment: time
    for a double click and its close box only, and on a busy machine not even for that."""
    try:
        splash = offer_all(program, "Title", OFFERS[:1])
        check_centred("Title", splash)
        x_windows.click(close_box(splash))
        states.check_running(program, "the close box", "Title")
    except ValueError as gone:  # the probe found the splash no more
        if atspi.showing_window(program.pid, "Title"):
            raise
        print(f"the splash went before all was offered to it: {gone}")


def check_table(program):
    area = offer_all(program, "zarvo1")
    check_centred("zarvo1", area)
    return area


def fresh_table(program, area):
    table = states.fresh_table(program, lambda: x_windows.click(close_box(area)))
    return table, area


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} ZARVO", file=sys.stderr)
        return 2
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    return atspi.play_to_yes(
        [sys.argv[1]], environment,
        lambda program: states.play_life(program, check_splash, check_table, fresh_table,
                                         check_dialog))


if __name__ == "__main__":
    sys.exit(main())
