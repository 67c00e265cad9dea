#include "ui/controls/GroupBox.h"

#include "ui/controls/EdgeColours.h"

#include <QPainter>
#include <QStyle>

namespace {

// Where the caption starts, and the room the border leaves on either side of it.
constexpr int captionLeft = 6;
constexpr int captionGap = 2;

// The outline of box, one pixel wide, with the top edge left open from gapLeft to gapRight.
void outline(QPainter& painter, QRect box, int gapLeft, int gapRight, const QColor& colour) {
    painter.fillRect(QRect(box.left(), box.top(), gapLeft - box.left(), 1), colour);
    painter.fillRect(QRect(gapRight, box.top(), box.right() + 1 - gapRight, 1), colour);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
}

} // namespace

GroupBox::GroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(captionLeft, 0, metrics.horizontalAdvance(title()), metrics.height());
    const int gapLeft = caption.left() - captionGap;
    const int gapRight = caption.right() + 1 + captionGap;

    // An etched border: a shadow line, and a light line one pixel inside and below it. The
    // shadow is the edge that must be seen, and the palette's dark colour is often too near the
    // window's.
    const int line = metrics.height() / 2;
    const QRect shadow(0, line, width() - 1, height() - 1 - line);
    outline(painter, shadow, gapLeft, gapRight, edgeColour(palette()));
    outline(painter, shadow.translated(1, 1), gapLeft, gapRight, palette().color(QPalette::Light));

    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}
