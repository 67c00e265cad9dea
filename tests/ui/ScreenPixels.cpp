#include "ScreenPixels.h"

#include <QHash>
#include <QScreen>
#include <QWidget>
#include <cmath>

QImage shownClientArea(QWidget& window) {
    window.repaint();
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QRect devicePixelsOf(const QWidget& control, const QWidget& window) {
    const qreal scale = window.devicePixelRatioF();
    const QRectF logical(control.mapTo(&window, QPoint(0, 0)), control.size());
    const QPoint topLeft(int(std::ceil(logical.left() * scale - 1e-6)),
                         int(std::ceil(logical.top() * scale - 1e-6)));
    const QPoint beyond(int(std::floor(logical.right() * scale + 1e-6)),
                        int(std::floor(logical.bottom() * scale + 1e-6)));
    return QRect(topLeft, beyond - QPoint(1, 1));
}

QRect inkBox(const QImage& shot, QRect area, QRgb background) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shot.pixel(x, y) != background) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

namespace {

double luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

} // namespace

double contrastRatio(QRgb first, QRgb second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QRgb commonestColour(const QImage& shot, QRect area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[shot.pixel(x, y)];
        }
    }
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return commonest;
}
