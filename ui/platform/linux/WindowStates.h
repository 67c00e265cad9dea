#pragma once

class QWidget;

// The two halves of holdWindowStates() on Linux, one for each window system.

// On an X server: what the window manager grants beyond the window's own states is taken back.
void holdX11WindowStates(QWidget* window);

// On Wayland: a maximized or full-screen state the compositor gives the window is undone at
// once, without a protocol error, and the window is back at its fixed size.
void holdWaylandWindowStates(QWidget* window);

// On Wayland, where the toolkit draws the caption bar: the program's own is drawn instead, with
// only the buttons each window has. Done before the first window is made.
void offerCaptionBar();
