"""The table read off pictures of it, for the checks that see the program only as a screen (in
a browser, under Wine): the dice by their faces, the texts by their ink against the ink of the
texts they may read, each typed into the bet box, as drive.rolls wants them after a roll."""

import os

from drive import layout_table, rolls
from drive.picture import ink, read_bmp, same_ink

FACE_NAMES = ["one", "two", "three", "four", "five", "six"]


class Faces:
    """The program's die faces, from its assets."""

    def __init__(self, folder):
        self.big = [read_bmp(os.path.join(folder, f"big{name}.bmp")) for name in FACE_NAMES]
        self.small = [read_bmp(os.path.join(folder, f"{name}die.bmp")) for name in FACE_NAMES]

    @staticmethod
    def value(player, box, faces):
        """The die value whose face shows at the box of player.cut(box)'s picture, or None. A die
        shows at its picture's own size from the top-left of its place."""
        left, top, _, _ = box
        picture = player.cut((left, top, faces[0].width, faces[0].height))
        for value, face in enumerate(faces, 1):
            if picture == face:
                return value
        return None


class TablePicture:
    """The table as it showed when this was made, read again after each roll: player.cut(box)
    is the picture at a box (left, top, width, height) of the latest look at the page or
    screen, box(control) the box of a control of the table there, and text_ink(text) the ink of
    the text typed into the bet box."""

    def __init__(self, player, box, text_ink, faces, start):
        self._player, self._box, self._text_ink = player, box, text_ink
        self._faces, self._start = faces, start
        self.bankroll_at_load = self._cut("moneyvarlbl")
        self._message_at_load = self._cut("info")
        self.pass_clear = self._cut("passbut")

    def _cut(self, control):
        return self._player.cut(self._box(control))

    def dice(self):
        """The big dice's values and the small dice's, each None where no face shows."""
        return tuple(tuple(Faces.value(self._player, self._box(name), faces) for name in names)
                     for names, faces in ((("roll1", "roll2"), self._faces.big),
                                          (("target1", "target2"), self._faces.small)))

    def shown(self):
        """What the table shows after a roll (drive.rolls), its texts read by their ink; takes the
        look at the table before any text is typed."""
        big, small = self.dice()
        bankroll = self._cut("moneyvarlbl")
        bankroll_ink = ink(bankroll)
        side_chosen = self._cut("passbut") != self.pass_clear
        message = ""
        if self._cut("info") != self._message_at_load:
            message_ink = ink(self._cut("info"))
            message = next((text for text in map(layout_table.message, rolls.MOVES)
                            if same_ink(message_ink, self._text_ink(text))),
                           "a text that is none of the game's messages")

        def bankroll_at(amount):
            if amount == self._start:
                return bankroll == self.bankroll_at_load
            return same_ink(bankroll_ink, self._text_ink(str(amount)))

        return rolls.Shown(big, small, message, side_chosen, bankroll_at)
