#pragma once

// Makes the accessibility of the program's text boxes (TextBox) the toolkit's own for a line
// edit: an editable text with its name, its text, caret and selection read and set, and its
// text edited, by a screen reader or over AT-SPI. Called by each box; installs it once.
void installTextBoxAccessible();
