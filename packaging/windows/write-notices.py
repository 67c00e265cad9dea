#!/usr/bin/env python3
"""Writes the notices the Windows packages ship for what zarvo.exe contains.

  write-notices.py --link-map MAP --qt-prefix QT --build-dir BUILD --out OUT_DIR
      --version VERSION --game-licence LICENSE --font-package DEB --font-copyright FILE
      --mingw-copyright FILE --gcc-copyright FILE QT_ID...

MAP is the linker's map of zarvo.exe: each archive linked in names a component that needs its
notice, Qt (from the Qt prefix QT), winpthreads, the rest of the MinGW-w64 runtime or GCC's
runtime libraries (from the toolchain's folders), or the game's own (from BUILD); an archive of
anything else fails. QT holds debian-source (the Debian source package and version Qt was
built from) and notices/, the qt_attribution.json files of the Qt source with the licence files
beside them and Qt's LICENSES folder (setup/windows/build-qt.sh keeps both). Each QT_ID names an
attribution entry of a part of Qt's source linked in. The MinGW-w64 notices and the font's
licence come from Debian's machine-readable copyright files, GCC's runtime exception from
Debian's copyright file of GCC for MinGW-w64.

OUT_DIR gets, with Windows' line endings: LICENSE.txt (the game's), LiberationSans-License.txt
(the font's OFL text), ThirdPartyNotices.txt (Qt, each Qt entry and each toolchain component
with its licence texts), Qt-LGPL-3.0.txt, Qt-GPL-3.0.txt, SOURCES.txt (the Debian source
packages and versions of all that is linked in, and how to build the program again), and
AllNotices.txt, the installer's licence page with all of these.
"""

import argparse
import fnmatch
import json
import os
import pathlib
import re
import subprocess
import sys

RULE = "=" * 78
WINPTHREADS = "winpthreads"
MINGW_RUNTIME = "MinGW-w64 runtime"
GCC_RUNTIME = "GCC runtime libraries"
QT = "Qt"
GAME = "the game"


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


