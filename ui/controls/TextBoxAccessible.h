#pragma once

class QAccessibleInterface;
class TextBox;

// The accessibility of the program's text box, the toolkit's own for a line edit: an editable
// text with its name, its text, caret and selection read and set, and its text edited, by a
// screen reader or over AT-SPI.
QAccessibleInterface* accessibleTextBox(TextBox* box);
