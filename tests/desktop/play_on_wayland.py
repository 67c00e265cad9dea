#!/usr/bin/python3
"""The whole life of the real program on a Wayland compositor, played through AT-SPI.

Runs inside a D-Bus session with WAYLAND_DISPLAY naming the compositor: the splash shows, the
table follows, a game is played until it settles, each roll held against what a settled or an
open game shows (the accessibility check's own play), About is shown twice and answered OK, then
Close and Yes; the program must end with status 0. Titles, captions and places come from the
layout table (ZARVO_LAYOUT_TABLE).

With --platform xcb the program runs as an X client of the compositor's XWayland, on the
display DISPLAY names, and what that X server shows is held too: each dialog is owned
(WM_TRANSIENT_FOR) by the table and lies wholly on the screen, and a click on the table while a
dialog shows does not reach the table. Where a dialog stands is the compositor's choice there,
as natively, so it is not held against the program.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from drive import atspi, hearing, layout_table, states, x_windows

TABLE = layout_table.title("zarvo1")
QUIT = layout_table.title("quit")
# Time for a click to take effect, had the program not ignored it.
CLICK_SECONDS = 0.5
# Qt 6.4's Wayland client may free a window's frame callback twice, from its event thread and
# the program's, as the window hides; the program then ends on this assertion of libwayland.
QT_FRAME_CALLBACK_RACE = b"wl_proxy_unref: Assertion `proxy->refcount > 0' failed"
# Weston places each dialog at random: the shows of Quit? to wait for one that leaves the Don't
# Pass option free to click.
QUIT_SHOWS = 10


def showing_window(pid, caption):
    return atspi.find_window(atspi.find_application(pid), caption)


def press(window, name, button):
    """Presses the button of the program's window of this name (zarvo1, about or quit)."""
    caption = layout_table.caption(name, button)
    atspi.do_action(atspi.by_role_and_name(window, pyatspi.ROLE_PUSH_BUTTON, caption), ("Press",))


def check_x_dialog(caption):
    """The dialog's X window, owned by the table and wholly on the screen."""
    dialog = states.placed_x_window(caption)
    table = x_windows.mapped_window(TABLE)
    owner = x_windows.transient_for(dialog)
    atspi.check(owner == table, f"{caption!r} is transient for {owner and hex(owner)}, "
                f"not for the table {table and hex(table)}")
    area, screen = x_windows.geometry(dialog), x_windows.screen()
    print(f"{caption!r}: client area {area.width}x{area.height} at {area.left},{area.top}")
    atspi.check(area.within(screen), f"{caption!r} at {area} is not wholly on the screen {screen}")
    return dialog


def open_dialog(pid, table, opener, name, on_x):
    caption = layout_table.title(name)
    press(table, "zarvo1", opener)
    dialog = atspi.wait_for(f"the dialog {caption!r}", lambda: showing_window(pid, caption))
    return dialog, check_x_dialog(caption) if on_x else None


def answer_dialog(pid, dialog, name, answer):
    caption = layout_table.title(name)
    press(dialog, name, answer)
    atspi.wait_for(f"the dialog {caption!r} to go", lambda: not showing_window(pid, caption))


def checked(accessible):
    atspi.pump_events()
    return accessible.getState().contains(pyatspi.STATE_CHECKED)


def check_table_ignores_clicks(pid, table):
    """While Quit? shows, a click on the table's Don't Pass option does not choose it."""
    dont_pass = atspi.by_role_and_name(table, pyatspi.ROLE_RADIO_BUTTON,
                                       layout_table.caption("zarvo1", "dontpasslbl"))
    atspi.check(not checked(dont_pass), "Don't Pass is chosen before the click")
    table_area = x_windows.geometry(x_windows.mapped_window(TABLE))
    centre = layout_table.control("zarvo1", "dontbut").centre()
    target = (table_area.left + centre[0], table_area.top + centre[1])
    atspi.check(x_windows.screen().contains(target),
                f"the table's Don't Pass option at {target} is off the screen")
    for _ in range(QUIT_SHOWS):
        dialog, window = open_dialog(pid, table, "closecom", "quit", on_x=True)
        # A click anywhere in the dialog's frame, shadow included, is the dialog's.
        free = not x_windows.frame(window).contains(target)
        if free:
            x_windows.click(target)
            time.sleep(CLICK_SECONDS)
        answer_dialog(pid, dialog, "quit", "nocom")
        if free:
            break
    else:
        raise atspi.Failure(f"{QUIT!r} covered the table's Don't Pass option at {target} "
                            f"on all of {QUIT_SHOWS} shows")
    atspi.check(not checked(dont_pass),
                f"a click on the table at {target} while {QUIT!r} showed chose Don't Pass")


