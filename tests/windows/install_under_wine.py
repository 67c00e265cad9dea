#!/usr/bin/python3
"""The installer run silently under Wine, as it is installed, upgraded and uninstalled:
  - per machine: Program Files, every user's Start menu, the uninstall entry under HKLM with
    each value of the type Windows reads it as; the installed game shows its splash and table;
  - into a folder /D names whose parent is new, over that install, which goes; upgraded by a
    plain /S, which goes there too; the uninstall takes the parent away again, and keeps a
    parent that was there before;
  - with a file held open: the install there fails with status 4 and a message, and leaves no
    entry, no shortcuts and nothing it wrote; the uninstall fails so too, names the file and
    keeps the entry, and succeeds once the file is let go;
  - per user (/CurrentUser): Programs in Local AppData, the user's Start menu, the entry under
    HKCU, kept so by a plain /S upgrade, and replaced by a per-user install into another
    folder. Wine runs everything with administrator rights, so an install without them is not
    tried.
At the end nothing is left of any of them, in the files or in the registry. The windows' titles
come from the layout table that ZARVO_LAYOUT_TABLE names; ZARVO_WINDOWS_PRODUCT is the name the
installer installs under, and Wine's are in-wine.sh's. The uninstaller an install writes
describes itself as one in its version record. Its PE header claims no ASLR without relocations
(check-stub-header.sh).
    install_under_wine.py INSTALLER VENDOR VERSION HOMEPAGE UNINSTALLER_DESCRIPTION
        PROGRAM_FILES HELD_FILE OBJDUMP
(the Program Files folder of the installer's width, the Windows program that holds a file open,
and the toolchain's objdump)"""

import contextlib
import difflib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

from drive import layout_table, wine, x_windows
from drive.checks import Failure, check, wait_until

FAILED_STATUS = 4


class Install:
    """The installer under test and what its entries must say."""

    def __init__(self, arguments):
        (self.installer, self.vendor, self.version, self.homepage, self.uninstaller_description,
         self.program_files_name, self.held_file_program, self.objdump) = arguments
        self.product = os.environ["ZARVO_WINDOWS_PRODUCT"]
        self.program_files = f"C:\\{self.program_files_name}\\{self.product}"
        self.common_programs = (wine.drive() / "ProgramData" / "Microsoft" / "Windows"
                                / "Start Menu" / "Programs")

    def entry(self, root):
        return wine.uninstall_key(root, self.product)

    def run(self, *arguments):
        return wine.run_setup(self.installer, "/S", *arguments)

    def check_entry(self, root, folder):
        """The uninstall entry under HKLM or HKCU of the install in a folder, value by value."""
        key = self.entry(root)
        values = wine.registry_values(key)
        check(values, f"no uninstall entry {key}")
        # Windows reads the size in KiB.
        size = sum(path.stat().st_size for path in wine.unix_path(folder).rglob("*")
                   if path.is_file()) // 1024
        expected = {
            "DisplayName": f"REG_SZ {self.product}",
            "DisplayVersion": f"REG_SZ {self.version}",
            "Publisher": f"REG_SZ {self.vendor}",
            "DisplayIcon": f"REG_SZ {folder}\\zarvo.exe",
            "URLInfoAbout": f"REG_SZ {self.homepage}",
            "InstallLocation": f"REG_SZ {folder}",
            "UninstallString": f'REG_SZ "{folder}\\Uninstall.exe"',
            "QuietUninstallString": f'REG_SZ "{folder}\\Uninstall.exe" /S',
            "NoModify": "REG_DWORD 0x1",
            "NoRepair": "REG_DWORD 0x1",
            "EstimatedSize": f"REG_DWORD {size:#x}",
        }
        for name, value in expected.items():
            actual = values.get(name, "")
            check(actual == value, f"{key}: {name} is '{actual}', not '{value}'")

    def check_installed(self, folder, programs):
        """The game's files and its Start-menu entry in the given Start menu's Programs."""
        unix = wine.unix_path(folder)
        check((unix / "zarvo.exe").is_file(), f"no zarvo.exe in {folder}")
        check((unix / "Uninstall.exe").is_file(), f"no uninstaller in {folder}")
        link = programs / self.product / "Zarvo.lnk"
        check(link.is_file(), f"no Start-menu entry {self.product}/Zarvo in {programs}")
        # The entry's icon is the Explorer one, with its large pictures.
        icon = f"{folder}\\zarvo-explorer.ico"
        check(icon.encode() in link.read_bytes().replace(b"\0", b""),
              f"the Start-menu entry in {programs} has not the icon {icon}")
        check((unix / "zarvo-explorer.ico").is_file(), f"no zarvo-explorer.ico in {folder}")


