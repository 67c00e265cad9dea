#!/usr/bin/python3
"""Plays the real zarvo.exe under Wine on an X desktop with a window manager and checks from
outside what a player sees: the splash, the table after it, each window's caption bar, a game
played with the mouse and the keys until it settles, each roll judged by what any settled or
open game shows on the screen, the dialogs, a fresh table after the close box, and Yes in the
Quit dialog ending the program with status 0. Titles, places and messages come from the
layout table that ZARVO_LAYOUT_TABLE names; ZARVO_WINE is the Wine loader (in-wine.sh).
    play_under_wine.py ZARVO_EXE FACES_DIR PROGRAM_ICON"""

import os
import subprocess
import sys
import tempfile
import time

from drive import layout_table, rolls, x_windows
from drive.checks import Failure, check
from drive.picture import ink
from drive.table_picture import Faces, TablePicture

STAKE = 20
START_BANKROLL = 100
# Wine hands a window's buttons on as Motif decorations.
MINIMIZE_BUTTON, MAXIMIZE_BUTTON = 0x20, 0x40
# Faults of the window hints are collected, so the rest of the run still shows what it sees.
faults = []


def complain(fault):
    print(f"FAULT: {fault}", file=sys.stderr)
    faults.append(fault)


class Window:
    """One of the program's X windows, looked at in its client area."""

    def __init__(self, name, seconds):
        self.name = name
        self.id = x_windows.wait_for_window(layout_table.title(name), seconds)
        self.shot = None

    def settled(self):
        """Screenshots until the window stops changing, so a roll is read only once drawn."""
        time.sleep(0.3)
        before = self.shot = x_windows.picture(self.id)
        for _ in range(10):
            time.sleep(0.2)
            self.shot = x_windows.picture(self.id)
            if self.shot == before:
                return
            before = self.shot
        raise Failure("the window keeps changing")

    def cut(self, box):
        return self.shot.cut(*box)

    def click(self, control):
        x_windows.click_in(self.id, layout_table.control(self.name, control).centre())

    def place(self):
        area = x_windows.geometry(self.id)
        return area.left, area.top

    def check_client_size(self, what):
        area, size = x_windows.geometry(self.id), layout_table.client_size(self.name)
        check((area.width, area.height) == size, f"{what} client area {area.width}x{area.height}"
              f", not {size[0]}x{size[1]}")


def box(control, inset=0):
    """A control's place in the table's client area, shrunk by `inset` on each side."""
    place = layout_table.control("zarvo1", control)
    return (place.left + inset, place.top + inset, place.width - 2 * inset,
            place.height - 2 * inset)


def wait_gone(name):
    x_windows.wait_for_window_gone(layout_table.title(name), 60)


def skips_taskbar(window):
    """Wine turns an owned or tool window's missing taskbar button into this X state."""
    return "_NET_WM_STATE_SKIP_TASKBAR" in x_windows.states(window.id)


def has_button(window, button):
    decorations = x_windows.motif_decorations(window.id)
    check(decorations is not None, f"window {window.id} has no Motif hints")
    return decorations & button != 0


def has_fixed_size(window):
    """A fixed border, as Wine hands it on: equal minimum and maximum sizes."""
    minimum, maximum = x_windows.size_limits(window.id)
    return minimum is not None and minimum == maximum


def check_caption_bar(window, name):
    """The splash and the dialogs: a close box, no other button and a fixed border."""
    if has_button(window, MINIMIZE_BUTTON):
        complain(f"the {name} has a minimize button")
    if has_button(window, MAXIMIZE_BUTTON):
        complain(f"the {name} has a maximize button")
    if not has_fixed_size(window):
        complain(f"the {name} can be resized")


def check_dialog(dialog, table, name, splash_icon):
    """Above the table, no taskbar button, and no icon of its own, so the icon Wine stands in
    with is the splash's, not the table's."""
    if not skips_taskbar(dialog):
        complain(f"the {name} dialog has a taskbar button")
    stacking = x_windows.stacking()
    check(table.id in stacking and dialog.id in stacking[stacking.index(table.id) + 1:],
          f"the {name} dialog is not above the table")
    check_caption_bar(dialog, f"{name} dialog")
    if x_windows.icon(dialog.id) != splash_icon:
        complain(f"the {name} dialog shows an icon of its own")


