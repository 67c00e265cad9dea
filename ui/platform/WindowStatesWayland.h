#pragma once

class QWidget;

// On Wayland: a maximized or full-screen state the compositor gives the window is undone at
// once, without a protocol error, and the window is back at its fixed size.
void keepWaylandWindowStates(QWidget* window);
