#!/usr/bin/env python3
"""Writes the notices the Windows packages ship for what zarvo.exe contains.

  write-notices.py QT_NOTICES OUT_DIR QT_VERSION HOMEPAGE GAME_LICENSE FONT_LICENSE ID...

QT_NOTICES holds the qt_attribution.json files of the Qt source with the licence files beside
them and Qt's LICENSES folder (setup/windows/build-qt.sh keeps them beside the Qt for Windows).
Each ID names an attribution entry of a part of Qt's source linked into the program. OUT_DIR
gets ThirdPartyNotices.txt (Qt, then each entry with its licence texts), Qt-LGPL-3.0.txt and
Qt-GPL-3.0.txt, and AllNotices.txt, the installer's licence page: the game's licence, the
font's, and the three others. An ID without an entry, or an entry's missing licence file, fails.
"""

import json
import pathlib
import sys

RULE = "=" * 78


def attributions(root):
    """Every attribution entry of the source, by id, with the folder of its file."""
    found = {}
    for path in sorted(root.rglob("qt_attribution.json")):
        # Some of Qt's files hold tabs inside strings, which a strict reader refuses.
        entries = json.loads(path.read_text(encoding="utf-8"), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            found[entry["Id"]] = (entry, path.parent)
    return found


def licence_files(entry):
    names = entry.get("LicenseFiles") or (
        [entry["LicenseFile"]] if entry.get("LicenseFile") else [])
    return names


def component_notice(entry, folder):
    lines = [RULE, f"{entry['Name']}" + (f" {entry['Version']}" if entry.get("Version") else "")]
    if entry.get("QtUsage"):
        lines.append("In Qt: " + " ".join(entry["QtUsage"].split()))
    if entry.get("Homepage"):
        lines.append("Homepage: " + entry["Homepage"])
    lines.append("Licence: " + entry.get("License", "see below"))
    copyright_text = entry.get("Copyright")
    if isinstance(copyright_text, list):
        copyright_text = "\n".join(copyright_text)
    if copyright_text:
        lines += ["", copyright_text.strip()]
    for name in licence_files(entry):
        path = (folder / name).resolve()
        if not path.is_file():
            sys.exit(f"the licence file {name} of {entry['Id']} is not in {folder}")
        lines += ["", path.read_text(encoding="utf-8", errors="replace").strip()]
    return "\n".join(lines) + "\n"


def main(arguments):
    if len(arguments) < 7:
        sys.exit(__doc__)
    notices, out, qt_version, homepage, game_licence, font_licence = arguments[:6]
    ids = arguments[6:]
    root = pathlib.Path(notices)
    out = pathlib.Path(out)
    out.mkdir(parents=True, exist_ok=True)
    known = attributions(root)
    missing = [name for name in ids if name not in known]
    if missing:
        sys.exit(f"no qt_attribution.json entry in {root} for: {', '.join(missing)}")

    lgpl = (root / "LICENSES" / "LGPL-3.0-only.txt").read_text(encoding="utf-8")
    gpl = (root / "LICENSES" / "GPL-3.0-only.txt").read_text(encoding="utf-8")
    (out / "Qt-LGPL-3.0.txt").write_text(lgpl, encoding="utf-8")
    (out / "Qt-GPL-3.0.txt").write_text(gpl, encoding="utf-8")

    parts = [
        "Zarvo for Windows: the software inside zarvo.exe besides the game's own",
        "",
        RULE,
        f"Qt {qt_version} (Qt Core, Qt GUI, Qt Widgets and the Windows platform plugin)",
        "Copyright (C) The Qt Company Ltd. and other contributors.",
        "Licence: GNU Lesser General Public License version 3 (Qt-LGPL-3.0.txt), which",
        "takes in the GNU General Public License version 3 (Qt-GPL-3.0.txt).",
        "",
        "Qt is linked into zarvo.exe statically. It was built from Debian's qt6-base",
        f"source package of Qt {qt_version} with the options in setup/windows/build-qt.sh of",
        f"the game's source, which is free (MIT licence) at {homepage}; with it the",
        "program can be built again against a changed Qt (setup/windows/README.md says how).",
        "",
        "Qt contains the following, each under its own licence.",
        "",
    ]
    notice = "\n".join(parts) + "\n" + "\n".join(component_notice(*known[name]) for name in ids)
    (out / "ThirdPartyNotices.txt").write_text(notice, encoding="utf-8")

    page = [
        pathlib.Path(game_licence).read_text(encoding="utf-8").strip(),
        RULE + "\nLiberation Sans, the typeface inside zarvo.exe\n\n"
        + pathlib.Path(font_licence).read_text(encoding="utf-8").strip(),
        notice.strip(),
        RULE + "\nQt-LGPL-3.0.txt\n\n" + lgpl.strip(),
        RULE + "\nQt-GPL-3.0.txt\n\n" + gpl.strip(),
    ]
    (out / "AllNotices.txt").write_text("\n\n".join(page) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
