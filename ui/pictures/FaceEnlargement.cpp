#include "ui/pictures/FaceEnlargement.h"

#include "ui/pictures/BlackBlobs.h"

#include <cmath>

namespace {

constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);

int scaled(double length, qreal scale) {
    return static_cast<int>(std::lround(length * scale));
}

// Where a run of this length starts when centred on this point, to the nearest pixel.
int startAround(qreal centre, int length) {
    return static_cast<int>(std::lround(centre - length / 2.0));
}

// Nearest-neighbour enlargement, sampling each device pixel at its centre.
QImage enlarged(const QImage& pixels, QSize size) {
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

} // namespace

QImage enlargedFace(const QImage& face, qreal scale) {
    const QImage source = face.convertToFormat(QImage::Format_RGB32);
    // Rounded down, so that the face never spills out of a box of its own size.
    const QSize size(static_cast<int>(std::floor(source.width() * scale + 1e-6)),
                     static_cast<int>(std::floor(source.height() * scale + 1e-6)));
    const qreal scaleX = qreal(size.width()) / source.width();
    const qreal scaleY = qreal(size.height()) / source.height();

    QImage result(size, QImage::Format_RGB32);
    result.fill(white);
    // Each pip is a blob of black on the white square.
    for (const BlackBlob& pip : blackBlobs(source, source.rect())) {
        const QImage pixels = enlarged(
            pip.pixels, QSize(scaled(pip.box.width(), scale), scaled(pip.box.height(), scale)));
        const QPointF centre = QRectF(pip.box).center();
        const QPoint at(startAround(centre.x() * scaleX, pixels.width()),
                        startAround(centre.y() * scaleY, pixels.height()));
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                if (pixels.pixel(x, y) == black && result.rect().contains(at + QPoint(x, y))) {
                    result.setPixel(at + QPoint(x, y), black);
                }
            }
        }
    }
    result.setDevicePixelRatio(scale);
    return result;
}
