#!/usr/bin/env python3
"""Figures for the browser build, from the folder setup/web/build.sh gathers (build/web by
default): the download, each file raw and gzipped; in headless Chromium, navigation to the
splash's first frame on the page; and a Roll Dice press to the frame with the dice repainted,
each a median of REPETITIONS page loads. The frames are Chromium's own screencast frames,
stamped by the browser. Targets are reported, never enforced.
    python3 bench/web.py [REPETITIONS] [SITE_DIR]      (5 and build/web by default)"""

import gzip
import os
import statistics
import sys
import tempfile
import time

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(root, "tests", "web"))
sys.path.insert(0, os.path.join(root, "tests", "support"))
os.environ.setdefault("ZARVO_LAYOUT_TABLE", os.path.join(root, "tests", "layout.txt"))

import base64  # noqa: E402
import runpy  # noqa: E402
import types  # noqa: E402

import layout_table  # noqa: E402
from chromium import Chromium  # noqa: E402
from picture import read_bmp, read_png  # noqa: E402

# The browser check's player and window readers; its file name is no module name.
play = types.SimpleNamespace(
    **runpy.run_path(os.path.join(root, "tests", "web", "play-in-chromium.py")))


def sizes(site):
    rows, raw_total, gzipped_total = [], 0, 0
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), "rb") as file:
            data = file.read()
        gzipped = len(gzip.compress(data, 9))
        rows.append((name, len(data), gzipped))
        raw_total += len(data)
        gzipped_total += gzipped
    return rows, raw_total, gzipped_total


class Frames:
    """The page's screencast: every frame Chromium draws, with the time it was drawn."""

    def __init__(self, page):
        self.page = page
        page.send("Page.startScreencast", {"format": "png", "everyNthFrame": 1})

    def next(self, timeout=20):
        event = self.page.browser.wait_for_event("Page.screencastFrame", self.page.session,
                                                 timeout)
        params = event["params"]
        self.page.send("Page.screencastFrameAck", {"sessionId": params["sessionId"]})
        return params["metadata"]["timestamp"], read_png(base64.b64decode(params["data"]))


def splash_shows(picture, five):
    player = play.Player(None, 1)
    player.shot = picture
    found = player.lone_window("Title")
    if found is None:
        return False
    splash = play.Window("Title", found[0] + found[4], found[1] + found[5], found[4:])
    return play.Faces.value(player, splash.box("Image1"), [five]) == 1


def one_load(browser, url, five):
    """Milliseconds from navigation to the splash's first frame, and from a Roll Dice press to
    the frame with the dice repainted."""
    page = browser.open_page(*play.VIEWPORT, 1)
    frames = Frames(page)
    page.send("Page.navigate", {"url": url})
    while True:
        stamp, picture = frames.next()
        if splash_shows(picture, five):
            break
    started = page.evaluate("performance.timeOrigin") / 1000
    splash_ms = 1000 * (stamp - started)

    # The table, a stake and the pass side, then one press of Roll Dice, stamped by the page.
    deadline = time.monotonic() + 10
    while True:
        stamp, picture = frames.next()
        player = play.Player(page, 1)
        player.shot = picture
        found = player.lone_window("zarvo1")
        if found is not None:
            break
        if time.monotonic() > deadline:
            raise TimeoutError("no table")
    table = play.Window("zarvo1", found[0] + found[4], found[1] + found[5], found[4:])
    page.type_text(play.STAKE)
    page.click(*table.centre("passbut"))
    time.sleep(0.5)
    page.evaluate("window.pressedAt = null; addEventListener('pointerup', "
                  "(event) => { window.pressedAt = performance.timeOrigin + event.timeStamp; }, "
                  "{capture: true, once: true}); true")
    player.shot = frames.next()[1]
    dice_before = player.cut(table.box("roll1")), player.cut(table.box("roll2"))
    page.click(*table.centre("roolincom"))
    while True:
        stamp, picture = frames.next()
        player.shot = picture
        if (player.cut(table.box("roll1")), player.cut(table.box("roll2"))) != dice_before:
            break
    pressed = page.evaluate("window.pressedAt") / 1000
    page.send("Page.stopScreencast")
    page.browser.send("Target.closeTarget", {"targetId": page.send("Target.getTargetInfo")
                                            ["targetInfo"]["targetId"]})
    return splash_ms, 1000 * (stamp - pressed)


def main():
    repetitions = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    site = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "build", "web")
    rows, raw_total, gzipped_total = sizes(site)
    print("| File | Raw | Gzipped |\n|---|---|---|")
    for name, raw, gzipped in rows:
        print(f"| {name} | {raw / 1e6:.3f} MB ({raw} B) | {gzipped / 1e6:.3f} MB ({gzipped} B) |")
    print(f"| all | {raw_total / 1e6:.2f} MB | {gzipped_total / 1e6:.2f} MB (target under 7 MB) |")

    five = read_bmp(os.path.join(root, "assets", "faces", "bigfive.bmp"))
    url = play.serve(site)
    splash, repaint = [], []
    with tempfile.TemporaryDirectory() as profile, Chromium(profile) as browser:
        for _ in range(repetitions):
            splash_ms, repaint_ms = one_load(browser, url, five)
            splash.append(splash_ms)
            repaint.append(repaint_ms)
    print(f"\nIn headless Chromium (software WebGL), median of {repetitions} page loads:\n")
    print("| Figure | Median | Slowest | Target |\n|---|---|---|---|")
    print(f"| navigation → splash's first frame | {statistics.median(splash):.0f} ms | "
          f"{max(splash):.0f} ms | 1500 ms |")
    print(f"| Roll Dice press → dice repainted | {statistics.median(repaint):.1f} ms | "
          f"{max(repaint):.1f} ms | 16.7 ms (one 60 Hz frame) |")


if __name__ == "__main__":
    main()
