#!/usr/bin/python3
"""Runs a copy of zarvo.exe from a folder of its own (a Downloads folder) beside a planted
library under the name of every system library the program names that is not one of Windows'
known DLLs, which Windows would look for in the program's folder first. Wine is told to take
such a library from the program's folder, as Windows does, and its trace of loaded libraries
must name none of them by the time the table shows. Under Wine the known DLLs the program
imports bring a few of them (version.dll) before its first instruction, which no program can
change and Windows, where known DLLs need only known DLLs, does not do: what the program loads
when asked only for its version is left to Wine's builtin. ZARVO_WINE is the Wine loader
(in-wine.sh).
    planted_library_under_wine.py ZARVO_EXE PLANTED_LIBRARY OBJDUMP"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

from drive import layout_table, x_windows
from drive.checks import Failure, check

# Windows 10's known DLLs, which it loads from the system folder whatever lies beside a
# program; the API sets it resolves without a file.
KNOWN = {"advapi32", "clbcatq", "combase", "comdlg32", "coml2", "difxapi", "gdi32", "gdiplus",
         "imagehlp", "imm32", "kernel32", "msctf", "msvcrt", "normaliz", "nsi", "ntdll", "ole32",
         "oleaut32", "psapi", "rpcrt4", "sechost", "setupapi", "shcore", "shell32", "shlwapi",
         "user32", "wldap32", "ws2_32"}


def is_known(library):
    return library in KNOWN or library.startswith("api-ms-")


def imported_at_start(exe, objdump):
    """The libraries the program's import table names, which load before any of its code."""
    table = subprocess.run([objdump, "-p", exe], capture_output=True, text=True, check=True)
    return {name.lower().removesuffix(".dll")
            for name in re.findall(r"^\tDLL Name: (\S+)$", table.stdout, re.M)}


def named(exe):
    """Every library the program names, in ASCII or UTF-16: delay-loaded ones and those the
    toolkit loads by name."""
    data = pathlib.Path(exe).read_bytes()
    ascii_names = re.findall(rb"([A-Za-z0-9_-]+)\.[Dd][Ll][Ll]", data)
    wide_names = [name.replace(b"\0", b"") for name in
                  re.findall(rb"((?:[A-Za-z0-9_-]\0)+)\.\0[Dd]\0[Ll]\0[Ll]\0", data)]
    return {name.decode().lower() for name in ascii_names + wide_names}


def taken_from(folder, trace):
    """The planted libraries Wine's trace says a program of the folder loaded."""
    pattern = re.escape(folder.name) + r'\\\\([^"\\]+)\.dll" at \S+: native'
    return {name.lower() for name in re.findall(pattern, trace, re.I)}


def run_in(folder, names, arguments, trace):
    """The copy started with Wine taking these planted libraries from its folder (n,b), its
    trace of loaded libraries written to the file `trace`."""
    overrides = os.environ.get("WINEDLLOVERRIDES", "") + ";" + ",".join(sorted(names)) + "=n,b"
    environment = dict(os.environ, WINEDLLOVERRIDES=overrides, WINEDEBUG="-all,+loaddll")
    return subprocess.Popen([os.environ["ZARVO_WINE"], str(folder / "zarvo.exe"), *arguments],
                            stdout=subprocess.DEVNULL, stderr=trace, env=environment)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("\n    ", 1)[1])
    exe, planted, objdump = sys.argv[1:]
    try:
        for library in sorted(imported_at_start(exe, objdump)):
            check(is_known(library), f"zarvo.exe loads {library}.dll at start, before it can "
                  "keep the search to the system folder")
        planted_names = {name for name in named(exe) if not is_known(name)}
        with tempfile.TemporaryDirectory() as scratch:
            downloads = pathlib.Path(scratch) / "Downloads"
            downloads.mkdir()
            shutil.copy(exe, downloads / "zarvo.exe")
            for name in planted_names:
                shutil.copy(planted, downloads / f"{name}.dll")
            at_start = pathlib.Path(scratch) / "at-start"
            with at_start.open("w") as trace:
                run_in(downloads, planted_names, ["--version"], trace).wait(timeout=120)
            wine_runtime = taken_from(downloads, at_start.read_text())
            checked = planted_names - wine_runtime
            check("winmm" in checked, "winmm.dll, which the toolkit uses, is not checked")
            playing = pathlib.Path(scratch) / "playing"
            with playing.open("w") as trace:
                game = run_in(downloads, checked, [], trace)
                table_shown = True
                try:
                    x_windows.wait_for_window(layout_table.title("zarvo1"), 120)
                except Failure:
                    table_shown = False
                finally:
                    subprocess.run([os.environ["ZARVO_WINESERVER"], "-k"], check=False)
                    game.wait(timeout=60)
            taken = taken_from(downloads, playing.read_text())
            check(not taken, "the copy in Downloads loaded libraries planted beside it: "
                  + " ".join(sorted(taken)))
            check(table_shown, "no table within 120 s beside the planted libraries")
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print(f"none of {' '.join(sorted(checked))} taken from the program's folder (its known "
          f"DLLs bring {' '.join(sorted(wine_runtime))} under Wine)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