def shows_program_icon(table, program_icon):
    """The table's icon is the program's: Wine hands on the 32 x 32 image in 16 colours, flattened
    on black here, whose colours come out a shade apart."""
    width, height, *pixels = map(int, x_windows.icon(table.id).split("\n")[0].split())
    flat = bytearray()
    for argb in pixels[:width * height]:
        alpha = argb >> 24 & 0xFF
        flat += bytes((argb >> shift & 0xFF) * alpha // 255 for shift in (16, 8, 0))
    with tempfile.TemporaryDirectory() as scratch:
        shown = os.path.join(scratch, "shown.ppm")
        with open(shown, "wb") as file:
            file.write(b"P6\n%d %d\n255\n" % (width, height) + bytes(flat))
        expected = os.path.join(scratch, "expected.ppm")
        subprocess.run(["convert", f"{program_icon}[1]", "-background", "black", "-flatten",
                        expected], check=True, timeout=x_windows.TOOL_SECONDS)
        differing = subprocess.run(["compare", "-metric", "AE", "-fuzz", "15%", shown, expected,
                                    "null:"], capture_output=True, text=True,
                                   timeout=x_windows.TOOL_SECONDS).stderr.strip()
    return differing == "0"


def play_game(table, faces):
    """The stake typed, the pass side taken, then Roll Dice, clicked on odd rolls and pressed
    with Enter (the default button) on even ones, until the game settles; each roll judged by
    what the table shows, its texts read by their ink against that of the texts it may read,
    each typed into the bet box (and the focus moved on, so that no text cursor shows)."""

    def text_ink(text):
        table.click("bet")
        x_windows.run("keys", "Control_L+a")
        x_windows.run("type", text)
        x_windows.run("keys", "Tab")
        table.settled()
        return ink(table.cut(box("bet", 3)))

    table.settled()
    reader = TablePicture(table, box, text_ink, faces, START_BANKROLL)
    table.click("bet")
    x_windows.run("keys", "End", "BackSpace")
    x_windows.run("type", str(STAKE))
    table.click("passbut")
    table.settled()
    check(table.cut(box("passbut")) != reader.pass_clear,
          "a click on the pass button did not select it")

    def roll(number):
        if number % 2:
            table.click("roolincom")
        else:
            x_windows.run("keys", "Return")
        table.settled()
        big, small = reader.dice()
        for place, value in zip(("die1", "die2", "small1", "small2"), big + small):
            check(value is not None, f"no die face at the place of {place}")
        print(f"roll {number}: {big[0]} and {big[1]}")
        return reader.shown()

    settled, _, _ = rolls.play_game(roll, START_BANKROLL, STAKE)
    print(f"the game settled: '{layout_table.message(settled)}', the bankroll at "
          f"{START_BANKROLL + rolls.MOVES[settled] * STAKE}")
    return reader


def show_twice(table, name, label, opener, answers, splash_icon, last_answer):
    """The dialog opened, checked, answered with the keys and opened again where it was; then
    answered by last_answer(dialog)."""
    table.click(opener)
    dialog = Window(name, 60)
    check_dialog(dialog, table, label, splash_icon)
    place = dialog.place()
    x_windows.run("keys", *answers)
    wait_gone(name)
    table.click(opener)
    dialog = Window(name, 60)
    check(dialog.place() == place, f"{label} came back elsewhere")
    last_answer(dialog)
    wait_gone(name)


def play(game, faces, program_icon):
    splash = Window("Title", 120)
    splash_seen = time.monotonic()
    if not skips_taskbar(splash):
        complain("the splash has a taskbar button")
    splash_icon = x_windows.icon(splash.id)
    check_caption_bar(splash, "splash")
    splash.check_client_size("splash")

    table = Window("zarvo1", 60)
    delay = int(1000 * (time.monotonic() - splash_seen))
    print(f"the table showed {delay} ms after the splash was seen")
    # Only a lower bound: a slow machine sees the splash late, which makes the figure smaller.
    check(delay >= 1000, f"the table came {delay} ms after the splash, not about 2000 ms")
    wait_gone("Title")
    table.check_client_size("table")
    check(not skips_taskbar(table), "the table has no taskbar button")
    # The table: the program icon, a minimize button and a close box.
    if not shows_program_icon(table, program_icon):
        complain("the table does not show the program icon")
    if x_windows.icon(table.id) == splash_icon:
        complain("the splash shows the program icon")
    if not has_button(table, MINIMIZE_BUTTON):
        complain("the table has no minimize button")
    if has_button(table, MAXIMIZE_BUTTON):
        complain("the table has a maximize button")
    if not has_fixed_size(table):
        complain("the table can be resized")

    reader = play_game(table, faces)
    # About, hidden with OK and shown again where it was; Quit, answered No (Tab from Yes,
    # where the focus starts), shown again where it was and answered No by a click.
    show_twice(table, "about", "About", "aboutcom", ("space",), splash_icon,
               lambda about: x_windows.run("keys", "space"))
    show_twice(table, "quit", "Quit", "closecom", ("Tab", "space"), splash_icon,
               lambda quit_dialog: quit_dialog.click("nocom"))

    # The close box discards the table; the splash's next tick opens a fresh one with 100.
    x_windows.run("keys", "Alt_L+F4")
    wait_gone("zarvo1")
    table = Window("zarvo1", 60)
    table.settled()
    check(table.cut(box("moneyvarlbl")) == reader.bankroll_at_load,
          "the fresh table does not start with the bankroll of 100")

    table.click("closecom")
    Window("quit", 60).click("yescom")
    status = game.wait(timeout=60)
    check(status == 0, f"Yes ended the program with status {status}")
    print("played under Wine: splash, table, a game settled, About, Quit, a fresh table, Yes "
          "with status 0")
    check(not faults, f"{len(faults)} window hints wrong: {' '.join(faults)}")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("\n    ", 1)[1])
    exe, faces_folder, program_icon = sys.argv[1:]
    game = subprocess.Popen([os.environ["ZARVO_WINE"], exe])
    try:
        play(game, Faces(faces_folder), program_icon)
    except (Failure, ValueError, subprocess.SubprocessError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