def uninstall(folder, entry, parent_was_there=False):
    """The install in a folder uninstalled: the folder and its entry go, and the folder's
    parent goes with them if the install made it."""
    wine.run_setup(f"{folder}\\Uninstall.exe", "/S")
    wait_until(f"the uninstall of {folder} to remove it and its entry",
               lambda: wine.uninstall_done(folder, entry), 60)
    parent = folder.rsplit("\\", 1)[0]
    if parent_was_there:
        check(wine.unix_path(parent).is_dir(),
              f"the uninstall took {parent}, which was there before")
    else:
        check(not wine.unix_path(parent).exists(),
              f"the uninstall left {parent}, which the install made")


@contextlib.contextmanager
def held(program, path, scratch):
    """A file, by its Windows path, held open for the time of the block."""
    said = pathlib.Path(scratch) / "held"
    with said.open("w") as output:
        holder = wine.start(program, path, stdout=output)
    try:
        wait_until(f"{path} to be held open", lambda: said.stat().st_size > 0, 60)
        yield
    finally:
        holder.terminate()
        holder.wait()


def files_of_prefix():
    """Every file and folder of the prefix but Wine's own temporary files and the uninstaller's
    copy of itself in Temp."""
    found = []
    for folder, folders, files in os.walk(wine.drive()):
        folders[:] = [name for name in folders if name != "Temp"]
        found += [os.path.join(folder, name) for name in folders + files]
    return sorted(found)


def record_value(exe, key):
    """A value of a Windows executable's version record, whose texts are UTF-16 pairs of key
    and value, which strings prints one a line."""
    lines = subprocess.run(["strings", "-el", str(exe)], capture_output=True, text=True,
                           check=True).stdout.splitlines()
    return next((value for name, value in zip(lines, lines[1:]) if name == key), "")


def per_machine(setup):
    run = setup.run()
    wine.expect_status(run, 0, "the silent install")
    setup.check_installed(setup.program_files, setup.common_programs)
    setup.check_entry("HKLM", setup.program_files)
    installed = wine.unix_path(setup.program_files)
    description = record_value(installed / "Uninstall.exe", "FileDescription")
    check(description == setup.uninstaller_description, "the uninstaller describes itself as "
          f"'{description}', not '{setup.uninstaller_description}'")
    subprocess.run(["bash", str(pathlib.Path(__file__).parent / "check-stub-header.sh"),
                    setup.objdump, str(installed / "Uninstall.exe")], check=True)
    size = sum(path.stat().st_size for path in installed.rglob("*") if path.is_file())
    print(f"installed per machine: {size / 2**20:.1f} MiB in {setup.program_files_name}, "
          "its entry whole")

    game = wine.start(str(installed / "zarvo.exe"))
    try:
        x_windows.wait_for_window(layout_table.title("Title"), 60)
        x_windows.wait_for_window(layout_table.title("zarvo1"), 60)
    finally:
        game.terminate()
        game.wait()
    print("the installed game shows its splash and then its table")


def into_named_folder(setup):
    named = r"C:\Games\Zarvo"
    wine.expect_status(setup.run(f"/D={named}"), 0, f"the install into {named}")
    check(not wine.unix_path(setup.program_files).exists(),
          f"the install into {named} left the one in {setup.program_files_name}")
    setup.check_installed(named, setup.common_programs)
    setup.check_entry("HKLM", named)
    wine.expect_status(setup.run(), 0, "the upgrade")
    check(not wine.unix_path(setup.program_files).exists(),
          f"the upgrade of {named} went to {setup.program_files_name}")
    setup.check_entry("HKLM", named)
    uninstall(named, setup.entry("HKLM"))
    print("an install into another folder took the first install's place; an upgrade went "
          "where /D had put the game; the uninstall took the folder /D made")


