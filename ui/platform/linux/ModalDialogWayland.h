#pragma once

class QWindow;

// Tells the compositor that `window`, a dialog showing over the window it is owned by, is
// modal, where the compositor has a way to be told (mutter's gtk_shell1): it then gives the
// keyboard to the dialog when its owner is clicked, and offers the dialog no minimize, as window
// managers do for a modal dialog on X. Qt 6.4 tells a compositor nothing of a window's
// modality. Once after every show: the compositor forgets it with the surface.
void markModalDialog(QWindow* window);
