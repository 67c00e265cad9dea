#pragma once

// Teaches Qt's accessibility the roles it cannot tell from the widgets' classes: a picture box
// is a graphic, and the program's windows are windows or dialogs. Safe to call more than once.
void installAccessibleRoles();
