#!/usr/bin/env python3
"""Figures for the browser build, from the folder setup/web/build.sh gathers (build/web by
default) and the one-label page (bench/web-label) built in its tree (build/web-tree) with the
same Qt: the download, each file raw and gzipped; in headless Chromium, navigation to the
splash's first frame on the page; a Roll Dice press to the frame with the dice repainted, beside
a click on the one-label page's label to its repaint and the same press on the yardstick page
(bench/web-yardstick), which redraws within the press's own event; and the main thread's busy
time at idle, on the table and on the one-label page; each a median of REPETITIONS page loads of
each, taking turns. The frames are Chromium's own screencast frames, stamped by the browser.
Targets are reported, never enforced.
    python3 bench/web.py [REPETITIONS] [SITE_DIR] [TREE_DIR]
                                          (5, build/web and build/web-tree by default)"""

import gzip
import http.server
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(root, "tests", "web"))
sys.path.insert(0, os.path.join(root, "tests"))
os.environ.setdefault("ZARVO_LAYOUT_TABLE", os.path.join(root, "tests", "layout.txt"))

import base64  # noqa: E402
import urllib.parse  # noqa: E402

from chromium import Chromium  # noqa: E402
from drive import layout_table  # noqa: E402
from drive.picture import read_bmp, read_png  # noqa: E402
from drive.table_picture import Faces  # noqa: E402
import play_in_chromium as play  # noqa: E402


def sizes(site, names=None):
    rows, raw_total, gzipped_total = [], 0, 0
    for name in names or sorted(os.listdir(site)):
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
        self.shown = read_png(base64.b64decode(params["data"]))
        return params["metadata"]["timestamp"], self.shown

    def latest(self):
        """What the page shows now: the last of the frames drawn so far."""
        while True:
            try:
                self.next(timeout=0.1)
            except TimeoutError:
                return self.shown


def splash_shows(picture, five):
    player = play.Player(None, 1)
    player.shot = picture
    found = player.lone_window("Title")
    if found is None:
        return False
    splash = play.Window("Title", found[0] + found[4], found[1] + found[5], found[4:])
    return Faces.value(player, splash.box("Image1"), [five]) == 1


def one_load(browser, url, five):
    """Milliseconds from navigation to the splash's first frame, and from a Roll Dice press to
    the frame with the dice repainted."""
    page = browser.open_page(*play.VIEWPORT, 1)
    frames = Frames(page)
    splash_ms = navigation_to_splash(page, frames, url, five)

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
    dice = (table.box("roll1"), table.box("roll2"))

    def dice_shown(picture):
        player.shot = picture
        return [player.cut(box) for box in dice]

    repaint_ms = press_to_frame(page, frames, table.centre("roolincom"), dice_shown)
    return splash_ms, repaint_ms


def navigation_to_splash(page, frames, url, five):
    """Milliseconds from navigation to the first frame that shows the splash."""
    page.send("Page.navigate", {"url": url})
    while True:
        stamp, picture = frames.next()
        if splash_shows(picture, five):
            break
    return 1000 * (stamp - page.evaluate("performance.timeOrigin") / 1000)


def throttled_load(browser, url, bytes_per_second, latency_ms):
    """Seconds from navigation to the splash on a link of that speed and latency, the browser's
    cache left out, by screenshots."""
    page = browser.open_page(*play.VIEWPORT, 1)
    page.send("Network.enable")
    page.send("Network.setCacheDisabled", {"cacheDisabled": True})
    page.send("Network.emulateNetworkConditions",
              {"offline": False, "latency": latency_ms, "downloadThroughput": bytes_per_second,
               "uploadThroughput": bytes_per_second})
    started = time.monotonic()
    page.navigate(url)
    _, seen = play.Player(page, 1).wait_for_lone_window("Title", 180)
    close(page)
    return seen - started


