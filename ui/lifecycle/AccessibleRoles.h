#pragma once

// Teaches Qt's accessibility the roles it cannot tell from the widgets' classes: a picture box
// is a graphic, the program's windows are windows or dialogs, and its text box an editable text
// (see accessibleTextBox). Safe to call more than once.
void installAccessibleRoles();
