#!/usr/bin/python3
"""The installer and the uninstaller while the game runs, under Wine. Silent, each refuses with
status 3 and a message on its standard error, and nothing of the install is replaced or removed
(the uninstaller run in place, as only then its status is its own), an install into another
folder, which would remove this one, included. A copy of the game running from another folder,
a portable one, holds up neither an install nor an uninstall. Interactive, the uninstaller asks
for the game to be closed and, told Retry once it is, uninstalls. Before that, an interactive
install, Return pressed on every page, ends by starting the game: the finish page's Run option
is on. The windows' titles come from the layout table that ZARVO_LAYOUT_TABLE names and, for
the setup's own, from the name the installer is built with; ZARVO_WINDOWS_PRODUCT is the name
it installs under, and Wine's are in-wine.sh's.
    running_game_under_wine.py INSTALLER SETUP_NAME"""

import difflib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from drive import layout_table, wine, x_windows
from drive.checks import Failure, check, wait_until

REFUSED_STATUS = 3
# Without spaces, so that the uninstaller can be run in place.
FOLDER = r"C:\Games\Zarvo"
UNINSTALLER = FOLDER + r"\Uninstall.exe"


def client_size(window):
    return x_windows.geometry(window)[2:]


def press_return_in(title):
    """Return pressed in the window with this title, if it is there and takes the keyboard.
    NSIS's Modern UI titles the pages after the first one with a space at the end."""
    window = x_windows.mapped_window(title) or x_windows.mapped_window(title + " ")
    if window is None:
        return
    try:
        x_windows.run("await-focus", str(window))
    except (ValueError, subprocess.TimeoutExpired):
        return
    x_windows.run("keys", "Return")


def press_return_until(title, condition, what):
    """Return pressed in the window with the title until the condition holds."""
    def pressed():
        press_return_in(title)
        time.sleep(0.5)
        return condition()
    wait_until(what, pressed, 120)


def fingerprint(folder):
    """Each file and folder below a folder with its size and time, which a file written again
    changes."""
    return sorted(f"{path.relative_to(folder)} {path.stat().st_size} {path.stat().st_mtime_ns}"
                  for path in folder.rglob("*"))


def refused(run, what):
    wine.expect_status(run, REFUSED_STATUS, what)
    check(run.errors, f"{what} said nothing on its standard error")
    print(f"{what} refused: {run.errors}")


def install_by_return(installer, setup_title, entry):
    """The size of the setup's wizard, which the uninstaller's shares and a message box has
    not."""
    setup = wine.start(installer, f"/D={FOLDER}")
    wizard_size = client_size(x_windows.wait_for_window(setup_title, 60))
    press_return_until(setup_title, lambda: setup.poll() is not None,
                       "the install to end, Return pressed on every page")
    check(setup.returncode == 0, f"the interactive install ended with status {setup.returncode}")
    x_windows.wait_for_window(layout_table.title("Title"), 60)
    x_windows.wait_for_window(layout_table.title("zarvo1"), 60)
    check(wine.has_registry_key(entry), "the interactive install wrote no uninstall entry")
    print("installed with Return on every page; the finish page started the game")
    return wizard_size


def refused_while_running(installer, entry, installed):
    before = fingerprint(installed)
    refused(wine.run_setup(installer, "/S"), "the silent install over the running game")
    refused(wine.run_setup(installer, "/S", r"/D=C:\Elsewhere\Zarvo"),
            "the silent install into another folder while the game runs")
    check(not (wine.drive() / "Elsewhere").exists(),
          r"the refused install into C:\Elsewhere made it")
    refused(wine.run_setup(UNINSTALLER, "/S", f"_?={FOLDER}"),
            "the silent uninstall while the game runs")
    # The status of an uninstaller run as the uninstall entry says is its own copy's in Temp.
    check(wine.run_setup(UNINSTALLER, "/S").errors,
          "the uninstaller, run as its entry says, said nothing")
    check(wine.has_registry_key(entry), "the refused uninstalls removed the uninstall entry")
    changes = "\n".join(difflib.unified_diff(before, fingerprint(installed), lineterm=""))
    check(not changes, f"the refused runs changed the installed files:\n{changes}")
    print("nothing installed was replaced or removed")


def uninstall_by_retry(game, wizard_size, uninstall_title, entry):
    uninstaller = wine.start(UNINSTALLER)
    question = x_windows.wait_for_window(uninstall_title, 60)
    check(client_size(question) != wizard_size,
          "the interactive uninstall showed its wizard while the game runs, not a question")
    game.terminate()
    game.wait()
    press_return_until(uninstall_title, lambda: wine.uninstall_done(FOLDER, entry),
                       f"the interactive uninstall to remove {FOLDER} and its entry")
    uninstaller.wait(timeout=60)
    check(not (wine.drive() / "Games").exists(),
          r"the interactive uninstall left C:\Games, which the install made")
    print("the interactive uninstall waited for the game to be closed, then removed it")


def portable_holds_nothing(installer, portable_exe, entry):
    portable = wine.start(str(portable_exe))
    try:
        x_windows.wait_for_window(layout_table.title("zarvo1"), 60)
        wine.expect_status(wine.run_setup(installer, "/S", f"/D={FOLDER}"), 0,
                           "the install while a portable copy runs")
        wine.expect_status(wine.run_setup(UNINSTALLER, "/S", f"_?={FOLDER}"), 0,
                           "the uninstall while a portable copy runs")
    finally:
        portable.terminate()
        portable.wait()
    check(not wine.has_registry_key(entry),
          "the uninstall while a portable copy runs kept its entry")
    # The uninstaller run in place cannot remove itself.
    shutil.rmtree(wine.drive() / "Games")
    print("a portable copy running held up neither the install nor the uninstall")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n    ", 1)[1])
    installer, setup_name = sys.argv[1:]
    # NSIS's English captions of its windows and message boxes.
    setup_title, uninstall_title = f"{setup_name} Setup", f"{setup_name} Uninstall"
    entry = wine.uninstall_key("HKLM", os.environ["ZARVO_WINDOWS_PRODUCT"])
    installed = wine.unix_path(FOLDER)
    try:
        wine.start_server()
        wizard_size = install_by_return(installer, setup_title, entry)
        wine.stop_server()
        wine.start_server()
        game = wine.start(str(installed / "zarvo.exe"))
        try:
            x_windows.wait_for_window(layout_table.title("zarvo1"), 60)
            refused_while_running(installer, entry, installed)
            with tempfile.TemporaryDirectory() as scratch:
                portable_exe = pathlib.Path(scratch) / "zarvo.exe"
                shutil.copy(installed / "zarvo.exe", portable_exe)
                uninstall_by_retry(game, wizard_size, uninstall_title, entry)
                portable_holds_nothing(installer, portable_exe, entry)
        finally:
            game.kill()
            game.wait()
    except (Failure, ValueError, subprocess.SubprocessError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
