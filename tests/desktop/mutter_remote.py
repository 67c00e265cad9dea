"""What mutter lets a script do on its Wayland desktop without GNOME Shell: keys, pointer and
touch through a remote-desktop session (org.gnome.Mutter.RemoteDesktop), and the screen's pixels
through the screen cast linked to it (org.gnome.Mutter.ScreenCast), read from PipeWire with
GStreamer. Absolute pointer motion and touch need that stream; keys alone would
not."""

import subprocess
import time

from gi.repository import Gio, GLib

REMOTE = "org.gnome.Mutter.RemoteDesktop"
CAST = "org.gnome.Mutter.ScreenCast"
CALL_MS = 5000
SHOT_SECONDS = 20
# Linux input codes, as NotifyPointerButton takes them.
BUTTON_LEFT = 0x110
# The one finger a touch is made with, and the time it takes from one place to the next.
TOUCH_SLOT = 0
TOUCH_STEP_SECONDS = 0.05
# X keysyms, as NotifyKeyboardKeysym takes them.
KEYSYMS = {"Super": 0xFFEB, "Alt": 0xFFE9, "Shift": 0xFFE1, "Control": 0xFFE3, "Up": 0xFF52,
           "Down": 0xFF54, "F10": 0xFFC7, "F11": 0xFFC8, "Tab": 0xFF09, "Escape": 0xFF1B}


class Failure(Exception):
    pass


class Desktop:
    """A remote-desktop session on mutter's only monitor, started at once."""

    def __init__(self, wait_seconds=10):
        self._bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self._session = self._call(REMOTE, "/org/gnome/Mutter/RemoteDesktop", REMOTE,
                                   "CreateSession", None, "(o)")[0]
        session_id = self._call(REMOTE, self._session, "org.freedesktop.DBus.Properties", "Get",
                                GLib.Variant("(ss)", (REMOTE + ".Session", "SessionId")),
                                "(v)")[0]
        cast = self._call(CAST, "/org/gnome/Mutter/ScreenCast", CAST, "CreateSession",
                          GLib.Variant("(a{sv})", ({
                              "remote-desktop-session-id": GLib.Variant("s", session_id)},)),
                          "(o)")[0]
        # The cursor is left out of the picture, so that a pointer moved does not change it.
        self._stream = self._call(CAST, cast, CAST + ".Session", "RecordMonitor",
                                  GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 0)})),
                                  "(o)")[0]
        nodes = []
        self._bus.signal_subscribe(CAST, CAST + ".Stream", "PipeWireStreamAdded", self._stream,
                                   None, Gio.DBusSignalFlags.NONE,
                                   lambda *signal: nodes.append(signal[5][0]))
        self._call(REMOTE, self._session, REMOTE + ".Session", "Start")
        deadline = time.monotonic() + wait_seconds
        context = GLib.MainContext.default()
        while not nodes and time.monotonic() < deadline:
            context.iteration(False) or time.sleep(0.01)
        if not nodes:
            raise Failure(f"mutter gave the screen cast no PipeWire stream in {wait_seconds} s")
        self._node = nodes[0]
        parameters = self._call(CAST, self._stream, "org.freedesktop.DBus.Properties", "Get",
                                GLib.Variant("(ss)", (CAST + ".Stream", "Parameters")),
                                "(v)")[0]
        self.width, self.height = parameters["size"]

    def _call(self, name, path, interface, method, arguments=None, reply=None):
        return self._bus.call_sync(name, path, interface, method, arguments,
                                   GLib.VariantType(reply) if reply else None,
                                   Gio.DBusCallFlags.NONE, CALL_MS, None)

    def _session_call(self, method, signature, *arguments):
        self._call(REMOTE, self._session, REMOTE + ".Session", method,
                   GLib.Variant(signature, arguments))

    def keys(self, chord):
        """Presses a chord such as "Super+Up" or "Alt+F10": each key down in turn, then up in
        the reverse order."""
        keysyms = [KEYSYMS.get(name) or ord(name) for name in chord.split("+")]
        for keysym in keysyms:
            self._session_call("NotifyKeyboardKeysym", "(ub)", keysym, True)
        for keysym in reversed(keysyms):
            self._session_call("NotifyKeyboardKeysym", "(ub)", keysym, False)

    def click(self, point):
        self._session_call("NotifyPointerMotionAbsolute", "(sdd)", self._stream,
                           float(point[0]), float(point[1]))
        for pressed in (True, False):
            self._session_call("NotifyPointerButton", "(ib)", BUTTON_LEFT, pressed)

    def touch(self, points):
        """A finger put down at the first point, slid through the others in turn and lifted at
        the last."""
        (x, y), *rest = points
        self._session_call("NotifyTouchDown", "(sudd)", self._stream, TOUCH_SLOT, float(x),
                           float(y))
        for x, y in rest:
            time.sleep(TOUCH_STEP_SECONDS)
            self._session_call("NotifyTouchMotion", "(sudd)", self._stream, TOUCH_SLOT,
                               float(x), float(y))
        time.sleep(TOUCH_STEP_SECONDS)
        self._session_call("NotifyTouchUp", "(u)", TOUCH_SLOT)

    def pixels(self):
        """The screen as rows of RGB bytes: the stream's next frame."""
        data = subprocess.run(
            ["gst-launch-1.0", "-q", "pipewiresrc", f"path={self._node}", "num-buffers=1", "!",
             "videoconvert", "!", "video/x-raw,format=RGB", "!", "fdsink"],
            capture_output=True, check=True, timeout=SHOT_SECONDS).stdout
        row = self.width * 3
        if len(data) != row * self.height:
            raise Failure(f"a frame of {len(data)} bytes, not {self.width}x{self.height} RGB")
        return [data[y * row:(y + 1) * row] for y in range(self.height)]

    def close(self):
        self._call(REMOTE, self._session, REMOTE + ".Session", "Stop")
