"""Top-level windows as the X server named by DISPLAY sees them, read and clicked from outside
through the project's X probe, whose path ZARVO_X_PROBE gives."""

import os
import subprocess
from typing import NamedTuple

from drive.checks import wait_until
from drive.picture import read_ppm

TOOL_SECONDS = 10
# The probe's exit status when what it was asked for is not there.
NOT_FOUND = 1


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


def run(*command, absent_ok=False, seat=False):
    """The probe's answer to one command; None if absent_ok and it found nothing. On the `seat`,
    the X server a nested compositor takes its input from (ZARVO_SEAT_DISPLAY), where input goes
    to the compositor itself and not to XWayland's clients alone."""
    environment = dict(os.environ, DISPLAY=os.environ["ZARVO_SEAT_DISPLAY"]) if seat else None
    done = subprocess.run([os.environ["ZARVO_X_PROBE"], *command], capture_output=True,
                          text=True, timeout=TOOL_SECONDS, env=environment)
    if absent_ok and done.returncode == NOT_FOUND:
        return None
    if done.returncode != 0:
        raise ValueError(done.stderr.strip())
    return done.stdout


def rect(*command):
    return Rect(*map(int, run(*command).split()))


def mapped_window(caption):
    """The id of the one viewable window titled exactly `caption`, or None."""
    found = run("find", caption, absent_ok=True)
    return int(found) if found is not None else None


def wait_for_window(caption, seconds):
    """The id of the one viewable window titled exactly `caption`, once there is one."""
    return wait_until(f"a window {caption!r}", lambda: mapped_window(caption), seconds)


def wait_for_window_gone(caption, seconds):
    wait_until(f"the window {caption!r} to go", lambda: mapped_window(caption) is None, seconds)


def geometry(window):
    """Where the window stands on the screen and its size, borders left out."""
    return rect("geometry", str(window))


def frame(window):
    """The window the window manager put the window in: where a click stops being the client's."""
    return rect("frame", str(window))


def screen():
    return rect("screen")


def transient_for(window):
    """The window WM_TRANSIENT_FOR names, or None."""
    owner = run("transient-for", str(window), absent_ok=True)
    return int(owner) if owner is not None else None


def move(point):
    """The pointer moved to a place on the screen, through XTest."""
    x, y = point
    run("move", str(x), str(y))


def click(point, seat=False):
    """A left click at a place on the screen, through XTest."""
    x, y = point
    run("click", str(x), str(y), seat=seat)


def press(point, down=True):
    """The left button pressed at a place on the screen and held, or let go there if not
    `down`, through XTest."""
    x, y = point
    run("press" if down else "release", str(x), str(y))


def drag(start, end, button=1, keys="", seat=False):
    """A button (the left, 3 the right) pressed at one place on the screen, held as the pointer
    moves to the other, and let go there, with `keys` held throughout, through XTest."""
    grip = [str(button), keys] if keys else [str(button)]
    run("drag", *map(str, (*start, *end)), *grip, seat=seat)


def click_in(window, point):
    """A left click at a point of the window's client area, through XTest."""
    x, y = point
    run("click-in", str(window), str(x), str(y))


def states(window):
    """The window's _NET_WM_STATE, atom names."""
    return run("states", str(window)).split()


def stacking():
    """The window manager's top-level windows, bottom first."""
    return [int(window, 0) for window in run("stacking").split()]


def motif_decorations(window):
    """The decorations of the window's _MOTIF_WM_HINTS, or None where it sets none."""
    hints = run("motif-hints", str(window), absent_ok=True)
    return int(hints.split()[2], 0) if hints else None


def size_limits(window):
    """The window's minimum and maximum sizes of WM_NORMAL_HINTS, each None where unset."""
    limits = dict.fromkeys(("minimum", "maximum"))
    for line in (run("size-hints", str(window), absent_ok=True) or "").splitlines():
        kind, width, height = line.split()
        limits[kind] = (int(width), int(height))
    return limits["minimum"], limits["maximum"]


def icon(window):
    """The window's _NET_WM_ICON as the probe writes it, one image a line."""
    return run("icon", str(window))


def picture(window="root"):
    """What the window shows, the whole screen for the root, as ImageMagick's import takes it."""
    return read_ppm(subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                                   capture_output=True, check=True, timeout=TOOL_SECONDS).stdout)
