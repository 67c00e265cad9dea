#include "ui/pictures/Sampling.h"

#include <cmath>

QSize scaledDown(QSize size, qreal scale) {
    // The small allowance keeps a length that is whole at this scale from losing a pixel to
    // rounding error.
    return {static_cast<int>(std::floor(size.width() * scale + 1e-6)),
            static_cast<int>(std::floor(size.height() * scale + 1e-6))};
}

QImage sampledAtPixelCentres(const QImage& pixels, QSize size) {
    QImage result(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const int fromY = (2 * y + 1) * pixels.height() / (2 * size.height());
        for (int x = 0; x < size.width(); ++x) {
            const int fromX = (2 * x + 1) * pixels.width() / (2 * size.width());
            result.setPixel(x, y, pixels.pixel(fromX, fromY));
        }
    }
    return result;
}
