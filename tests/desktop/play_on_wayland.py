#!/usr/bin/python3
"""The whole life of the real program on a Wayland compositor, played through AT-SPI.

Runs inside a D-Bus session with WAYLAND_DISPLAY naming the compositor and no X display:
the splash shows, the table follows, one come-out roll is played and held against the rules
(the accessibility check's own play), then About and OK, Close and Yes; the program must end
with status 0.
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import play_through_atspi as atspi  # noqa: E402
import pyatspi  # noqa: E402


def showing_window(pid, caption):
    return atspi.find_window(atspi.find_application(pid), caption)


def press(window, button):
    atspi.do_action(atspi.by_role_and_name(window, pyatspi.ROLE_PUSH_BUTTON, button), ("Press",))


def dialog_round(pid, table, opener, caption, answer):
    press(table, opener)
    dialog = atspi.wait_for(f"the dialog {caption!r}", lambda: showing_window(pid, caption))
    press(dialog, answer)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the zarvo executable")
    arguments = parser.parse_args()

    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="wayland")
    environment.pop("DISPLAY", None)
    program = subprocess.Popen([arguments.program], env=environment)
    try:
        atspi.wait_for("the splash 'Zarvo'", lambda: showing_window(program.pid, "Zarvo"))
        atspi.play(program.pid)
        table = atspi.find_table(atspi.find_application(program.pid))
        dialog_round(program.pid, table, "About", "About Zarvo v. 1.0", "OK")
        atspi.wait_for("the About dialog to go", lambda: not showing_window(
            program.pid, "About Zarvo v. 1.0"))
        dialog_round(program.pid, table, "Close", "Quit?", "Yes")
        status = program.wait(timeout=atspi.WAIT_SECONDS)
        atspi.check(status == 0, f"Yes ended the program with status {status}, not 0")
    except (atspi.Failure, subprocess.TimeoutExpired) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        if program.poll() is None:
            program.kill()
            program.wait(timeout=atspi.WAIT_SECONDS)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
