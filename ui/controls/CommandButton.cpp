#include "ui/controls/CommandButton.h"

#include "ui/controls/EdgeColours.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
    // The style's own edge is often too faint to see on the window (2:1 in Fusion's colours,
    // light or dark), so the button gets one that stands out from it.
    painter.setPen(QPen(edgeColour(palette(), QPalette::Window), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (hasFocus()) {
        const QRect mark = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.setPen(QPen(focusColour(palette(), QPalette::Button), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
