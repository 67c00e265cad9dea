#!/usr/bin/python3
"""The real program natively on a Weston nested in an X server, offered the states it must not
take, Weston's keys for maximize (Super+Shift+M) and full screen (Super+Shift+F) and its resize
(Super and the right button dragged), on every window in turn, and every button of the caption
bar the program draws there pressed.

Runs inside a D-Bus session, with WAYLAND_DISPLAY naming the compositor and DISPLAY the X server
it is nested in, whose screen is the compositor's output: clicks and keys are sent there through
the project's X probe, and where a window stands is read from that screen's pixels, as Wayland
tells a client nothing of it. Each caption bar must show its window's buttons and no others.
After each offer the program must run on and the window stand as it stood, at its size; the
splash's close box does nothing, the table's minimize button hides it until Weston's switcher
(Super+Tab) brings it back, its close box gives a fresh table, and a dialog's close box takes
the dialog away. While a dialog is up, a click on the table and its caption buttons do nothing,
and the dialog keeps the keyboard.
The caption bar of the window holding the keyboard is in the palette's selection
colour, the others' in the frame's, within an outline; a dialog's close box shows pressed while
held and does nothing let go over the client area, where a drag does not move the dialog. The
game is played on through AT-SPI, and Yes in Quit? ends the program with status 0. Titles, sizes
and the caption bar's places come from the layout table (ZARVO_LAYOUT_TABLE), at the scale that
the optional VARIABLE=SCALE before the program sets in its environment (QT_SCALE_FACTOR=1.5,
QT_SCREEN_SCALE_FACTORS=2): the bar must span the window at that scale and its buttons stand at
their places scaled.
"""

import math
import os
import sys
import time

from drive import atspi, layout_table, states, x_windows

# The scale the program draws at, which the command line may set.
scale = 1.0
# Weston's keys for maximize and full screen, and its resize: the right button dragged with
# Super held, here from the window's lower right corner.
RESIZE = "Super+right-drag"
OFFERS = ("Super_L+Shift_L+m", "Super_L+Shift_L+f", RESIZE)
# Weston's window switcher, which also brings a minimized window back.
SWITCHER = "Super_L+Tab"
# The cursor Weston draws, from a little above and left of the point it stands at.
CURSOR_SIZE = 40
# Every place the pointer has stood at on Weston's screen, the last one last. The cursor drawn
# there, or drawn there no more, is no part of any window.
pointer_places = []


def click(point):
    x_windows.click(point)
    pointer_places.append(point)


def park_pointer():
    """The pointer taken to the screen's lower right corner, where no window stands."""
    screen = x_windows.screen()
    corner = (screen.width - 2, screen.height - 2)
    x_windows.move(corner)
    pointer_places.append(corner)


def cursors():
    """Where a cursor is or was drawn."""
    return [x_windows.Rect(x - 4, y - 4, CURSOR_SIZE, CURSOR_SIZE) for x, y in pointer_places]


def screen_pixels():
    """The screen of the X server as rows of RGB bytes."""
    return x_windows.picture().rows()


def steady_desktop():
    """The screen once the compositor has done drawing it (the desktop fades in at start, a
    closed window fades out)."""
    shots = [screen_pixels()]

    def steady():
        time.sleep(states.STEADY_SECONDS)
        shots.append(screen_pixels())
        return shots[-1] == shots[-2]

    atspi.wait_for("the desktop to keep still", steady)
    return shots[-1]


