"""Top-level windows as the X server named by DISPLAY sees them, read and clicked from outside
with the X command-line tools (xdotool, xwininfo, xprop)."""

import re
import subprocess
from typing import NamedTuple

TOOL_SECONDS = 10


class Rect(NamedTuple):
    left: int
    top: int
    width: int
    height: int

    def contains(self, point):
        x, y = point
        return self.left <= x < self.left + self.width and self.top <= y < self.top + self.height

    def within(self, other):
        return (other.left <= self.left and other.top <= self.top
                and self.left + self.width <= other.left + other.width
                and self.top + self.height <= other.top + other.height)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True,
                          timeout=TOOL_SECONDS).stdout


def field(text, pattern):
    found = re.search(pattern, text, re.MULTILINE)
    if found is None:
        raise ValueError(f"no {pattern!r} in {text!r}")
    return found.group(1)


def mapped_window(caption):
    """The id of the one viewable window titled exactly `caption`, or None."""
    # xdotool says nothing and fails when no window matches.
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(caption)}$"],
        capture_output=True, text=True, timeout=TOOL_SECONDS).stdout.split()
    if len(found) > 1:
        raise ValueError(f"{len(found)} viewable windows are titled {caption!r}")
    return int(found[0]) if found else None


def geometry(window):
    """Where the window stands on the screen and its size, borders left out."""
    info = run("xwininfo", "-id", str(window))
    return Rect(int(field(info, r"Absolute upper-left X:\s+(-?\d+)")),
                int(field(info, r"Absolute upper-left Y:\s+(-?\d+)")),
                int(field(info, r"^\s+Width:\s+(\d+)")), int(field(info, r"^\s+Height:\s+(\d+)")))


def frame(window):
    """The window the window manager put the window in: where a click stops being the client's."""
    return geometry(int(field(run("xwininfo", "-tree", "-id", str(window)),
                              r"Parent window id: (0x[0-9a-f]+)"), 16))


def screen():
    return geometry(int(field(run("xwininfo", "-root"), r"Window id: (0x[0-9a-f]+)"), 16))


def transient_for(window):
    """The window WM_TRANSIENT_FOR names, or None."""
    found = re.search(r"window id # (0x[0-9a-f]+)",
                      run("xprop", "-id", str(window), "WM_TRANSIENT_FOR"))
    return int(found.group(1), 16) if found else None


def click(point):
    """A left click at a place on the screen, through XTest."""
    x, y = point
    run("xdotool", "mousemove", str(x), str(y), "click", "1")
