#include "ui/pictures/FaceEnlargement.h"

#include "ui/pictures/BlackBlobs.h"
#include "ui/pictures/Sampling.h"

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

} // namespace

QImage enlargedFace(const QImage& face, qreal scale) {
    const QImage source = face.convertToFormat(QImage::Format_RGB32);
    const QSize size = scaledDown(source.size(), scale);
    const qreal scaleX = qreal(size.width()) / source.width();
    const qreal scaleY = qreal(size.height()) / source.height();

    QImage result(size, QImage::Format_RGB32);
    result.fill(white);
    // Each pip is a blob of black on the white square.
    for (const BlackBlob& pip : blackBlobs(source, source.rect())) {
        const QImage pixels = sampledAtPixelCentres(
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
