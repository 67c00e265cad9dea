#pragma once

#include <QMargins>
#include <QRect>
#include <Qt>

class QWidget;

// What the program asks of the window manager and learns from it about its top-level windows.
// Where there is no window manager to ask (a bare X server, Wayland, the offscreen platform),
// the frame is the one the toolkit knows of, and the rest does nothing.

// Where `window`, which is not showing yet, stands among the pixels the window system places
// windows by: its screen, its outer frame as it will be once framed, with the client area's
// top-left corner at the origin, and how many of those pixels make one logical pixel.
struct FramePlacement {
    QRect screen;
    QRect outer;
    double pixelRatio;
};
FramePlacement framePlacement(QWidget* window);

// Moves `window`, which is not showing yet, so that its client area's top-left corner stands at
// `corner`, in the pixels of framePlacement().
void placeClientArea(QWidget* window, QPoint corner);

// The border flags every window needs besides its own, so that the window system treats it as
// fixed in size.
Qt::WindowFlags fixedBorderFlags();

// The program has just hidden `window`: keeps its frame as the guess for later windows of its
// kind, and where it stood, for putBackWhereHidden().
void rememberHiddenWindow(QWidget* window);

// Before a hidden window shows again: puts it back where it was hidden, where the window
// manager would otherwise have moved it.
void putBackWhereHidden(QWidget* window);

// The window gets neither a taskbar nor a pager button. Needed before every show: a window
// manager drops these wishes when the window is hidden. On X a window owned by none also calls
// itself a normal window, as one window manager ignores the wish of a dialog nobody owns.
void keepOffTaskbar(QWidget* window);

// From now on the window takes only the states it has a way to: never maximized or full screen
// where its size is fixed, never minimized without a minimize button. Where the window manager
// puts it in one anyway (its key, its menu, a pager's request), the window is taken out of it
// at once, back to its size and place. On Wayland, where the compositor may require a maximized
// window to take its size, the window does so for the moment it takes to undo the state.
void holdWindowStates(QWidget* window);

// Shows `window` as it is placed and sized, never in a state the window system picks for it.
void showPlaced(QWidget* window);

// The smallest device-pixel ratio a screen may have for the program to start: below scale 1 the
// windows are not drawn whole (their controls are clipped, and at half size nothing is drawn but
// the background). In the browser the ratio is the page's zoom, which is the player's to choose.
double smallestStartingScale();

// Whether a modal show may wait, in an event loop of its own, until its window hides, while
// `waiting` modal shows wait already.
bool modalShowCanWait(int waiting);