def changed_area(before, after, ignored=None, tolerance=0):
    """The smallest rectangle holding every pixel that differs, by more than `tolerance` in a
    channel where given, outside `ignored` and the cursor."""
    skipped = [ignored, *cursors()] if ignored else cursors()
    left = top = right = bottom = None
    for y, (old, new) in enumerate(zip(before, after)):
        if old == new:
            continue
        if tolerance:
            differing = sorted({i // 3 for i, (a, b) in enumerate(zip(old, new))
                                if abs(a - b) > tolerance})
        else:
            differing = [x for x in range(len(new) // 3)
                         if old[x * 3:x * 3 + 3] != new[x * 3:x * 3 + 3]]
        columns = [x for x in differing
                   if not any(area.contains((x, y)) for area in skipped)]
        if columns:
            left = columns[0] if left is None else min(left, columns[0])
            right = columns[-1] if right is None else max(right, columns[-1])
            top = y if top is None else top
            bottom = y
    if left is None:
        return None
    return x_windows.Rect(left, top, right - left + 1, bottom - top + 1)


def scaled(length):
    """A length of the layout table at the program's scale, rounded as the toolkit rounds."""
    return math.floor(length * scale + 0.5)


def frame():
    return layout_table.Margins(*map(scaled, layout_table.caption_frame()))


def caption_buttons(name):
    return {button: place._replace(left=scaled(place.left), top=scaled(place.top),
                                   width=scaled(place.width), height=scaled(place.height))
            for button, place in layout_table.caption_buttons(name).items()}


def outer_size(name):
    width, height = map(scaled, layout_table.client_size(name))
    return width + frame().left + frame().right, height + frame().top + frame().bottom


def window_area(desktop, name, ignored=None):
    """Where the window of this name stands, framed, once it keeps still; judged by its lower
    right corner, as `ignored` (the caption bar of the window below, which turns grey) may hide
    part of its top."""
    width, height = outer_size(name)
    place, since = None, 0.0

    def steady():
        nonlocal place, since
        now, area = time.monotonic(), changed_area(desktop, screen_pixels(), ignored)
        current = area and x_windows.Rect(area.left + area.width - width,
                                          area.top + area.height - height, width, height)
        if current != place:
            place, since = current, now
        return current is not None and now - since >= states.STEADY_SECONDS

    atspi.wait_for(f"the window {layout_table.title(name)!r} to keep still", steady)
    return place


def caption_button(name, area, button):
    """The middle of one of the window's caption buttons on the screen."""
    x, y = caption_buttons(name)[button].centre()
    return (area.left + frame().left + x, area.top + frame().top + y)


def check_caption_bar(name, area, pixels=None):
    """The caption bar spans the window and shows its buttons and no others: a mark on each, and
    the bar bare for three buttons' width left of them, where a toolkit would put more, and at
    both its ends, inside the window's edge; the icon where the window has one, else nothing
    left of the title. Read from `pixels`
    where given, rows of RGB bytes of a screen without a cursor; else from this screen."""
    skipped = []
    if pixels is None:
        park_pointer()
        pixels = screen_pixels()
        skipped = cursors()[-1:]

    def colours(left, top, width, height):
        return {pixels[y][x * 3:x * 3 + 3] for y in range(top, top + height)
                for x in range(left, left + width)
                if not any(area.contains((x, y)) for area in skipped)}

    buttons = caption_buttons(name)
    client_left, client_top = area.left + frame().left, area.top + frame().top
    for button, place in buttons.items():
        drawn = colours(client_left + place.left, client_top + place.top, place.width,
                        place.height)
        atspi.check(len(drawn) > 1, f"the {button} button of {layout_table.title(name)!r} "
                    "shows no mark")
    first = min(buttons.values(), key=lambda place: place.left)
    bare = colours(client_left + first.left - 3 * first.width, client_top + first.top,
                   3 * first.width - 2, first.height)
    atspi.check(len(bare) == 1, f"the caption bar of {layout_table.title(name)!r} shows more "
                f"than its buttons {sorted(buttons)}")
    ends = (colours(area.left + 1, client_top + first.top, 1, first.height)
            | colours(area.left + area.width - 2, client_top + first.top, 1, first.height))
    atspi.check(ends == bare, f"the caption bar of {layout_table.title(name)!r} does not span "
                f"its window, {area.width} pixels wide")
    # A window with an icon shows it over most of its place; one without shows the bar bare
    # from its edge to its title.
    icon = layout_table.caption_icon(name)
    if icon:
        left, top = client_left + scaled(icon.left), client_top + scaled(icon.top)
        drawn = sum(pixels[y][x * 3:x * 3 + 3] not in bare
                    for y in range(top, top + scaled(icon.height))
                    for x in range(left, left + scaled(icon.width)))
        atspi.check(2 * drawn >= scaled(icon.width) * scaled(icon.height),
                    f"the caption bar of {layout_table.title(name)!r} shows no icon")
    else:
        lead = colours(area.left + 1, client_top + first.top, scaled(9), first.height)
        atspi.check(lead == bare, f"the caption bar of {layout_table.title(name)!r} shows "
                    "something left of its title")


def check_caption_colours(name, area, active, covered=None):
    """The caption bar in the palette's selection colour while its window holds the keyboard,
    else in the frame's; the frame's outline apart from both. Read along the bar's third row,
    above its title and buttons, outside `covered` (a window over it) and the cursor; the
    outline is as thick as a pixel at the program's scale."""
    park_pointer()
    skipped = [covered, *cursors()] if covered else cursors()
    title = layout_table.title(name)
    row, side, outline = area.top + scaled(2), area.top + area.height // 2, scaled(1)
    seen = {}

    def shown():
        pixels = screen_pixels()
        bar = {pixels[row][x * 3:x * 3 + 3]
               for x in range(area.left + outline, area.left + area.width - outline)
               if not any(place.contains((x, row)) for place in skipped)}
        seen.update(bar=bar,
                    fill=pixels[side][(area.left + outline) * 3:(area.left + outline + 1) * 3],
                    outline=pixels[side][area.left * 3:(area.left + 1) * 3])
        return len(bar) == 1 and (seen["fill"] not in bar) == active

    atspi.wait_for(f"the caption bar of {title!r} in the "
                   f"{'selection' if active else 'frame'}'s colour, as its window "
                   f"{'holds' if active else 'lacks'} the keyboard", shown)
    (bar,) = seen["bar"]
    print(f"{title!r}, {'active' if active else 'inactive'}: bar {bar.hex()}, frame "
          f"{seen['fill'].hex()}, outline {seen['outline'].hex()}")
    atspi.check(seen["outline"] not in (seen["fill"], bar),
                f"{title!r} shows no outline round its frame")


def check_presses(program, desktop, name, area, ignored):
    """The close box pressed shows pressed; let go over the client area, nothing happens, and
    the caption bar looks again as before the press. A drag in the client area is the window's:
    the window stays where it stands."""
    title = layout_table.title(name)
    close = caption_button(name, area, "close")
    inside = (area.left + frame().left + scaled(4), area.top + area.height // 2)
    park_pointer()
    before = screen_pixels()
    x_windows.press(close)
    pointer_places.append(close)
    atspi.wait_for(f"the close box of {title!r} to show pressed",
                   lambda: changed_area(before, screen_pixels()) is not None)
    x_windows.move(inside)
    x_windows.press(inside, down=False)
    pointer_places.append(inside)
    states.check_running(program, "the close box let go elsewhere", name)
    atspi.check(atspi.showing_window(program.pid, name) is not None,
                f"the close box let go over the client area closed {title!r}")
    park_pointer()
    atspi.wait_for(f"{title!r} to look as before the press",
                   lambda: changed_area(before, screen_pixels()) is None)

    further = (inside[0] + scaled(40), inside[1])
    x_windows.drag(inside, further)
    pointer_places.append(further)
    now = window_area(desktop, name, ignored)
    atspi.check(now == area, f"a drag in the client area took {layout_table.title(name)!r} "
                f"from {area} to {now}")


def send(what, area):
    """Weston's keys, or its resize dragged from the lower right corner of the window at
    `area`: outwards, as Weston holds a window to its smallest size, but on the screen, where
    the cursor is drawn."""
    if what != RESIZE:
        x_windows.run("keys", what)
        return
    screen = x_windows.screen()
    corner = (area.left + area.width - 10, area.top + area.height - 10)
    further = (min(corner[0] + 90, screen.width - 2), min(corner[1] + 60, screen.height - 2))
    x_windows.drag(corner, further, 3, "Super_L")
    pointer_places.extend((corner, further))


def offer_all(program, desktop, name, area, offers, ignored=None):
    """Offers the window states it must refuse by Weston's means; returns where it then stands.
    Where a window stands is the compositor's choice on Wayland; its size is the program's, and
    a resize from the lower right corner leaves the upper left where it was: a corner that moved
    is a window that took the size it was dragged to."""
    for what in offers:
        area = states.offer(program, name, area, what, lambda what: send(what, area),
                            lambda: window_area(desktop, name, ignored), size_only=what != RESIZE)
    return area


def open_dialog(program, table, table_area, name, opener):
    """Opens the dialog; returns it, where it stands, the screen before and the table's caption
    bar, which changes colour as the dialog takes the focus and is not the dialog's."""
    band = x_windows.Rect(table_area.left, table_area.top, table_area.width, frame().top)
    # Once the compositor has done fading out the dialog closed before.
    desktop = steady_desktop()
    atspi.press_button(table, "zarvo1", opener)
    dialog = atspi.wait_for(f"the dialog {layout_table.title(name)!r}",
                            lambda: atspi.showing_window(program.pid, name))
    area = window_area(desktop, name, band)
    check_caption_colours("zarvo1", table_area, False, covered=area)
    return dialog, area, desktop, band


def bare_point(place, covering, towards):
    """The point of `place`, a rectangle on the screen, nearest `towards` that stands two pixels
    clear of `covering`, the window over it if any; None where it covers all of `place`."""
    clear = covering and x_windows.Rect(covering.left - 2, covering.top - 2, covering.width + 4,
                                        covering.height + 4)
    bare = [(x, y) for y in range(place.top, place.top + place.height)
            for x in range(place.left, place.left + place.width)
            if not (clear and clear.contains((x, y)))]
    return min(bare, key=lambda point: math.dist(point, towards)) if bare else None


def check_blocked(program, dialog, name, table_area, click, pixels, covering=None,
                  tolerance=0):
    """While the dialog is up, a click on the table's contents and on each button of its
    caption bar, where the dialog over it (`covering`) leaves them bare, does nothing but leave
    the keyboard with the dialog: the program runs on and the screen comes back to how it was,
    nothing closed, minimized or moved; what the dialog covers wholly no click reaches. `click`
    clicks at a point; `pixels` is the screen as rows of RGB bytes, compared to within
    `tolerance` in a channel."""
    title = layout_table.title(name)
    corner = (table_area.left + frame().left, table_area.top + frame().top)
    width, height = map(scaled, layout_table.client_size("zarvo1"))
    contents = x_windows.Rect(corner[0] + 2, corner[1] + 2, width - 4, height - 4)
    presses = [("a click on the table's contents",
                bare_point(contents, covering, (corner[0] + 4, corner[1] + 4)))]
    for button, place in caption_buttons("zarvo1").items():
        on_screen = x_windows.Rect(corner[0] + place.left, corner[1] + place.top, place.width,
                                   place.height)
        presses.append((f"the table's {button} button",
                        bare_point(on_screen, covering, caption_button("zarvo1", table_area,
                                                                       button))))
    for what, point in presses:
        if point is None:
            print(f"{what} stands under {title!r}, where no click reaches it")
            continue
        before = pixels()
        click(point)
        states.check_running(program, what, name)
        atspi.check(dialog.getState().contains(atspi.pyatspi.STATE_ACTIVE),
                    f"{what} took the keyboard from {title!r}")
        atspi.wait_for(f"the screen as it was before {what} under {title!r}",
                       lambda: changed_area(before, pixels(), tolerance=tolerance) is None)


def check_dialog(program, table, table_area, name, opener):
    """Opens the dialog, offers it every state and closes it by its close box; opens it again
    and returns it."""
    dialog, area, desktop, band = open_dialog(program, table, table_area, name, opener)
    check_caption_bar(name, area)
    check_caption_colours(name, area, True)
    # Once, at scale 1: at larger scales About covers the table's caption buttons.
    if scale == 1:
        check_blocked(program, dialog, name, table_area, click, screen_pixels, area)
    check_presses(program, desktop, name, area, band)
    area = offer_all(program, desktop, name, area, OFFERS, band)
    states.close_by_close_box(program, name, lambda: click(caption_button(name, area, "close")))
    return open_dialog(program, table, table_area, name, opener)[0]


def minimize_and_back(program, desktop, area):
    """The table's minimize button hides it; Weston's switcher shows it again, at its size."""
    click(caption_button("zarvo1", area, "minimize"))

    def hidden():
        left = changed_area(desktop, screen_pixels())
        return left is None or (left.width < CURSOR_SIZE and left.height < CURSOR_SIZE)

    atspi.wait_for("the minimize button to hide the table", hidden)
    states.check_running(program, "the minimize button", "zarvo1")
    return offer_all(program, desktop, "zarvo1", area, (SWITCHER,))


def fresh_table(program, desktop, area):
    """The table's close box gives a fresh table; returns it and where it stands."""
    table = states.fresh_table(program, lambda: click(caption_button("zarvo1", area, "close")))
    return table, window_area(desktop, "zarvo1")


def check_splash(program, desktop):
    splash = window_area(desktop, "Title")
    check_caption_bar("Title", splash)
    click(caption_button("Title", splash, "close"))
    states.check_running(program, "the close box", "Title")


def check_table(program, desktop):
    # The desktop without the splash, for the table alone to stand out from.
    area = window_area(desktop, "zarvo1")
    check_caption_bar("zarvo1", area)
    check_caption_colours("zarvo1", area, True)
    area = offer_all(program, desktop, "zarvo1", area, OFFERS)
    return minimize_and_back(program, desktop, area)


def main():
    global scale
    setting = dict(argument.split("=", 1) for argument in sys.argv[1:-1] if "=" in argument)
    if len(sys.argv) - len(setting) != 2:
        print(f"usage: {sys.argv[0]} [VARIABLE=SCALE] ZARVO", file=sys.stderr)
        return 2
    for value in setting.values():
        scale *= float(value)
    # The X server starts with the pointer in the middle of its screen.
    screen = x_windows.screen()
    pointer_places.append((screen.width // 2, screen.height // 2))
    desktop = steady_desktop()
    environment = dict(os.environ, QT_QPA_PLATFORM="wayland", **setting)
    environment.pop("DISPLAY")
    return atspi.play_to_yes(
        [sys.argv[-1]], environment,
        lambda program: states.play_life(
            program, lambda program: check_splash(program, desktop),
            lambda program: check_table(program, desktop),
            lambda program, area: fresh_table(program, desktop, area), check_dialog))


if __name__ == "__main__":
    sys.exit(main())
