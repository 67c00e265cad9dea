/*
 * Works out where the parts of a caption bar stand and in which colours, and paints them. Painting
 * starts from a Shown, derives its colours and then its layout, and draws from the back forward.
 * The plugin's hit test calls layout() with the same kind of Shown, so a click lands on the button
 * that was drawn. Places are kept in whole surface pixels; only the title, the buttons' marks and
 * the pressed background are drawn in scaled units. Nothing is stored between calls.
 */
#include "ui/platform/linux/CaptionBarLook.h"

#include "ui/controls/EdgeColours.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <cmath>

namespace CaptionBar {

namespace {

// The room between the icon and the title, or between the frame's edge and a title without an
// icon.
constexpr int iconGap = 6;
constexpr int titleInset = 10;
// Between the title and the first button.
constexpr int titleGap = 4;

constexpr double textContrast = 5;
// A held button's mark still stands out from it as an edge must.
constexpr double pressedContrast = 3.5;

QRect scaled(const QRect& place, qreal scale) {
    // Position and size are rounded separately, so a button keeps its size wherever it stands,
    // though its far edge may shift: left 5 and width 5 at scale 1.5 become 8 and 8, ending at 16
    // rather than 15. The calls are qualified because this overload hides the one for lengths.
    return QRect(CaptionBar::scaled(place.left(), scale), CaptionBar::scaled(place.top(), scale),
                 CaptionBar::scaled(place.width(), scale),
                 CaptionBar::scaled(place.height(), scale));
}

// Black or white, whichever stands out more from the colour.
QColor farthestFrom(const QColor& colour) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastRatio(colour, black) > contrastRatio(colour, white) ? black : white;
}

} // namespace

int scaled(int length, qreal scale) {
    // Halves go up, below zero too: 7 at scale 1.5 gives 11, and -7 gives -10.
    return int(std::floor(length * scale + 0.5));
}

QMargins frameAt(qreal scale) {
    return QMargins(scaled(frame.left(), scale), scaled(frame.top(), scale),
                    scaled(frame.right(), scale), scaled(frame.bottom(), scale));
}

Layout layout(const Shown& shown) {
    const QMargins margins = frameAt(shown.scale);
    Layout at;
    // The client size is in surface pixels already, so only the margins are scaled.
    at.whole = QRect(QPoint(0, 0), shown.nativeClientSize.grownBy(margins));
    at.bar = QRect(0, 0, at.whole.width(), margins.top());
    at.buttons = buttons(shown.flags, shown.clientWidth);
    for (PlacedButton& button : at.buttons) {
        // Button places count from the client area's corner, so they are scaled first and then
        // moved by the margins, which are already scaled.
        button.place = scaled(button.place, shown.scale).translated(margins.left(), margins.top());
    }
    if (!shown.icon.isNull()) {
        at.icon = scaled(iconPlace, shown.scale).translated(margins.left(), margins.top());
    }
    const int titleLeft = at.icon.isEmpty() ? scaled(titleInset, shown.scale)
                                            : at.icon.right() + 1 + scaled(iconGap, shown.scale);
    // Both corners are inclusive: with the first button at 200 and a gap of 4, the title's last
    // pixel is 195. The button list must not be empty, and its first entry bounds the title.
    at.title = QRect(QPoint(titleLeft, 0),
                     QPoint(at.buttons.front().place.left() - scaled(titleGap, shown.scale) - 1,
                            at.bar.bottom()));
    return at;
}

Colours colours(const QPalette& palette, bool active) {
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
    Colours chosen;
    if (active) {
        chosen.ink = palette.color(group, QPalette::HighlightedText);
        // The active bar keeps the palette's text colour and adjusts the background; the inactive
        // one keeps the background and adjusts the text.
        chosen.bar = nearestStandingOut(palette.color(group, QPalette::Highlight),
                                        farthestFrom(chosen.ink), chosen.ink, textContrast);
    } else {
        // The faintest title that reads, as desktops dim the windows that wait.
        chosen.bar = palette.color(group, QPalette::Window);
        chosen.ink = nearestStandingOut(chosen.bar, palette.color(group, QPalette::WindowText),
                                        chosen.bar, textContrast);
    }
    chosen.pressed = nearestStandingOut(palette.color(group, QPalette::Mid),
                                        farthestFrom(chosen.ink), chosen.ink, pressedContrast);
    return chosen;
}

void paint(QPainter& painter, const Shown& shown, const QPalette& palette) {
    const Colours colour = colours(palette, shown.active);
    const Layout at = layout(shown);

    // Drawn in the surface's pixels, the title and the buttons' marks at the window's scale.
    painter.fillRect(at.whole, palette.color(QPalette::Active, QPalette::Window));
    painter.fillRect(at.bar, colour.bar);
    // The edge that sets the window off from whatever stands behind it.
    painter.setPen(palette.color(QPalette::Active, QPalette::Mid));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, hence the
    // shrinking.
    painter.drawRect(at.whole.adjusted(0, 0, -1, -1));
    if (!at.icon.isEmpty()) {
        // The ratio of 1 asks for a pixmap in surface pixels, as the icon's place is scaled
        // already.
        painter.drawPixmap(at.icon, shown.icon.pixmap(at.icon.size(), 1));
    }

    const qreal scale = shown.scale;
    painter.scale(scale, scale);
    // Divided by the scale because the painter now multiplies by it.
    const QRectF title(QPointF(at.title.topLeft()) / scale, QSizeF(at.title.size()) / scale);
    QFont titleFont = QGuiApplication::font();
    titleFont.setPointSizeF(titlePointSize);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(colour.ink);
    painter.drawText(
        title, Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(shown.title, Qt::ElideRight, int(title.width())));

    painter.setRenderHint(QPainter::Antialiasing);
    for (const PlacedButton& button : at.buttons) {
        const QRectF place(QPointF(button.place.topLeft()) / scale,
                           QSizeF(button.place.size()) / scale);
        if (shown.pressed == button.button) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour.pressed);
            painter.drawRoundedRect(place, 3, 3);
        }
        // Set for every button, since a pressed one leaves the painter without a pen.
        painter.setPen(QPen(colour.ink, 1.5));
        const QRectF mark(place.center() - QPointF(4.5, 4.5), QSizeF(9, 9));
        if (button.button == Button::Close) {
            painter.drawLine(mark.topLeft(), mark.bottomRight());
            painter.drawLine(mark.topRight(), mark.bottomLeft());
        } else {
            painter.drawLine(mark.bottomLeft(), mark.bottomRight());
        }
    }
}

} // namespace CaptionBar
