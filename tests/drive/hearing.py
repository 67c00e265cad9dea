"""What a screen reader is told of each press on the table: Orca's own speech, read from its
debug log, where Orca can run, and elsewhere the notifications AT-SPI carries, said as Orca says
them. Either holds the next notification against the news a press should tell."""

import os
import pty
import re
import subprocess
import threading

import pyatspi

from drive.atspi import WAIT_SECONDS, wait_for
from drive.checks import Failure, check


class Hearing:
    """What a screen reader is given to say of each press, spoken() taking in what came since
    the last call, one utterance an item."""

    def __init__(self):
        self.said = []

    def await_on(self):
        pass

    def check_says(self, what, news):
        """Holds the next notification against the news expected, part by part, the full stops
        between them and at the end aside."""
        def notice():
            self.said += self.spoken()
            return next((said for said in self.said if said.startswith("notification ")), None)
        try:
            wait_for(f"the screen reader to be told what {what} changed", notice, seconds=10)
        except Failure as failure:
            raise Failure(f"{failure}; it had only {self.said}") from None
        heard = notice()
        self.said = self.said[self.said.index(heard) + 1:]
        print(f"the screen reader says {heard!r}")
        expected = "notification " + " ".join(news)
        check(heard.replace(".", "") == expected,
              f"after {what} the screen reader said {heard!r}, not {expected!r} with full stops")


class Orca(Hearing):
    """Orca, the screen reader, started on the session's accessibility bus; what it says is read
    from its debug log. The log goes to a terminal, which Orca writes a line at a time, and a
    thread takes it in as it comes. SPEECHD_CMD keeps Orca from starting a speech server, which
    would outlive the session. Orca 43 needs an X display. Its command refuses to start beside
    any other Orca of the user, another test's or the desktop's, and its --replace kills them:
    Orca is started as that command starts it, less the check, and under another name."""

    SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\{|None| voice=|$)", re.MULTILINE)
    START = "\n".join(("import sys",
                       "from orca import debug",
                       "debug.debugLevel, debug.eventDebugLevel = debug.LEVEL_ALL, debug.LEVEL_OFF",
                       "debug.debugFile = open(sys.argv[1], 'w')",
                       "from orca import orca",
                       "orca.getSettingsManager().activate(None, {})",
                       "sys.exit(orca.main())"))

    def __init__(self, environment):
        super().__init__()
        reader, writer = pty.openpty()
        self.process = subprocess.Popen(["/usr/bin/python3", "-c", self.START, f"/dev/fd/{writer}"],
                                        env=dict(environment, SPEECHD_CMD="/bin/false"),
                                        stdout=subprocess.DEVNULL, pass_fds=[writer])
        os.close(writer)
        self.log, self.read, self.unread = [], 0, b""
        threading.Thread(target=self._take_in, args=(reader,), daemon=True).start()

    def _take_in(self, reader):
        with os.fdopen(reader, "rb", buffering=0) as log:
            try:
                while chunk := log.read(65536):
                    self.log.append(chunk)
            except OSError:  # Orca ended: the terminal has no writer left
                pass

    def spoken(self):
        taken = len(self.log)
        said = self.unread + b"".join(self.log[self.read:taken])
        self.read = taken
        whole = said.rfind(b"\n") + 1
        said, self.unread = said[:whole], said[whole:]
        return self.SPOKEN.findall(said.replace(b"\r", b"").decode("utf-8", "replace"))

    def await_on(self):
        wait_for("Orca to start", lambda: "Screen reader on." in self.spoken())
        self.said = []

    def end(self):
        self.process.kill()
        self.process.wait(timeout=WAIT_SECONDS)


class Notices(Hearing):
    """Where Orca cannot run, what it speaks wherever the focus is: each notification that
    shows, as AT-SPI carries it, said as Orca says it."""

    def __init__(self):
        super().__init__()
        self.shown = []
        pyatspi.Registry.registerEventListener(self._take_in, "object:state-changed:showing")

    def _take_in(self, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.shown.append(f"notification {event.source.name}")

    def spoken(self):
        shown, self.shown = self.shown, []
        return shown

    def end(self):
        pyatspi.Registry.deregisterEventListener(self._take_in, "object:state-changed:showing")
