#pragma once

#include <QColor>
#include <QPalette>

// The colours the controls draw their edges and focus marks in, worked out from the palette, so
// that they can be seen in any desktop's colour scheme: a style's own edge colours are often
// barely lighter or darker than the window (a grey of 2.3:1 on a light window, 1.3:1 on a dark
// one), and some styles draw no focus on a control they would draw it around the caption of.

// The WCAG 2 contrast ratio of two colours, from 1 to 21.
double contrastRatio(const QColor& first, const QColor& second);

// The colour nearest `from` on the way to `toward` that stands out from `against` by `wanted`:
// `from` itself if it does, `toward` if no colour on the way does.
QColor nearestStandingOut(const QColor& from, const QColor& toward, const QColor& against,
                          double wanted);

// The colour of an edge that stands on the background role: the colour nearest the background,
// on the way to the palette's text colour, that stands out from it by 3.5:1, a little above the
// 3:1 that a control's edge needs, so that rounding on the way to the screen cannot undo it.
QColor edgeColour(const QPalette& palette, QPalette::ColorRole background = QPalette::Window);

// The colour of the mark of the keyboard focus on a surface of the background role: that
// surface's text colour, which every surface is read against.
QColor focusColour(const QPalette& palette, QPalette::ColorRole background);
