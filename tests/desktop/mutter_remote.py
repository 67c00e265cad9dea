"""What mutter lets a script do on its Wayland desktop without GNOME Shell: keys, pointer and
touch through a remote-desktop session (org.gnome.Mutter.RemoteDesktop), and the screen's pixels
through the screen cast linked to it (org.gnome.Mutter.ScreenCast), read from PipeWire by one
GStreamer pipeline. Absolute pointer motion and touch need that stream; keys alone would
not."""

import json
import subprocess
import threading
import time

from gi.repository import Gio, GLib

from drive.picture import Picture

REMOTE = "org.gnome.Mutter.RemoteDesktop"
CAST = "org.gnome.Mutter.ScreenCast"
CALL_MS = 5000
# A bound on mutter's giving the screen cast its PipeWire stream.
STREAM_SECONDS = 60
# mutter casts a frame only when it paints the screen, which it does not while nothing on it
# changes. A picture is taken from the frame it paints after the pointer is moved a pixel, to
# and fro, out of the picture; moved again after this long where that frame was lost.
NUDGE_SECONDS = 1
# A bound on waiting for a frame, far above those gaps.
FRAME_SECONDS = 60
# Bounds on a reader started: on its showing its first frame, and on how often it is started.
READER_JOIN_SECONDS = 30
READER_STARTS = 3
# How often PipeWire's graph is looked at while the reader's port is awaited.
POLL_SECONDS = 0.05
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

    def __init__(self, wait_seconds=STREAM_SECONDS):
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
        hidden_cursor = {"cursor-mode": GLib.Variant("u", 0)}
        self._stream = self._call(CAST, cast, CAST + ".Session", "RecordMonitor",
                                  GLib.Variant("(sa{sv})", ("", hidden_cursor)), "(o)")[0]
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
        self._nudge = 1.0
        self._frames = Frames(self._node, self.width * self.height * 3, self._nudge_pointer)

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

    def _nudge_pointer(self):
        # One motion a picture, to and fro, so that each brings one frame.
        self._nudge = -self._nudge
        self._session_call("NotifyPointerMotionRelative", "(dd)", self._nudge, 0.0)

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
        """The screen as rows of RGB bytes: a frame of the stream painted after the call."""
        return Picture(self.width, self.height, self._frames.next()).rows()

    def close(self):
        self._frames.stop()
        self._call(REMOTE, self._session, REMOTE + ".Session", "Stop")