def with_file_held(setup, scratch):
    machine_entry = setup.entry("HKLM")
    # A file of the user's in the target folder, held open, that the install cannot replace.
    target = wine.drive() / "Held" / "Zarvo"
    target.mkdir(parents=True)
    (target / "zarvo.exe").touch()
    with held(setup.held_file_program, r"C:\Held\Zarvo\zarvo.exe", scratch):
        run = setup.run(r"/D=C:\Held\Zarvo")
        wine.expect_status(run, FAILED_STATUS, "the install over a file held open")
        check(run.errors, "the failed install said nothing on its standard error")
        check(not wine.has_registry_key(machine_entry),
              f"the failed install wrote {machine_entry}")
        check(not (setup.common_programs / setup.product).exists(),
              "the failed install made Start-menu shortcuts")
        left = sorted(path.name for path in target.iterdir())
        check(left == ["zarvo.exe"], f"the failed install left {' '.join(left)}")
        print(f"the install over a file held open failed: {run.errors}")
    shutil.rmtree(wine.drive() / "Held")

    kept = r"C:\Kept\Zarvo"
    wine.expect_status(setup.run(f"/D={kept}"), 0, f"the install into {kept}")
    with held(setup.held_file_program, f"{kept}\\LICENSE.txt", scratch):
        # In place, as only then its status is its own.
        run = wine.run_setup(f"{kept}\\Uninstall.exe", "/S", f"_?={kept}")
        wine.expect_status(run, FAILED_STATUS, "the uninstall with a file held open")
        check(f"{kept}\\LICENSE.txt" in run.errors,
              f"the failed uninstall did not name LICENSE.txt: {run.errors}")
        check(wine.has_registry_key(machine_entry), "the failed uninstall took the uninstall entry")
        check((setup.common_programs / setup.product / "Uninstall.lnk").is_file(),
              "the failed uninstall took the shortcuts")
        print(f"the uninstall with a file held open failed and kept the entry: {run.errors}")
    uninstall(kept, machine_entry, parent_was_there=True)


def per_user(setup):
    # Wine's user folders, as Windows paths.
    local_app_data, app_data = subprocess.run(
        [wine.loader(), "cmd", "/c", "echo %LOCALAPPDATA% %APPDATA%"], capture_output=True,
        text=True, check=True, timeout=wine.SETUP_SECONDS).stdout.split()
    user_folder = f"{local_app_data}\\Programs\\{setup.product}"
    user_programs = wine.unix_path(app_data) / "Microsoft" / "Windows" / "Start Menu" / "Programs"
    wine.expect_status(setup.run("/CurrentUser"), 0, "the per-user install")
    wine.expect_status(setup.run(), 0, "the upgrade of the per-user install")
    check(not wine.has_registry_key(setup.entry("HKLM")),
          f"the per-user install or its upgrade wrote {setup.entry('HKLM')}")
    check(not wine.unix_path(setup.program_files).exists(),
          f"the upgrade of the per-user install went to {setup.program_files_name}")
    setup.check_installed(user_folder, user_programs)
    setup.check_entry("HKCU", user_folder)
    print(f"installed per user in {user_folder}, kept so by an upgrade")
    other = r"C:\PerUser\Zarvo"
    wine.expect_status(setup.run("/CurrentUser", f"/D={other}"), 0,
                       f"the per-user install into {other}")
    check(not wine.unix_path(user_folder).exists(),
          f"the per-user install into {other} left {user_folder}")
    setup.check_installed(other, user_programs)
    setup.check_entry("HKCU", other)
    uninstall(other, setup.entry("HKCU"))
    print("a per-user install into another folder took the first one's place, its entry and "
          "shortcuts")


def main():
    if len(sys.argv) != 9:
        sys.exit(__doc__.split("\n    ", 1)[1])
    setup = Install(sys.argv[1:])
    try:
        wine.start_server()
        # A folder of the user's, which an install into a folder inside it must leave.
        (wine.drive() / "Kept").mkdir()
        before = files_of_prefix()
        with tempfile.TemporaryDirectory() as scratch:
            per_machine(setup)
            into_named_folder(setup)
            with_file_held(setup, scratch)
            per_user(setup)
        for root in ("HKLM", "HKCU"):
            key = f"{root}\\Software\\{setup.vendor}"
            check(not wine.has_registry_key(key), f"a registry key {key} is left")
        changes = "\n".join(difflib.unified_diff(before, files_of_prefix(), lineterm=""))
        check(not changes, f"the uninstalls left files behind, or took some:\n{changes}")
    except (Failure, ValueError, subprocess.SubprocessError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print(r"the uninstalls left nothing behind and kept C:\Kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
