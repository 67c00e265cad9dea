"""A window of the real program offered the states it must not take, each by one of its
desktop's means, and held to stand where it stood, at its size, the program running on; and the
program's life on such a desktop: the splash, the table, a game played through AT-SPI, About and
Quit?, each offered its states, and Yes. Titles come from the layout table."""

import time

from drive import atspi, layout_table, x_windows
from drive.checks import check

# Long enough for the desktop's answer, a frame drawn at the new size and its undoing.
SETTLE_SECONDS = 0.8
# A window placed by the desktop a moment after it maps stands where it will stay once it has
# kept still this long.
STEADY_SECONDS = 0.3


def check_running(program, what, name):
    """The program runs on once `what`, done to the window of this name, has had time to take
    effect."""
    time.sleep(SETTLE_SECONDS)
    status = program.poll()
    check(status is None, f"{what} on {layout_table.title(name)!r} ended the program with "
          f"status {status}")


def offer(program, name, area, what, send, placed, size_only=False):
    """Offers the window standing at `area` a state it must refuse, by send(what): the program
    runs on, and placed() finds the window where it stood, at its size, or only at its size
    where its desktop chooses where a window stands (`size_only`). Returns where it stands."""
    send(what)
    check_running(program, what, name)
    now = placed()
    title = layout_table.title(name)
    print(f"{title!r} after {what}: {now}")
    if size_only:
        check(now is not None and (now.width, now.height) == (area.width, area.height),
              f"after {what}, {title!r} stands at {now}, not at its size "
              f"{area.width}x{area.height}")
    else:
        check(now == area, f"after {what}, {title!r} stands at {now}, not at {area}")
    return now


def offer_all(program, name, area, offers, send, placed, size_only=False):
    """Offers the window every one of `offers` in turn; returns where it then stands."""
    for what in offers:
        area = offer(program, name, area, what, send, placed, size_only)
    return area


def close_by_close_box(program, name, click):
    """click() on the close box of the dialog of this name takes the dialog away, and the program
    runs on."""
    click()
    atspi.wait_for(f"the close box to take {layout_table.title(name)!r} away",
                   lambda: not atspi.showing_window(program.pid, name))
    check_running(program, "the close box", name)


def fresh_table(program, click):
    """click() on the table's close box: the table goes, and a fresh one shows with the whole
    bankroll; returns it."""
    click()
    application = atspi.find_application(program.pid)
    table = atspi.wait_for("a fresh table after the close box",
                           lambda: atspi.fresh_table(application))
    check_running(program, "the close box", "zarvo1")
    return table


def placed_x_window(caption):
    """The X window titled `caption` once it shows and has kept still."""
    window = atspi.wait_for(f"the X window {caption!r}", lambda: x_windows.mapped_window(caption))
    place, since = None, 0.0

    def steady():
        nonlocal place, since
        now, current = time.monotonic(), x_windows.geometry(window)
        if current != place:
            place, since = current, now
        return now - since >= STEADY_SECONDS

    atspi.wait_for(f"the X window {caption!r} to keep still", steady)
    return window


def play_life(program, splash, table, played, dialog):
    """The program's life, each window offered its states by the desktop's own calls:
    splash(program) while the splash shows; table(program), which returns where the table
    stands; the game played; played(program, area), which returns the table's accessible and
    where it stands; dialog(program, table, area, name, opener) for About, then Quit?, each of
    which it returns showing. About is answered OK and Quit? Yes."""
    pid = program.pid
    atspi.wait_for("the splash", lambda: atspi.showing_window(pid, "Title"))
    splash(program)
    atspi.wait_for("the splash to go", lambda: not atspi.showing_window(pid, "Title"))
    area = table(program)
    atspi.play(pid)
    accessible, area = played(program, area)
    about = dialog(program, accessible, area, "about", "aboutcom")
    atspi.press_button(about, "about", "Command1")
    atspi.wait_for("About to go", lambda: not atspi.showing_window(pid, "about"))
    quit_dialog = dialog(program, accessible, area, "quit", "closecom")
    atspi.press_button(quit_dialog, "quit", "yescom")
