"""The layout table, the file named by ZARVO_LAYOUT_TABLE: the windows' titles and client sizes,
their shown controls, the game's messages and the caption bar the program draws on Wayland, as
the test ui.LayoutTableTest took them from the windows. Read at the first call; a window,
control or message it lacks raises KeyError."""

import functools
import os
from typing import NamedTuple


class Margins(NamedTuple):
    left: int
    top: int
    right: int
    bottom: int


class Control(NamedTuple):
    """A control's kind, its place in pixels from the top-left of its window's client area, and
    its caption."""
    kind: str
    left: int
    top: int
    width: int
    height: int
    caption: str

    def centre(self):
        return (self.left + self.width // 2, self.top + self.height // 2)


@functools.cache
def _rows():
    path = os.environ.get("ZARVO_LAYOUT_TABLE")
    if not path:
        raise ValueError("ZARVO_LAYOUT_TABLE names no layout table")
    titles, sizes, controls, messages = {}, {}, {}, {}
    frame, buttons, icons = None, {}, {}
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table.read().split("\n"), 1):
            if not line or line.startswith("#"):
                continue
            kind, *fields = line.split("\t")
            if kind == "window" and len(fields) == 4:
                titles[fields[0]] = fields[3]
                sizes[fields[0]] = (int(fields[1]), int(fields[2]))
            elif kind == "control" and len(fields) == 8:
                controls[fields[0], fields[1]] = Control(fields[2], *map(int, fields[3:7]),
                                                         fields[7])
            elif kind == "message" and len(fields) == 2:
                messages[fields[0]] = fields[1]
            elif kind == "captionframe" and len(fields) == 4:
                frame = Margins(*map(int, fields))
            elif kind == "captionbutton" and len(fields) == 6:
                buttons.setdefault(fields[0], {})[fields[1]] = Control(
                    "captionbutton", *map(int, fields[2:6]), fields[1])
            elif kind == "captionicon" and len(fields) == 5:
                icons[fields[0]] = Control("captionicon", *map(int, fields[1:5]), fields[0])
            else:
                raise ValueError(f"{path}:{number}: a malformed line {line!r}")
    return titles, controls, messages, sizes, frame, buttons, icons


def title(window):
    """The title of the program's window of this name (Title, zarvo1, about or quit)."""
    return _rows()[0][window]


def client_size(window):
    """The width and height of the window's client area, in pixels at scale 1."""
    return _rows()[3][window]


def control(window, name):
    return _rows()[1][window, name]


def caption(window, name):
    return control(window, name).caption


def message(name):
    """One of the game's messages: won, lost, standoff or notEnoughMoney."""
    return _rows()[2][name]


def caption_frame():
    """The frame the program draws round a window where Wayland leaves that to it: its width on
    each side of the client area, the caption bar making the top."""
    return _rows()[4]


def caption_buttons(window):
    """The buttons of the caption bar the program draws for this window, by name (minimize,
    close), each placed from the top-left of the client area like a control."""
    return _rows()[5][window]


def caption_icon(window):
    """Where the caption bar the program draws for this window shows its icon, placed like its
    buttons; None for a window without an icon."""
    return _rows()[6].get(window)
