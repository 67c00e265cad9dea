#!/usr/bin/python3
"""Shows the real zarvo.exe under Wine twice, without and with Wine's own fonts (among them a
bitmap MS Sans Serif), and checks that every caption reads whole and evenly spaced in both
and that they look the same: the program draws with the typeface it carries. Titles, places
and captions come from the layout table that ZARVO_LAYOUT_TABLE names; ZARVO_WINE and
ZARVO_WINESERVER are Wine's (in-wine.sh).
    captions_under_wine.py ZARVO_EXE WINE_FONTS_DIR"""

import os
import re
import shutil
import subprocess
import sys
import time

from drive import layout_table, x_windows
from drive.checks import Failure, check

# The one-line captions: each one's window, control and inset, a button's inside its border.
CAPTIONS = ([("zarvo1", control, 0) for control in ("openrolllbl", "moneylbl", "betlbl",
                                                    "PassLbl", "dontpasslbl", "yourrolllbl")]
            + [("zarvo1", control, 3) for control in ("aboutcom", "closecom", "roolincom")]
            + [("about", "Label1", 0)])
QUIT_QUESTION = ("quit", "Label1", 0)
# Ink: darker than three quarters of white, in grey as Rec. 709 weighs the channels.
INK_BELOW = 0.75 * 255


def box(window, control, inset):
    place = layout_table.control(window, control)
    return (place.left + inset, place.top + inset, place.width - 2 * inset,
            place.height - 2 * inset)


def ink_profile(picture, place, across_rows=False):
    """The columns (or the rows) of the cut that hold ink, as a line of # and . marks."""
    cut = picture.cut(*place)
    inked = [[0.212656 * r + 0.715158 * g + 0.072186 * b < INK_BELOW
              for r, g, b in (cut.pixel(x, y) for x in range(cut.width))]
             for y in range(cut.height)]
    lines = inked if across_rows else zip(*inked)
    return "".join("#" if any(line) else "." for line in lines)


def check_caption(picture, place, text, label):
    """Letters stand at most one blank column apart and words at least three; two is a letter
    pushed off its neighbour, the uneven spacing of a font hinted across at this size."""
    profile = ink_profile(picture, place)
    inner = profile.strip(".")
    check(inner, f'"{text}" shows no ink ({label})')
    check(profile.endswith("."), f'"{text}" runs into the right edge of its box ({label}): '
          f"{profile}")
    gaps = {len(gap) for gap in re.findall(r"\.+", inner)}
    check(2 not in gaps, f'"{text}" is unevenly spaced ({label}): {profile}')
    shown = len(re.findall(r"\.{3,}", inner)) + 1
    words = len(text.split())
    check(shown == words, f'"{text}" shows {shown} words, not {words} ({label}): {profile}')


def look_at_windows(exe, label):
    """Shows the table, the About dialog and the Quit dialog, and checks their captions; returns
    their pictures by window."""
    game = subprocess.Popen([os.environ["ZARVO_WINE"], exe])
    try:
        shots = {}
        table = x_windows.wait_for_window(layout_table.title("zarvo1"), 120)
        time.sleep(1)
        shots["zarvo1"] = x_windows.picture(table)
        for name, opener in (("about", "aboutcom"), ("quit", "closecom")):
            x_windows.click_in(table, layout_table.control("zarvo1", opener).centre())
            dialog = x_windows.wait_for_window(layout_table.title(name), 60)
            time.sleep(0.5)
            shots[name] = x_windows.picture(dialog)
            x_windows.run("keys", "space")
            if name == "about":
                x_windows.wait_for_window_gone(layout_table.title(name), 60)
        status = game.wait(timeout=60)
        check(status == 0, f"the program ended with status {status} ({label})")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
        subprocess.run([os.environ["ZARVO_WINESERVER"], "-k"], stderr=subprocess.DEVNULL)
    for window, control, inset in CAPTIONS:
        check_caption(shots[window], box(window, control, inset),
                      layout_table.caption(window, control), label)
    lines = len(re.findall("#+", ink_profile(shots["quit"], box(*QUIT_QUESTION), True)))
    check(lines == 2, f"the Quit question reads as {lines} lines, not 2 ({label})")
    return shots


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n    ", 1)[1])
    exe, wine_fonts = sys.argv[1:]
    fonts = os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows", "Fonts")
    # The prefix is shared with the other checks, so Wine's fonts leave it again afterwards.
    copied = [os.path.join(fonts, font) for font in os.listdir(wine_fonts)]
    try:
        without = look_at_windows(exe, "without Wine's fonts")
        for font in os.listdir(wine_fonts):
            shutil.copy(os.path.join(wine_fonts, font), fonts)
        with_fonts = look_at_windows(exe, "with Wine's fonts")
        # The captions, not the whole windows: the text cursor in the bet box blinks.
        for window, control, inset in (*CAPTIONS, QUIT_QUESTION):
            place = box(window, control, inset)
            check(without[window].cut(*place) == with_fonts[window].cut(*place),
                  f"a caption of the {window} window looks different with Wine's fonts")
    except (Failure, ValueError, subprocess.SubprocessError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        for font in copied:
            if os.path.exists(font):
                os.remove(font)
    print("every caption whole and evenly spaced, with and without Wine's fonts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