def press_to_frame(page, frames, point, seen):
    """Milliseconds from a click's release at `point`, stamped by the page, to the first frame
    in which `seen` finds something else than in what the page showed before."""
    page.evaluate("window.pressedAt = null; addEventListener('pointerup', "
                  "(event) => { window.pressedAt = performance.timeOrigin + event.timeStamp; }, "
                  "{capture: true, once: true}); true")
    before = seen(frames.latest())
    page.click(*point)
    while True:
        stamp, picture = frames.next()
        if seen(picture) != before:
            break
    pressed = page.evaluate("window.pressedAt") / 1000
    page.send("Page.stopScreencast")
    close(page)
    return 1000 * (stamp - pressed)


def idle_ms_per_second(page, seconds=10):
    """The main thread's busy time in each second of `seconds` in which nothing is done on the
    page, by Chromium's own count."""
    def busy():
        metrics = page.send("Performance.getMetrics")["metrics"]
        return next(metric["value"] for metric in metrics if metric["name"] == "TaskDuration")

    started, busy_before = time.monotonic(), busy()
    time.sleep(seconds)
    return 1000 * (busy() - busy_before) / (time.monotonic() - started)


def table_idle(browser, url):
    """The game's idle cost: the table, just loaded, its bet box's caret blinking."""
    page = browser.open_page(*play.VIEWPORT, 1)
    page.send("Performance.enable")
    page.navigate(url)
    play.Player(page, 1).wait_for_lone_window("zarvo1", 30)
    time.sleep(1)
    return idle_ms_per_second(page), close(page)


def label_page(tree):
    """The one-label page's folder, its program built in the browser build's tree, and its
    address's arguments: the yardstick's of bench/figures.sh."""
    # Qt's toolchain finds emscripten's through the emsdk folder the build makes.
    subprocess.run(["bash", "-c", 'source setup/web/emsdk.sh && '
                    'make_emsdk_folder "$PWD/build/web-emsdk" && '
                    'cmake --build "$0" --target label_window', tree],
                   cwd=root, check=True, stdout=subprocess.DEVNULL)
    folder = tempfile.mkdtemp()
    shutil.copy(os.path.join(root, "bench", "web-label", "index.html"), folder)
    for name in ("label_window.js", "label_window.wasm"):
        shutil.copy(os.path.join(tree, name), folder)
    arguments = subprocess.run(
        ["bash", "-c", "source tests/support/layout-table.sh && source bench/figures.sh && "
         "yardstick_arguments"], cwd=root, check=True, capture_output=True, text=True)
    query = urllib.parse.urlencode([("argument", line)
                                    for line in arguments.stdout.splitlines()])
    return folder, "?" + query


