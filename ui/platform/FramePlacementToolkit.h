#pragma once

#include <QMargins>

class QWidget;

// Where the toolkit places the windows by its logical pixels (on X, Wayland and in the browser):
// framePlacement() and placeClientArea() are FramePlacementToolkit.cpp's, which asks each
// platform's side of the seam for this.

// The frame the window manager will put around `window`, which is not showing yet: its own
// answer where it gives one, else the frame of an earlier window of the same kind.
QMargins expectedFrame(QWidget* window);
