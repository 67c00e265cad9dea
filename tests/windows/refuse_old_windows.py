#!/usr/bin/python3
"""The installer run silently on a Windows older than 10 (Wine told to be 8.1) ends with status 2
and leaves no folder and no uninstall entry behind. The Wine prefix is the check's own, in the
build tree (in-wine.sh old-windows), made afresh.
    refuse_old_windows.py INSTALLER PROGRAM_FILES PRODUCT
(the Program Files of its width, and the name it installs under)"""

import shutil
import subprocess
import sys

from drive import wine


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("\n    ", 1)[1])
    installer, program_files, product = sys.argv[1:]
    shutil.rmtree(wine.drive().parent, ignore_errors=True)
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, "check": True,
             "timeout": wine.SETUP_SECONDS}
    try:
        subprocess.run([wine.loader(), "wineboot", "-i"], **quiet)
        subprocess.run([wine.loader(), "winecfg", "/v", "win81"], **quiet)
        run = wine.run_setup(installer, "/S")
        failures = []
        if run.status != 2:
            failures.append(f"the silent install on Windows 8.1 ended with status {run.status}, "
                            "not 2")
        if (wine.drive() / program_files / product).exists():
            failures.append(f"the refused install left the folder {program_files}\\{product}")
        if wine.has_registry_key(wine.uninstall_key("HKLM", product)):
            failures.append("the refused install left an uninstall entry")
    except subprocess.SubprocessError as failure:
        failures = [str(failure)]
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if failures:
        return 1
    print("the installer refused Windows 8.1 with status 2 and wrote nothing")
    return 0


if __name__ == "__main__":
    sys.exit(main())
