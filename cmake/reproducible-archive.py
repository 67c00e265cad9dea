#!/usr/bin/env python3
"""Makes the archives CPack writes the same wherever and whenever they are built.

  reproducible-archive.py zip ZIP STAGED_DIR SOURCE_DATE_EPOCH
      writes ZIP from STAGED_DIR, the folder's name on top: members in name order, modes 0755
      for executables and 0644 for the rest, the time SOURCE_DATE_EPOCH read in UTC, no user ids
  reproducible-archive.py deb DEB
      sets the mode of each ar member of DEB to 0644, as dpkg-deb writes them
"""

import os
import stat
import sys
import time
import zipfile

AR_MAGIC = b"!<arch>\n"
AR_HEADER_SIZE = 60
AR_MODE = slice(40, 48)
AR_SIZE = slice(48, 58)


def write_zip(path, staged_dir, epoch):
    # A zip's times are DOS times, which start in 1980 and have no time zone.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    top = os.path.basename(os.path.normpath(staged_dir))
    members = []
    for folder, dirs, files in os.walk(staged_dir):
        for name in files:
            full = os.path.join(folder, name)
            members.append((os.path.relpath(full, staged_dir).replace(os.sep, "/"), full))
    members.sort()
    with zipfile.ZipFile(path + ".new", "w") as archive:
        for name, full in members:
            info = zipfile.ZipInfo(f"{top}/{name}", stamp)
            info.create_system = 3  # Unix, so the modes below are read
            executable = os.stat(full).st_mode & stat.S_IXUSR
            info.external_attr = (stat.S_IFREG | (0o755 if executable else 0o644)) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(full, "rb") as data:
                archive.writestr(info, data.read(), compresslevel=9)
    os.replace(path + ".new", path)


def set_deb_member_modes(path):
    with open(path, "r+b") as deb:
        if deb.read(len(AR_MAGIC)) != AR_MAGIC:
            sys.exit(f"{path} is no ar archive")
        while True:
            at = deb.tell()
            header = deb.read(AR_HEADER_SIZE)
            if not header:
                return
            if len(header) != AR_HEADER_SIZE or header[58:60] != b"`\n":
                sys.exit(f"{path} has a broken ar header at byte {at}")
            size = int(header[AR_SIZE].decode("ascii"))
            deb.seek(at + AR_MODE.start)
            deb.write(b"100644  ")
            # Members start at even offsets.
            deb.seek(at + AR_HEADER_SIZE + size + size % 2)


def main(arguments):
    if len(arguments) == 4 and arguments[0] == "zip":
        write_zip(arguments[1], arguments[2], int(arguments[3]))
    elif len(arguments) == 2 and arguments[0] == "deb":
        set_deb_member_modes(arguments[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
