#include "ui/controls/OptionButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

void OptionButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const qreal scale = devicePixelRatioF();

    // Styles draw their circle into the square they are given, but some spill a pixel beyond
    // it and at a fractional scale its edge falls between device pixels: what counts is the
    // pixels the circle covers on this screen.
    QSize room = size();
    for (const QRadioButton* member :
         parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        room = room.boundedTo(member->size());
    }
    const QSizeF deviceRoom(std::floor(room.width() * scale), std::floor(room.height() * scale));
    int side = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    QRectF ink = circleInk(option, side);
    while (side > 1 && (ink.width() > deviceRoom.width() || ink.height() > deviceRoom.height())) {
        ink = circleInk(option, --side);
    }

    // The caption is cut off by the button's width and never seen, so only the circle is drawn:
    // at the left edge, centred on the button's height, on whole device pixels.
    const qreal top = std::floor((height() * scale - ink.height()) / 2);
    QPainter painter(this);
    painter.translate(-ink.left() / scale, (top - ink.top()) / scale);
    option.rect = QRect(0, 0, side, side);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);
}

QRectF OptionButton::circleInk(QStyleOptionButton option, int side) const {
    // Room around the square for what the style draws outside it.
    constexpr int margin = 2;
    const qreal scale = devicePixelRatioF();
    const int extent = static_cast<int>(std::ceil((side + 2 * margin) * scale));
    QImage canvas(extent, extent, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.translate(margin, margin);
        option.rect = QRect(0, 0, side, side);
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);
    }
    QRect ink;
    for (int y = 0; y < extent; ++y) {
        for (int x = 0; x < extent; ++x) {
            if (qAlpha(canvas.pixel(x, y)) != 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return QRectF(ink).translated(-margin * scale, -margin * scale);
}
