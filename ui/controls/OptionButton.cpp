#include "ui/controls/OptionButton.h"

#include "ui/controls/EdgeColours.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace {

// The device pixels a control covers wholly, in its window's backing store: at a fractional
// scale a control starts and ends part-way into a pixel, which it shares with its neighbour.
QRect wholeDevicePixels(const QWidget& control) {
    const qreal scale = control.devicePixelRatioF();
    const QPointF origin = QPointF(control.mapTo(control.window(), QPoint(0, 0))) * scale;
    const QPoint topLeft(int(std::ceil(origin.x() - 1e-6)), int(std::ceil(origin.y() - 1e-6)));
    const QPoint beyond(int(std::floor(origin.x() + control.width() * scale + 1e-6)),
                        int(std::floor(origin.y() + control.height() * scale + 1e-6)));
    return QRect(topLeft, beyond - QPoint(1, 1));
}

} // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

void OptionButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style would mark the focus around the caption, which is never seen.
    option.state &= ~QStyle::State_HasFocus;
    const qreal scale = devicePixelRatioF();

    // Styles draw their circle into the square they are given, but some spill a pixel beyond
    // it and at a fractional scale its edge falls between device pixels: what counts is the
    // pixels the circle covers on this screen, and the whole pixels each button has.
    const QRect own = wholeDevicePixels(*this);
    QSize room = own.size();
    for (const QRadioButton* member :
         parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        room = room.boundedTo(wholeDevicePixels(*member).size());
    }
    int side = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    QRectF ink = circleInk(option, side);
    while (side > 1 && (ink.width() > room.width() || ink.height() > room.height())) {
        ink = circleInk(option, --side);
    }

    // The caption is cut off by the button's width and never seen, so only the circle is drawn:
    // at the left edge, centred on the button's height, on whole device pixels. The circle was
    // measured with its square at a fraction of a pixel that it must keep here, or it would
    // cover other pixels.
    const QPointF origin = QPointF(mapTo(window(), QPoint(0, 0))) * scale;
    const QRectF placed(own.left(), own.top() + std::floor((own.height() - ink.height()) / 2),
                        ink.width(), ink.height());
    QPainter painter(this);
    painter.save();
    painter.translate((placed.left() - origin.x() - ink.left()) / scale,
                      (placed.top() - origin.y() - ink.top()) / scale);
    option.rect = QRect(0, 0, side, side);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);
    painter.restore();

    // The style's own edge is often too faint to see, and it shows no focus on the circle: the
    // circle gets an edge that stands out from the frame, twice as wide in the text colour while
    // the button has the focus. Drawn without smoothing, the edge keeps its colour all round; a
    // smoothed one of a pixel fades to half of it where it runs aslant.
    const qreal width = hasFocus() ? 2 : 1;
    const QColor colour = hasFocus() ? focusColour(palette(), QPalette::Window)
                                     : edgeColour(palette(), QPalette::Window);
    const QRectF edge = placed.translated(-origin).adjusted(width * scale / 2, width * scale / 2,
                                                            -width * scale / 2, -width * scale / 2);
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(edge.topLeft() / scale, edge.size() / scale));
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
