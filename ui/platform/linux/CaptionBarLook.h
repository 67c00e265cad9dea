#pragma once

#include "ui/platform/CaptionBar.h"

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;

// How the caption bar the program draws on Wayland looks: the frame, the bar, the window's icon
// (where it has one: the table), its title and its buttons, drawn at the window's scale in the
// palette's colours, brought as far from them as it takes to read: the title by 5:1 on the bar,
// a little above the 4.5 text needs, and the buttons' marks with it.
namespace CaptionBar {

// The title's size, that of the title font of the polished desktops (GNOME's is 11 points):
// the windows' own 7.5 points make a title of capitals 8 pixels high.
inline constexpr double titlePointSize = 11;

// A length at the toolkit's scale, rounded as the toolkit rounds a window's size to its pixels.
int scaled(int length, qreal scale);

// The frame's widths at the scale.
QMargins frameAt(qreal scale);

// What one window's caption bar shows.
struct Shown {
    QString title;
    QIcon icon; // none drawn when null
    Qt::WindowFlags flags;
    int clientWidth = 0;    // at scale 1, which the buttons' places are reckoned from
    QSize nativeClientSize; // in the surface's pixels
    qreal scale = 1;
    bool active = false;
    std::optional<Button> pressed;
};

// Where the parts stand on the surface, in its pixels from the frame's outer top-left corner.
struct Layout {
    QRect whole;
    QRect bar;
    QRect icon; // empty without an icon
    QRect title;
    std::vector<PlacedButton> buttons;
};

Layout layout(const Shown& shown);

// The bar's colour, that of the title and the buttons' marks on it, and the colour of a button
// held down.
struct Colours {
    QColor bar;
    QColor ink;
    QColor pressed;
};

// The window holding the keyboard shows it in its bar, as desktops do, in the palette's
// selection colours.
Colours colours(const QPalette& palette, bool active);

void paint(QPainter& painter, const Shown& shown, const QPalette& palette);

} // namespace CaptionBar
