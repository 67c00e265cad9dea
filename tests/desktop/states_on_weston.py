#!/usr/bin/python3
"""The real program natively on a Weston nested in an X server, offered the states it must not
take: the maximize button of the caption bar Qt draws, and Weston's keys for maximize
(Super+Shift+M) and full screen (Super+Shift+F), on every window in turn.

Runs inside a D-Bus session, with WAYLAND_DISPLAY naming the compositor and DISPLAY the X server
it is nested in, whose screen is the compositor's output: clicks and keys are sent there through
the project's X probe, and where a window stands is read from that screen's pixels, as Wayland
tells a client nothing of it. After each offer the program must run on and the window stand as
it stood, at its size; the game is played on through AT-SPI, and Yes in Quit? ends the program
with status 0. Titles and sizes come from the layout table (ZARVO_LAYOUT_TABLE).
"""

import os
import re
import subprocess
import sys
import time

for folder in ("a11y", "support"):
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", folder))
import layout_table  # noqa: E402
import play_through_atspi as atspi  # noqa: E402
import x_windows  # noqa: E402

# The caption bar Qt's Wayland decoration (bradient) draws: its frame around the client area,
# and the middle of each of its buttons, from the frame's right edge and top.
FRAME_LEFT, FRAME_TOP, FRAME_RIGHT, FRAME_BOTTOM = 3, 30, 3, 3
BUTTON_FROM_RIGHT = {"maximize": 40}
BUTTON_FROM_TOP = 15
OFFERS = ("maximize button", "Super_L+Shift_L+m", "Super_L+Shift_L+f")
# Long enough for the compositor's answer, a frame drawn at the new size and its undoing.
SETTLE_SECONDS = 0.8
# A window that has kept still this long stands where it will stay.
STEADY_SECONDS = 0.3


def screen_pixels():
    """The screen of the X server as rows of RGB bytes."""
    picture = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                             capture_output=True, check=True, timeout=x_windows.TOOL_SECONDS).stdout
    # P6, width, height and the largest value, each followed by one white-space byte.
    header = re.match(rb"P6\s(\d+)\s(\d+)\s255\s", picture)
    width, height = int(header[1]), int(header[2])
    data = picture[header.end():]
    return [data[row * width * 3:(row + 1) * width * 3] for row in range(height)]


def steady_desktop():
    """The screen once the compositor has done drawing its desktop (it fades in at start)."""
    shots = [screen_pixels()]

    def steady():
        time.sleep(STEADY_SECONDS)
        shots.append(screen_pixels())
        return shots[-1] == shots[-2]

    atspi.wait_for("the desktop to keep still", steady)
    return shots[-1]


def changed_area(before, after, ignored=None, tolerance=0):
    """The smallest rectangle holding every pixel that differs, by more than `tolerance` in a
    channel where given, outside `ignored`."""
    left = top = right = bottom = None
    for y, (old, new) in enumerate(zip(before, after)):
        if old == new:
            continue
        if tolerance:
            differing = sorted({i // 3 for i, (a, b) in enumerate(zip(old, new))
                                if abs(a - b) > tolerance})
        else:
            differing = [x for x in range(len(new) // 3)
                         if old[x * 3:x * 3 + 3] != new[x * 3:x * 3 + 3]]
        columns = [x for x in differing if not (ignored and ignored.contains((x, y)))]
        if columns:
            left = columns[0] if left is None else min(left, columns[0])
            right = columns[-1] if right is None else max(right, columns[-1])
            top = y if top is None else top
            bottom = y
    if left is None:
        return None
    return x_windows.Rect(left, top, right - left + 1, bottom - top + 1)


def outer_size(name):
    width, height = layout_table.client_size(name)
    return width + FRAME_LEFT + FRAME_RIGHT, height + FRAME_TOP + FRAME_BOTTOM


def window_area(desktop, name, ignored=None):
    """Where the window of this name stands, framed, once it keeps still; judged by its lower
    right corner, as `ignored` (the caption bar of the window below, which turns grey) may hide
    part of its top."""
    width, height = outer_size(name)
    place, since = None, 0.0

    def steady():
        nonlocal place, since
        now, area = time.monotonic(), changed_area(desktop, screen_pixels(), ignored)
        current = area and x_windows.Rect(area.left + area.width - width,
                                          area.top + area.height - height, width, height)
        if current != place:
            place, since = current, now
        return current is not None and now - since >= STEADY_SECONDS

    atspi.wait_for(f"the window {layout_table.title(name)!r} to keep still", steady)
    return place


def caption_button(area, button):
    return (area.left + area.width - BUTTON_FROM_RIGHT[button], area.top + BUTTON_FROM_TOP)


def offer(program, desktop, name, area, what, ignored=None):
    """Offers the window a state it must refuse; it must stand as it stood, and the program
    run on."""
    if what == "maximize button":
        x_windows.click(caption_button(area, "maximize"))
    else:
        x_windows.run("keys", what)
    time.sleep(SETTLE_SECONDS)
    status = program.poll()
    atspi.check(status is None, f"{what} on {layout_table.title(name)!r} ended the program "
                f"with status {status}")
    now = window_area(desktop, name, ignored)
    print(f"{layout_table.title(name)!r} after {what}: {now}")
    # Where a window stands is the compositor's choice on Wayland; its size is the program's.
    atspi.check((now.width, now.height) == (area.width, area.height),
                f"after {what}, {layout_table.title(name)!r} is {now.width}x{now.height}, "
                f"not {area.width}x{area.height}")
    return now


def check_dialog(program, table, table_area, name, opener):
    """Opens the dialog and offers it every state; returns it, still showing."""
    # The table's caption bar turns grey as the dialog takes the focus: not the dialog's.
    band = x_windows.Rect(table_area.left, table_area.top, table_area.width, FRAME_TOP)
    desktop = screen_pixels()
    atspi.press_button(table, "zarvo1", opener)
    dialog = atspi.wait_for(f"the dialog {layout_table.title(name)!r}",
                            lambda: atspi.showing_window(program.pid, name))
    area = window_area(desktop, name, band)
    for what in OFFERS:
        area = offer(program, desktop, name, area, what, band)
    return dialog


def play_life(program, desktop):
    pid = program.pid
    atspi.wait_for("the splash", lambda: atspi.showing_window(pid, "Title"))
    splash = window_area(desktop, "Title")
    x_windows.click(caption_button(splash, "maximize"))
    time.sleep(SETTLE_SECONDS)
    atspi.check(program.poll() is None, "the splash's maximize button ended the program")

    atspi.wait_for("the splash to go", lambda: not atspi.showing_window(pid, "Title"))
    # The desktop without the splash, for the table alone to stand out from.
    area = window_area(desktop, "zarvo1")
    for what in OFFERS:
        area = offer(program, desktop, "zarvo1", area, what)
    atspi.play(pid)
    table = atspi.find_table(atspi.find_application(pid))

    about = check_dialog(program, table, area, "about", "aboutcom")
    atspi.press_button(about, "about", "Command1")
    atspi.wait_for("About to go", lambda: not atspi.showing_window(pid, "about"))
    quit_dialog = check_dialog(program, table, area, "quit", "closecom")
    atspi.press_button(quit_dialog, "quit", "yescom")


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} ZARVO", file=sys.stderr)
        return 2
    desktop = steady_desktop()
    environment = dict(os.environ, QT_QPA_PLATFORM="wayland")
    environment.pop("DISPLAY")
    return atspi.play_to_yes([sys.argv[1]], environment,
                             lambda program: play_life(program, desktop))

if __name__ == "__main__":
    sys.exit(main())
