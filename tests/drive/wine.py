"""Wine as the checks of the Windows build run it, with the loader ZARVO_WINE and the server
ZARVO_WINESERVER in the prefix WINEPREFIX (windows/in-wine.sh): the installer and uninstallers
run to their end, and what they leave in the prefix's registry and drive C."""

import os
import pathlib
import subprocess
from typing import NamedTuple

# A run of the setup that does not end within this is a fault of its own.
SETUP_SECONDS = 240


def loader():
    return os.environ["ZARVO_WINE"]


def drive():
    return pathlib.Path(os.environ["WINEPREFIX"]) / "drive_c"


def uninstall_key(root, product):
    """The uninstall entry of the product, per machine (HKLM) or per user (HKCU)."""
    return f"{root}\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{product}"


def has_registry_key(key):
    return subprocess.run([loader(), "reg", "query", key], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=SETUP_SECONDS).returncode == 0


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
