#!/usr/bin/python3
"""Shows the real zarvo.exe under Wine at 96, 120 and 144 DPI and checks, by Windows' own
rectangles, that each of its windows shows centred on the screen by its outer frame to the
pixel, a half pixel rounding right and down. The outer frame is the window rectangle, which
Windows places and sizes a window by; the probe prints the compositor's frame bounds too
where Windows has them (Wine has none). Titles come from the layout table that
ZARVO_LAYOUT_TABLE names; ZARVO_WINE and ZARVO_WINESERVER are Wine's (in-wine.sh).
    centring_under_wine.py ZARVO_EXE WINDOW_RECTS_EXE"""

import os
import subprocess
import sys
import tempfile
import time

from drive import layout_table, x_windows
from drive.checks import Failure, check

DPIS = (96, 120, 144)
# The DPI Wine draws at; the prefix is shared with the other checks, so it goes back to its
# own when done.
DPI_KEY = r"HKCU\Control Panel\Desktop"


def wine(*arguments, **options):
    return subprocess.run([os.environ["ZARVO_WINE"], *arguments], **options)


def wine_output(*arguments, timeout=60):
    """What a Windows program writes, read from a file, not a pipe, which the Wine server the
    call may start would keep open."""
    with tempfile.TemporaryFile() as answer:
        wine(*arguments, stdout=answer, stderr=subprocess.DEVNULL, timeout=timeout)
        answer.seek(0)
        return answer.read().decode().replace("\r", "")


def stop_wine():
    subprocess.run([os.environ["ZARVO_WINESERVER"], "-k"], stderr=subprocess.DEVNULL)


def set_dpi(dpi):
    """The DPI Wine draws at, or its own where None."""
    if dpi is None:
        wine("reg", "delete", DPI_KEY, "/v", "LogPixels", "/f", stdout=subprocess.DEVNULL,
             stderr=subprocess.DEVNULL)
    else:
        wine("reg", "add", DPI_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f",
             stdout=subprocess.DEVNULL, check=True)
    stop_wine()


def window_rects(rects, title):
    """Windows' rectangles of the shown window of this title and its DPI, by name (window,
    monitor, work, frame, dpi); it may show only after the probe has started."""
    found = wine_output(rects, "60", title, timeout=90)
    return dict(line.split(" ", 1) for line in found.splitlines() if line)


def centred_edge(screen, extent):
    """Where an edge of a window of this extent stands, centred from the screen's edge: the
    half pixel left over rounds away from that edge, and a window larger than the screen keeps
    to it."""
    return (max(screen - extent, 0) + 1) // 2


def centred(rects, name, dpi):
    """Whether the window's outer rectangle is centred on its monitor at the DPI set; says where
    it stands and how far its centre is from the monitor's, in pixels."""
    found = window_rects(rects, layout_table.title(name))
    check("window" in found, f"no window {name} at {dpi} DPI")
    check(found.get("dpi") == str(dpi), f"{name} shows at {found.get('dpi')} DPI, not {dpi}")
    left, top, right, bottom = map(int, found["window"].split())
    screen_left, screen_top, screen_right, screen_bottom = map(int, found["monitor"].split())
    width, height = right - left, bottom - top
    screen_width, screen_height = screen_right - screen_left, screen_bottom - screen_top
    want_left = screen_left + centred_edge(screen_width, width)
    want_top = screen_top + centred_edge(screen_height, height)
    x = (2 * left + width) - (2 * screen_left + screen_width)
    y = (2 * top + height) - (2 * screen_top + screen_height)
    frame = f"; frame bounds {found['frame']}" if found.get("frame") else ""
    print(f"{dpi} DPI {name}: outer {width}x{height} at {left},{top}, its centre "
          f"{x / 2:+.1f},{y / 2:+.1f} from the screen's (work area {found.get('work', '')}{frame})")
    if (left, top) != (want_left, want_top):
        print(f"FAIL: {name} at {dpi} DPI stands at {left},{top}, centred it would at "
              f"{want_left},{want_top}", file=sys.stderr)
        return False
    return True


def click_button(window, control, dpi):
    """A click in the middle of a button of the table, its place taken to the DPI."""
    x, y = layout_table.control("zarvo1", control).centre()
    x_windows.click_in(window, (x * dpi // 96, y * dpi // 96))


def check_at(exe, rects, dpi):
    """Each window is read once the window manager has had time to move it, should it; the
    splash, which shows for two seconds only, as soon as it shows. Returns how many stand off
    centre."""
    set_dpi(dpi)
    game = subprocess.Popen([os.environ["ZARVO_WINE"], exe])
    try:
        off = not centred(rects, "Title", dpi)
        table = x_windows.wait_for_window(layout_table.title("zarvo1"), 120)
        time.sleep(0.5)
        off += not centred(rects, "zarvo1", dpi)
        for name, opener in (("about", "aboutcom"), ("quit", "closecom")):
            click_button(table, opener, dpi)
            x_windows.wait_for_window(layout_table.title(name), 60)
            time.sleep(0.5)
            off += not centred(rects, name, dpi)
            x_windows.run("keys", "space")
            if name == "about":
                x_windows.wait_for_window_gone(layout_table.title(name), 60)
        status = game.wait(timeout=60)
        check(status == 0, f"the program ended with status {status} at {dpi} DPI")
        return off
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n    ", 1)[1])
    exe, rects = sys.argv[1:]
    before = wine_output("reg", "query", DPI_KEY, "/v", "LogPixels").split()
    dpi_before = int(before[before.index("LogPixels") + 2], 0) if "LogPixels" in before else None
    try:
        off = sum(check_at(exe, rects, dpi) for dpi in DPIS)
        check(off == 0, f"{off} windows stand off centre")
    except (Failure, ValueError, subprocess.SubprocessError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        set_dpi(dpi_before)
    print("every window centred by its outer frame at 96, 120 and 144 DPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
