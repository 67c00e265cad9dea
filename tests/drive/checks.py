"""What a check from outside raises when the program does not do what it should, the one way to
say so, and a bounded wait."""

import time


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(what, probe, seconds):
    """The first true value of probe(), tried every tenth of a second, or a Failure naming what
    did not come in `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {seconds} s waiting for {what}")
        time.sleep(0.1)