def label_load(browser, url):
    """Milliseconds from a click on the one-label page's label to the frame that shows its
    repaint, and the page's idle cost before it. Qt for the browser shows the window filling the
    page, the label at its place from the page's corner."""
    page = browser.open_page(*play.VIEWPORT, 1)
    page.send("Performance.enable")
    page.navigate(url)
    player = play.Player(page, 1)
    label = layout_table.control("zarvo1", "moneylbl")
    label = (label.left, label.top, label.width, label.height)
    deadline = time.monotonic() + 30
    while len(set(player.screenshot().cut(*label).pixels)) < 2:
        if time.monotonic() > deadline:
            raise TimeoutError("the one-label page shows no label")
        time.sleep(0.1)
    time.sleep(1)
    idle = idle_ms_per_second(page)
    frames = Frames(page)

    def label_shown(picture):
        player.shot = picture
        return player.cut(label)

    return press_to_frame(page, frames, (label[0] + 4, label[1] + label[3] // 2),
                          label_shown), idle


def close(page):
    target = page.send("Target.getTargetInfo")["targetInfo"]["targetId"]
    page.browser.send("Target.closeTarget", {"targetId": target})


def yardstick_load(browser, url):
    """Milliseconds from a press on the yardstick page to the frame that shows its redraw."""
    page = browser.open_page(*play.VIEWPORT, 1)
    frames = Frames(page)
    page.send("Page.navigate", {"url": url})
    middle = (play.VIEWPORT[0] // 2, play.VIEWPORT[1] // 2)
    # The page draws once; it is given time to settle as the game's table is.
    frames.next()
    time.sleep(0.5)
    return press_to_frame(page, frames, middle, lambda picture: picture.pixel(*middle))


def main():
    repetitions = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    site = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "build", "web")
    tree = sys.argv[3] if len(sys.argv) > 3 else os.path.join(root, "build", "web-tree")
    label_folder, label_query = label_page(tree)
    rows, raw_total, gzipped_total = sizes(site)
    rows += sizes(label_folder, ["label_window.js", "label_window.wasm"])[0]
    print("| File | Raw | Gzipped |\n|---|---|---|")
    for name, raw, gzipped in rows:
        print(f"| {name} | {raw / 1e6:.3f} MB ({raw} B) | {gzipped / 1e6:.3f} MB ({gzipped} B) |")
    print(f"| the game's all | {raw_total / 1e6:.2f} MB | {gzipped_total / 1e6:.2f} MB "
          "(target 4.5 MB) |")

    five = read_bmp(os.path.join(root, "assets", "faces", "bigfive.bmp"))
    url = play.serve(site)

    class Unpacked(play.serve_folder.Handler):
        send_head = http.server.SimpleHTTPRequestHandler.send_head

    raw_url = play.serve(site, Unpacked)
    yardstick_url = play.serve(os.path.join(root, "bench", "web-yardstick"))
    label_url = play.serve(label_folder) + label_query
    splash, repaint, yardstick, label, idle, label_idle = [], [], [], [], [], []
    with tempfile.TemporaryDirectory() as profile, Chromium(profile) as browser:
        # A 10 Mbit/s link with 40 ms of latency, the page served gzipped as serve.py does and,
        # for the difference, as it is.
        slow_link = [throttled_load(browser, url, 1_250_000, 40) for _ in range(2)]
        slow_link_raw = [throttled_load(browser, raw_url, 1_250_000, 40) for _ in range(2)]
        for _ in range(repetitions):
            splash_ms, repaint_ms = one_load(browser, url, five)
            splash.append(splash_ms)
            repaint.append(repaint_ms)
            yardstick.append(yardstick_load(browser, yardstick_url))
            label_ms, label_idle_ms = label_load(browser, label_url)
            label.append(label_ms)
            label_idle.append(label_idle_ms)
            idle.append(table_idle(browser, url)[0])
    shutil.rmtree(label_folder)
    frame_ms = 1000 / 60
    verdict = "meets" if statistics.median(repaint) <= frame_ms else "miss"
    print(f"\nIn headless Chromium (software WebGL), median of {repetitions} page loads:\n")
    print("| Figure | Median | Slowest | Target |\n|---|---|---|---|")
    print(f"| navigation → splash's first frame | {statistics.median(splash):.0f} ms | "
          f"{max(splash):.0f} ms | 1500 ms |")
    print(f"| Roll Dice press → dice repainted | {statistics.median(repaint):.1f} ms | "
          f"{max(repaint):.1f} ms | {frame_ms:.1f} ms (one 60 Hz frame): {verdict} |")
    print(f"| one-label page: click → label repainted | {statistics.median(label):.1f} ms | "
          f"{max(label):.1f} ms | – |")
    print(f"| yardstick: press → its redraw in the press's own event | "
          f"{statistics.median(yardstick):.1f} ms | {max(yardstick):.1f} ms | – |")
    print(f"| navigation → splash on a 10 Mbit/s link, 40 ms latency, gzipped (2 loads) | "
          f"{statistics.median(slow_link):.1f} s | {max(slow_link):.1f} s | – |")
    print(f"| the same, served unpacked (2 loads) | {statistics.median(slow_link_raw):.1f} s | "
          f"{max(slow_link_raw):.1f} s | – |")
    print(f"| main thread busy at idle, the table (10 s) | {statistics.median(idle):.2f} ms/s | "
          f"{max(idle):.2f} ms/s | the one-label page's |")
    print(f"| main thread busy at idle, the one-label page (10 s) | "
          f"{statistics.median(label_idle):.2f} ms/s | {max(label_idle):.2f} ms/s | – |")
    print(f"| the game after the yardstick | "
          f"{statistics.median(repaint) - statistics.median(yardstick):+.1f} ms | – | – |")


if __name__ == "__main__":
    main()