def show_quit_often(command, environment, shows):
    """Shows Quit? and answers No `shows` times, starting the program again wherever Qt's frame
    callback race ended it; prints the shows and the ends by that race. Any other end fails."""
    environment = dict(environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    shown = crashes = 0
    while shown < shows:
        with tempfile.TemporaryFile() as errors:
            program = subprocess.Popen(command, env=environment, stderr=errors)
            ended = program.poll

            def until(what, probe):
                return atspi.wait_for(what, lambda: ended() is not None or probe())

            try:
                until(f"the splash {layout_table.title('Title')!r}",
                      lambda: showing_window(program.pid, layout_table.title("Title")))
                table = until("the table", lambda: atspi.find_table(
                    atspi.find_application(program.pid)))
                while shown < shows and ended() is None:
                    press(table, "zarvo1", "closecom")
                    dialog = until(f"the dialog {QUIT!r}",
                                   lambda: showing_window(program.pid, QUIT))
                    shown += 1
                    if ended() is None:
                        press(dialog, "quit", "nocom")
                        until(f"the dialog {QUIT!r} to go",
                              lambda: not showing_window(program.pid, QUIT))
            except GLib.Error:
                # A call that met the program's end; a program that runs on failed it.
                try:
                    program.wait(timeout=CLICK_SECONDS)
                except subprocess.TimeoutExpired:
                    raise atspi.Failure("an AT-SPI call failed while the program ran on")
            finally:
                if ended() is None:
                    program.kill()
                    program.wait(timeout=atspi.WAIT_SECONDS)
                    status = None
                else:
                    status = program.returncode
                errors.seek(0)
                said = errors.read()
                sys.stderr.buffer.write(said)
        if status is not None:
            atspi.check(QT_FRAME_CALLBACK_RACE in said,
                        f"the program ended with status {status} as {QUIT!r} showed or went")
            crashes += 1
    print(f"{QUIT!r} shown {shown} times; Qt's frame callback race ended the program "
          f"{crashes} times")


def play_life(pid, on_x, told):
    splash = layout_table.title("Title")
    atspi.wait_for(f"the splash {splash!r}", lambda: showing_window(pid, splash))
    atspi.play(pid, told)
    table = atspi.find_table(atspi.find_application(pid))
    # Shown again, a dialog must still show and answer wherever the compositor puts it.
    for _ in range(2):
        about, _ = open_dialog(pid, table, "aboutcom", "about", on_x)
        answer_dialog(pid, about, "about", "Command1")
    if on_x:
        check_table_ignores_clicks(pid, table)
    quit_dialog, _ = open_dialog(pid, table, "closecom", "quit", on_x)
    press(quit_dialog, "quit", "yescom")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--platform", choices=("wayland", "xcb"), default="wayland",
                        help="Qt's platform: natively on Wayland, or on X through XWayland")
    parser.add_argument("--quit-shows", type=int, default=0, metavar="N",
                        help="first show Quit? N times, counting the program's ends by Qt's "
                        "frame callback race")
    parser.add_argument("program", help="the zarvo executable")
    arguments = parser.parse_args()
    on_x = arguments.platform == "xcb"

    environment = dict(os.environ, QT_QPA_PLATFORM=arguments.platform)
    if not on_x:
        environment.pop("DISPLAY", None)
    if arguments.quit_shows:
        try:
            show_quit_often([arguments.program], environment, arguments.quit_shows)
        except (atspi.Failure, subprocess.SubprocessError, GLib.Error) as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
    told = hearing.Orca(os.environ) if on_x else hearing.Notices()
    try:
        return atspi.play_to_yes([arguments.program], environment,
                                 lambda program: play_life(program.pid, on_x, told))
    finally:
        told.end()


if __name__ == "__main__":
    sys.exit(main())