def linked_archives(link_map):
    """The archives the linker took members from, as normalised paths."""
    found = set()
    with open(link_map, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            match = re.match(r"(/\S+?\.a)\(", line)
            if match:
                found.add(os.path.normpath(match.group(1)))
    return sorted(found)


def component_of(archive, qt_prefix, build_dir):
    name = os.path.basename(archive)
    if archive.startswith(qt_prefix + os.sep):
        return QT
    if archive.startswith(build_dir + os.sep):
        return GAME
    if re.search(r"/usr/[^/]+-w64-mingw32/lib/", archive):
        return WINPTHREADS if name in ("libpthread.a", "libwinpthread.a") else MINGW_RUNTIME
    if re.search(r"/usr/lib/gcc/[^/]+-w64-mingw32/", archive):
        return GCC_RUNTIME
    sys.exit(f"no notice is known for {archive}, which zarvo.exe links in")


def debian_source(path):
    """The Debian source package and version of the installed package that holds the file."""
    owner = subprocess.run(["dpkg-query", "-S", os.path.realpath(path)], check=True,
                           capture_output=True, text=True).stdout.split(":")[0]
    return subprocess.run(["dpkg-query", "-W", "-f", "${source:Package} ${source:Version}",
                           owner], check=True, capture_output=True, text=True).stdout


def deb_source(deb):
    """The Debian source package and version of a package file."""
    fields = subprocess.run(["dpkg-deb", "-f", deb, "Package", "Source", "Version"], check=True,
                            capture_output=True, text=True).stdout
    values = dict(line.split(": ", 1) for line in fields.splitlines())
    return f"{values.get('Source', values['Package']).split()[0]} {values['Version']}"


def copyright_paragraphs(path):
    """The paragraphs of a Debian machine-readable copyright file, each a dict of its fields,
    a field's continuation lines unindented and its lone dots made blank lines."""
    paragraphs = []
    for block in re.split(r"\n\s*\n", pathlib.Path(path).read_text(encoding="utf-8")):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                text = line.strip()
                fields[name] += "\n" + ("" if text == "." else text)
            elif ":" in line:
                name, value = line.split(":", 1)
                fields[name] = value.strip()
        if fields:
            paragraphs.append(fields)
    return paragraphs


def licence_text(paragraphs, name):
    """The text of the licence of that name: from its own paragraph, or, failing that, from the
    first Files paragraph that gives it."""
    for wanted in (lambda p: "Files" not in p, lambda p: True):
        for paragraph in paragraphs:
            head, _, text = paragraph.get("License", "").partition("\n")
            if head.strip() == name and text.strip() and wanted(paragraph):
                return text.strip()
    sys.exit(f"no text of the licence {name}")


def copyright_notice(path, patterns):
    """The Files paragraphs whose first pattern is one of these or lies inside one, with their
    copyright, and the text of each licence they name."""
    paragraphs = copyright_paragraphs(path)
    chosen = [p for p in paragraphs if "Files" in p and any(
        p["Files"].split()[0] == pattern
        or pattern != "*" and fnmatch.fnmatch(p["Files"].split()[0], pattern)
        for pattern in patterns)]
    if not chosen:
        sys.exit(f"no paragraph of {path} for {patterns}")
    lines, licences = [], []
    for paragraph in chosen:
        licence = paragraph["License"].partition("\n")[0].strip()
        lines += ["Files: " + " ".join(paragraph["Files"].split()),
                  "Copyright: " + paragraph.get("Copyright", "").strip(),
                  "Licence: " + licence, ""]
        for name in re.split(r"\s+(?:and|or)\s+", licence):
            if name not in licences:
                licences.append(name)
    for name in licences:
        lines += [f"The licence {name}:", "", licence_text(paragraphs, name), ""]
    return "\n".join(lines).strip()


def gcc_runtime_exception(path):
    text = pathlib.Path(path).read_text(encoding="utf-8")
    start = text.index("GCC RUNTIME LIBRARY EXCEPTION")
    end = text.index("requirements of the license of GCC.", start) + len(
        "requirements of the license of GCC.")
    return text[start:end]


def toolchain_notice(component, arguments):
    if component == WINPTHREADS:
        title = "winpthreads, the POSIX threads of MinGW-w64 (libpthread.a)"
        body = copyright_notice(arguments.mingw_copyright,
                                ["mingw-w64-libraries/winpthreads/[!t]*"])
    elif component == MINGW_RUNTIME:
        title = "The MinGW-w64 runtime (its C runtime start-up and import libraries)"
        body = copyright_notice(arguments.mingw_copyright, ["*", "mingw-w64-crt/*"])
    else:
        title = "The GCC runtime libraries (libstdc++, libgcc, libgcc_eh, libssp)"
        body = ("Copyright (C) Free Software Foundation, Inc.\n"
                "Licence: GNU General Public License version 3 (Qt-GPL-3.0.txt holds its text)\n"
                "with the GCC Runtime Library Exception version 3.1:\n\n"
                + gcc_runtime_exception(arguments.gcc_copyright))
    return "\n".join([RULE, title, "Linked into zarvo.exe statically.", "", body]) + "\n"


def write(path, text):
    """Writes a text file with Windows' line endings."""
    path.write_text(text.replace("\r\n", "\n").strip() + "\n", encoding="utf-8", newline="\r\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    for option in ("link-map", "qt-prefix", "build-dir", "out", "version", "game-licence",
                   "font-package", "font-copyright", "mingw-copyright", "gcc-copyright"):
        parser.add_argument("--" + option, required=True)
    parser.add_argument("qt_ids", nargs="+")
    arguments = parser.parse_args()
    qt_prefix = os.path.normpath(arguments.qt_prefix)
    root = pathlib.Path(qt_prefix) / "notices"
    out = pathlib.Path(arguments.out)
    out.mkdir(parents=True, exist_ok=True)
    known = attributions(root)
    missing = [name for name in arguments.qt_ids if name not in known]
    if missing:
        sys.exit(f"no qt_attribution.json entry in {root} for: {', '.join(missing)}")

    archives = {}
    for archive in linked_archives(arguments.link_map):
        component = component_of(archive, qt_prefix, os.path.normpath(arguments.build_dir))
        archives.setdefault(component, archive)
    qt_source = (pathlib.Path(qt_prefix) / "debian-source").read_text(encoding="utf-8").strip()
    sources = [(qt_source, "Qt Core, Qt GUI, Qt Widgets and the Windows platform plugin")]
    toolchain = [c for c in (WINPTHREADS, MINGW_RUNTIME, GCC_RUNTIME) if c in archives]
    for component in toolchain:
        source = debian_source(archives[component])
        if source not in (s for s, _ in sources):
            sources.append((source, component))
        else:
            index = [s for s, _ in sources].index(source)
            sources[index] = (source, sources[index][1] + ", " + component)
    sources.append((deb_source(arguments.font_package), "Liberation Sans, the typeface"))

    lgpl = (root / "LICENSES" / "LGPL-3.0-only.txt").read_text(encoding="utf-8")
    gpl = (root / "LICENSES" / "GPL-3.0-only.txt").read_text(encoding="utf-8")
    game = pathlib.Path(arguments.game_licence).read_text(encoding="utf-8")
    font_paragraphs = copyright_paragraphs(arguments.font_copyright)
    font_files = next(p for p in font_paragraphs if p.get("Files") == "*")
    font = "\n\n".join([
        "Liberation Sans, the typeface inside zarvo.exe",
        "Copyright:\n" + font_files["Copyright"].strip(),
        licence_text(font_paragraphs, "SIL-OFL-1.1")])
    source_zip = f"zarvo-{arguments.version}-source.zip"

    parts = [
        "Zarvo for Windows: the software inside zarvo.exe besides the game's own",
        "",
        RULE,
        f"Qt {qt_source.split()[1]} (Qt Core, Qt GUI, Qt Widgets and the Windows platform plugin)",
        "Copyright (C) The Qt Company Ltd. and other contributors.",
        "Licence: GNU Lesser General Public License version 3 (Qt-LGPL-3.0.txt), which",
        "takes in the GNU General Public License version 3 (Qt-GPL-3.0.txt).",
        "",
        "Qt is linked into zarvo.exe statically. It was built from Debian's source package",
        f"{qt_source} with the options in setup/windows/build-qt.sh of the game's source,",
        f"which is published beside this program as {source_zip}; SOURCES.txt says",
        "where every source comes from and how to build the program again against a changed Qt.",
        "",
        "Qt contains the following, each under its own licence.",
        "",
    ]
    notice = ("\n".join(parts) + "\n"
              + "\n".join(component_notice(*known[name]) for name in arguments.qt_ids)
              + "\n" + "\n".join(toolchain_notice(c, arguments) for c in toolchain))
    listing = "\n".join(f"  {source:<36} {what}" for source, what in sources)
    sources_text = f"""Zarvo {arguments.version} for Windows: the sources of zarvo.exe

The game's own source (MIT licence, LICENSE.txt) is {source_zip}, published beside this
installer and the portable zip, from which they were built.

zarvo.exe also holds, linked in statically, what was built from these source packages of
Debian 12 ("bookworm"), each fetched with apt-get source PACKAGE=VERSION and each under the
licences ThirdPartyNotices.txt names:

{listing}

To build zarvo.exe again, on Debian 12 with the packages setup/debian-packages*.txt name,
unpack {source_zip} and run bash setup/windows/build.sh 4 in it: setup/windows/build-qt.sh
builds the static Qt from the qt6-base source above and build.sh links the game against it.
To link the game against a changed Qt, change the Qt source that build-qt.sh fetches (or point
its build at your own), then run build.sh again; setup/windows/README.md says more.
"""
    write(out / "LICENSE.txt", game)
    write(out / "LiberationSans-License.txt", font)
    write(out / "Qt-LGPL-3.0.txt", lgpl)
    write(out / "Qt-GPL-3.0.txt", gpl)
    write(out / "ThirdPartyNotices.txt", notice)
    write(out / "SOURCES.txt", sources_text)
    page = [game.strip(), RULE + "\n" + font, notice.strip(), RULE + "\n" + sources_text,
            RULE + "\nQt-LGPL-3.0.txt\n\n" + lgpl.strip(),
            RULE + "\nQt-GPL-3.0.txt\n\n" + gpl.strip()]
    write(out / "AllNotices.txt", "\n\n".join(page))


if __name__ == "__main__":
    main()
