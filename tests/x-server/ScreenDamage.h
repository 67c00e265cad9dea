#pragma once

#include <QRect>
#include <X11/Xlib.h>

// Changes of the screen's pixels, as the X server's DAMAGE extension reports them: every
// drawing into any window on the screen, the moment it is done, without grabbing a pixel.
// Asks the server to report them on this connection; returns the event type the reports
// arrive as, or -1 where the server lacks the extension.
int reportScreenDamage(Display* display);

// The area of the screen a report of that type tells of.
QRect damagedArea(const XEvent& event);
