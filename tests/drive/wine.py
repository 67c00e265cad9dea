"""Wine as the checks of the Windows build run it, with the loader ZARVO_WINE and the server
ZARVO_WINESERVER in the prefix WINEPREFIX (windows/in-wine.sh): the installer and uninstallers
run to their end, and what they leave in the prefix's registry and drive C."""

import os
import pathlib
import re
import subprocess
from typing import NamedTuple

from drive.checks import check

# A run of the setup that does not end within this is a fault of its own.
SETUP_SECONDS = 240


def loader():
    return os.environ["ZARVO_WINE"]


def drive():
    return pathlib.Path(os.environ["WINEPREFIX"]) / "drive_c"


def unix_path(windows_path):
    """The Unix path of a Windows path on drive C."""
    return drive() / re.sub(r"^[Cc]:\\", "", windows_path).replace("\\", "/")


def uninstall_key(root, product):
    """The uninstall entry of the product, per machine (HKLM) or per user (HKCU)."""
    return f"{root}\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{product}"


def registry_values(key):
    """The values of a key, each name's "TYPE DATA", read in one run of Wine's reg; none when
    there is no such key."""
    done = subprocess.run([loader(), "reg", "query", key], capture_output=True, text=True,
                          timeout=SETUP_SECONDS)
    lines = done.stdout.replace("\r", "").splitlines()
    return {found[1]: f"{found[2]} {found[3]}" for found in
            map(re.compile(r"^    (\S*)    (REG_[A-Z_]*)    (.*)$").match, lines) if found}


def has_registry_key(key):
    return subprocess.run([loader(), "reg", "query", key], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=SETUP_SECONDS).returncode == 0


def start_server():
    """One Wine server, with Wine's services, for the whole check or until stop_server: each
    start of Wine without them waits seconds for them to start."""
    subprocess.run([os.environ["ZARVO_WINESERVER"], "-p30"], check=True)
    subprocess.run([loader(), "wineboot"], stderr=subprocess.DEVNULL, check=True,
                   timeout=SETUP_SECONDS)


def stop_server():
    subprocess.run([os.environ["ZARVO_WINESERVER"], "-k"], stderr=subprocess.DEVNULL,
                   check=False)


def start(*command, **options):
    """A Windows program started and left running, with Popen's options."""
    return subprocess.Popen([loader(), *command], **options)


class SetupRun(NamedTuple):
    status: int
    errors: str


def run_setup(*command):
    """The installer or an uninstaller run with its arguments until it ends: its status and
    what it said on its standard error. An uninstaller, as NSIS makes it, hands over to a copy
    of itself in Temp and ends at once with status 0, unless it runs in place (_?=FOLDER, which
    only a path without spaces can be passed as through Wine)."""
    done = subprocess.run([loader(), *command], stderr=subprocess.PIPE, text=True,
                          timeout=SETUP_SECONDS)
    return SetupRun(done.returncode, done.stderr.strip())


def expect_status(run, status, what):
    check(run.status == status, f"{what} ended with status {run.status}, not {status}"
          + (f": {run.errors}" if run.errors else ""))


def uninstall_done(folder, entry):
    """Whether the uninstaller's copy of itself has removed the install folder and then, last,
    the uninstall entry."""
    return not unix_path(folder).exists() and not has_registry_key(entry)
