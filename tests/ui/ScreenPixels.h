#pragma once

#include <QImage>
#include <QList>
#include <QRect>

class QWidget;

// Reading the windows as a real X server shows them, in device pixels.

// The client area of the window, after it has painted itself.
QImage shownClientArea(QWidget& window);

// The device pixels that lie wholly inside the control, in its window's client area.
QRect devicePixelsOf(const QWidget& control, const QWidget& window);

// The smallest rectangle holding every pixel of the area that is not the background colour.
QRect inkBox(const QImage& shot, QRect area, QRgb background);

// The WCAG 2 contrast ratio of two colours, from 1 to 21.
double contrastRatio(QRgb first, QRgb second);

// The colour most pixels of the area have.
QRgb commonestColour(const QImage& shot, QRect area);

// How well an outline holds: over every path of neighbouring pixels (left, right, above, below)
// from the edge of the area to the pixel inside, the highest contrast with the background met
// on the way, and of those the lowest. An outline of contrast 3 all round gives at least 3.
double weakestCrossing(const QImage& shot, QRect area, QPoint inside, QRgb background);

// The pixels of the area whose colour differs between the two shots by a contrast ratio of at
// least this much.
int pixelsChangedBy(const QImage& first, const QImage& second, QRect area, double ratio);
