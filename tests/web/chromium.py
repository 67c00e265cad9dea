"""Headless Chromium driven over its DevTools protocol on a pipe (--remote-debugging-pipe), so no
port is opened and nothing beyond the standard library and Debian's chromium is needed.

    with Chromium(profile_dir) as browser:
        page = browser.open_page(url, width=640, height=480, scale=1)
        page.click(x, y); page.key("Enter"); picture = page.screenshot()
"""

import base64
import json
import os
import select
import shutil
import subprocess
import time


class ProtocolError(Exception):
    pass


class Chromium:
    def __init__(self, profile_dir, extra_arguments=(), log=subprocess.DEVNULL, scrollbars=False):
        """Scrollbars are hidden unless asked for; shown, they are the classic ones, which take
        room from the page."""
        self._profile_dir = profile_dir
        self._scrollbars = scrollbars
        self._log = log
        self._extra = list(extra_arguments)
        self._next_id = 0
        self._buffer = b""
        self.events = []

    def __enter__(self):
        executable = shutil.which("chromium")
        if executable is None:
            raise FileNotFoundError("chromium is missing (setup/debian-packages-web.txt lists it)")
        # Chromium reads commands from fd 3 and writes answers and events to fd 4.
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()

        def child_fds():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        # Software WebGL: a headless machine has no GPU, and Qt draws through WebGL.
        arguments = [executable, "--headless=new", "--remote-debugging-pipe",
                     f"--user-data-dir={self._profile_dir}", "--no-first-run",
                     "--no-default-browser-check", "--disable-extensions",
                     "--disable-background-networking", "--disable-sync",
                     "--disable-component-update", "--enable-unsafe-swiftshader",
                     "--use-angle=swiftshader", "--disable-gpu-vsync", "--mute-audio",
                     *([] if self._scrollbars else ["--hide-scrollbars"]), *self._extra,
                     "about:blank"]
        if os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")
        # Chromium keeps more than the profile in the home folder; it gets the profile's.
        environment = {**os.environ, "HOME": self._profile_dir,
                       "XDG_CONFIG_HOME": os.path.join(self._profile_dir, "config"),
                       "XDG_CACHE_HOME": os.path.join(self._profile_dir, "cache"),
                       "XDG_DATA_HOME": os.path.join(self._profile_dir, "data")}
        self._process = subprocess.Popen(arguments, preexec_fn=child_fds, env=environment,
                                         stdout=subprocess.DEVNULL, stderr=self._log,
                                         close_fds=True, pass_fds=(3, 4))
        os.close(to_browser_read)
        os.close(from_browser_write)
        return self

    def __exit__(self, *exception):
        try:
            self.send("Browser.close", timeout=5)
        except (ProtocolError, OSError, TimeoutError):
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("Chromium did not answer in time")
            ready, _, _ = select.select([self._from_browser], [], [], left)
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise ProtocolError("Chromium has gone")
                self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=None, timeout=30):
        """Sends a command and returns its result; events that come meanwhile are kept."""
        self._next_id += 1
        command = {"id": self._next_id, "method": method, "params": params or {}}
        if session is not None:
            command["sessionId"] = session
        os.write(self._to_browser, json.dumps(command).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            message = self._read_message(deadline)
            if message.get("id") == self._next_id:
                if "error" in message:
                    raise ProtocolError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def wait_for_event(self, method, session=None, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            for index, event in enumerate(self.events):
                if event["method"] == method and event.get("sessionId", session) == session:
                    return self.events.pop(index)
            self.events.append(self._read_message(deadline))

    def open_page(self, width, height, scale):
        """A new tab whose viewport is width x height CSS pixels at device-pixel ratio `scale`."""
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget",
                            {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, session)
        page.send("Page.enable")
        page.send("Runtime.enable")
        page.resize(width, height, scale)
        return page


class Page:
    def __init__(self, browser, session):
        self.browser = browser
        self.session = session

    def send(self, method, params=None, timeout=30):
        return self.browser.send(method, params, self.session, timeout)

    def resize(self, width, height, scale=1, mobile=False):
        """The viewport made width x height CSS pixels at device-pixel ratio `scale`; `mobile`,
        a phone's: touch for the mouse, and the page laid out as on one."""
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale,
                   "mobile": mobile})
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})

    def navigate(self, url):
        """Opens the url and returns once its document has loaded, its scripts may still run."""
        self.send("Page.navigate", {"url": url})
        self.browser.wait_for_event("Page.loadEventFired", self.session)

    def evaluate(self, expression, timeout=30):
        """The value of a JavaScript expression in the page; a promise is waited for."""
        result = self.send("Runtime.evaluate",
                           {"expression": expression, "returnByValue": True,
                            "awaitPromise": True}, timeout)
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def screenshot(self, clip=None):
        """The viewport, or the clip (x, y, width, height in CSS pixels), as PNG bytes."""
        params = {"format": "png"}
        if clip is not None:
            x, y, width, height = clip
            params["clip"] = {"x": x, "y": y, "width": width, "height": height, "scale": 1}
        return base64.b64decode(self.send("Page.captureScreenshot", params)["data"])

    def mouse(self, kind, x, y, button="left", clicks=1):
        self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": button,
                                               "clickCount": clicks})

    def click(self, x, y, clicks=1):
        """A click, or a double or triple click with clicks 2 or 3."""
        self.mouse("mouseMoved", x, y, button="none", clicks=0)
        for count in range(1, clicks + 1):
            self.mouse("mousePressed", x, y, clicks=count)
            self.mouse("mouseReleased", x, y, clicks=count)

    def copy(self):
        """Control+C, also as the browser's copy command, which a headless page does not take from
        the keys alone."""
        base = {"key": "c", "code": "KeyC", "windowsVirtualKeyCode": ord("C"), "modifiers": 2}
        self.send("Input.dispatchKeyEvent", {"type": "keyDown", **base, "commands": ["copy"]})
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", **base})

    def clipboard_text(self):
        """The text on the clipboard; the page's origin must have been granted clipboardReadWrite
        (Browser.grantPermissions)."""
        return self.evaluate("navigator.clipboard.readText()")

    def tap(self, x, y):
        """A finger's tap, as on a phone's touch screen."""
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def compose(self, text):
        """Text as a phone's keyboard sends it: a key the page cannot read (229), the text
        composed a letter at a time through the input method, then committed."""
        self.send("Input.dispatchKeyEvent", {"type": "rawKeyDown", "key": "Unidentified",
                                             "windowsVirtualKeyCode": 229})
        for end in range(1, len(text) + 1):
            self.send("Input.imeSetComposition", {"text": text[:end], "selectionStart": end,
                                                  "selectionEnd": end})
        self.send("Input.insertText", {"text": text})
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": "Unidentified",
                                             "windowsVirtualKeyCode": 229})

    # The keys by DOM name, with the codes a page's key handlers read.
    _keys = {"Enter": (13, "\r"), "Tab": (9, ""), "Backspace": (8, ""), "End": (35, ""),
             "Space": (32, " "), "Escape": (27, "")}

    def key(self, name, modifiers=0):
        """A key by DOM name, or a letter; modifiers: 1 Alt, 2 Control, 4 Meta, 8 Shift."""
        if len(name) == 1:
            code, text = ord(name.upper()), name
            base = {"key": name, "code": f"Key{name.upper()}", "windowsVirtualKeyCode": code,
                    "modifiers": modifiers}
            text = {} if modifiers & 2 else {"text": name}
            self.send("Input.dispatchKeyEvent", {"type": "keyDown", **base, **text})
            self.send("Input.dispatchKeyEvent", {"type": "keyUp", **base})
            return
        code, text = self._keys[name]
        key = " " if name == "Space" else name
        base = {"key": key, "code": name if name != "Space" else "Space",
                "windowsVirtualKeyCode": code, "modifiers": modifiers}
        self.send("Input.dispatchKeyEvent", {"type": "keyDown", **base,
                                             **({"text": text} if text else {})})
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", **base})

    def type_text(self, text):
        for character in text:
            code = ord(character.upper())
            base = {"key": character, "code": f"Digit{character}" if character.isdigit() else "",
                    "windowsVirtualKeyCode": code}
            self.send("Input.dispatchKeyEvent", {"type": "keyDown", **base, "text": character})
            self.send("Input.dispatchKeyEvent", {"type": "keyUp", **base})