class Frames:
    """The stream read by one GStreamer pipeline for the whole session, each frame as RGB bytes.
    A reader started for each picture got the frame mutter cast as it joined, which a busy
    machine could lose, and then waited on a still screen for one that never came.

    The reader is linked to the stream here, once both ports exist, rather than by a session
    manager: WirePlumber waits one pass for a target it has not yet taken in, then ends a
    reader that names it, and a busy machine saw readers end as they joined. One that ends is
    started again, at most READER_STARTS times, each given READER_JOIN_SECONDS to show a
    frame; its own words are kept for the failure."""

    def __init__(self, node, size, repaint):
        self._node, self._size, self._repaint = node, size, repaint
        self._arrived = threading.Condition()
        self._starts = 0
        self._start()

    def _start(self):
        self._starts += 1
        self._reader = subprocess.Popen(
            ["gst-launch-1.0", "-q", "pipewiresrc", f"path={self._node}",
             "!", "videoconvert", "!", "video/x-raw,format=RGB", "!", "fdsink"],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self._count, self._latest, self._ended, self._said = 0, None, False, []
        threading.Thread(target=self._read, args=(self._reader,), daemon=True).start()
        self._listener = threading.Thread(target=self._listen, args=(self._reader, self._said),
                                          daemon=True)
        self._listener.start()
        self._join_deadline = time.monotonic() + READER_JOIN_SECONDS
        self._link()

    def _read(self, reader):
        while True:
            data = reader.stdout.read(self._size)
            with self._arrived:
                if reader is not self._reader:
                    return
                if len(data) < self._size:
                    self._ended = True
                else:
                    self._latest = data
                    self._count += 1
                self._arrived.notify_all()
            if len(data) < self._size:
                return

    @staticmethod
    def _listen(reader, said):
        for line in reader.stderr:
            said.append(line.decode(errors="replace").rstrip())

    def _link(self):
        """Links the stream's output port to the reader's input port once both are there."""
        while True:
            graph = pipewire_graph()
            clients = {client["id"] for client in objects(graph, "Client")
                       if client["info"]["props"].get("application.process.id") ==
                       self._reader.pid}
            readers = {node["id"] for node in objects(graph, "Node")
                       if node["info"]["props"].get("client.id") in clients}
            outputs, inputs = ([port["id"] for port in objects(graph, "Port")
                                if port["info"]["direction"] == direction and
                                port["info"]["props"].get("node.id") in nodes]
                               for direction, nodes in (("output", {self._node}),
                                                        ("input", readers)))
            if outputs and inputs:
                break
            if self._reader.poll() is not None:
                return
            if time.monotonic() > self._join_deadline:
                raise Failure(self._report(f"the screen cast's stream {self._node} and its "
                                           f"reader showed no ports to link in "
                                           f"{READER_JOIN_SECONDS} s", graph))
            time.sleep(POLL_SECONDS)
        link = subprocess.run(["pw-link", str(outputs[0]), str(inputs[0])],
                              timeout=CALL_MS / 1000, capture_output=True, text=True)
        if link.returncode != 0:
            raise Failure(self._report(f"pw-link could not link the screen cast's stream to "
                                       f"its reader: {link.stderr.strip()}"))

    def _report(self, what, graph=None):
        """What went wrong, with what the reader said and where PipeWire stood."""
        if self._reader.poll() is None:
            self._reader.kill()
        status = self._reader.wait()
        self._listener.join(CALL_MS / 1000)
        lines = [what, f"the reader (status {status}) said:"] + (self._said or ["nothing"])
        lines.append("PipeWire's nodes and links:")
        graph = graph if graph is not None else pipewire_graph()
        for kind in ("Node", "Link"):
            for item in objects(graph, kind):
                info = item["info"]
                lines.append(f"  {kind} {item['id']} {info['props'].get('node.name', '')} "
                             f"state {info.get('state')} {info.get('error') or ''}")
        return "\n".join(lines)

    def next(self, deadline=None):
        """A frame painted after the call."""
        deadline = deadline or time.monotonic() + FRAME_SECONDS
        with self._arrived:
            seen = self._count
            self._repaint()
            while not self._arrived.wait_for(lambda: self._count > seen or self._ended,
                                             NUDGE_SECONDS):
                if not self._count and time.monotonic() > self._join_deadline:
                    raise Failure(self._report(f"the screen cast's reader showed no frame in "
                                               f"{READER_JOIN_SECONDS} s"))
                if time.monotonic() > deadline:
                    raise Failure(self._report(f"no frame of the screen cast in "
                                               f"{FRAME_SECONDS} s"))
                self._repaint()
            if self._count > seen:
                return self._latest
            if self._starts == READER_STARTS:
                raise Failure(self._report(f"the screen cast's reader ended {READER_STARTS} "
                                           "times"))
            print(self._report("the screen cast's reader ended; starting it again"),
                  flush=True)
            self._start()
        return self.next(deadline)

    def stop(self):
        self._reader.kill()
        self._reader.wait()


def pipewire_graph():
    """PipeWire's objects as pw-dump shows them."""
    return json.loads(subprocess.run(["pw-dump"], capture_output=True, check=True, text=True,
                                     timeout=CALL_MS / 1000).stdout)


def objects(graph, kind):
    """The objects of one kind (Node, Port, Link, Client) in PipeWire's graph."""
    return [item for item in graph
            if item["type"] == f"PipeWire:Interface:{kind}" and item.get("info")]
