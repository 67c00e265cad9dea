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
    if (hasFocus()) {
        const QRect mark = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.setPen(QPen(focusColour(palette(), QPalette::Button), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
