#include "ui/pictures/BlackBlobs.h"

namespace {

constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);

} // namespace

QList<BlackBlob> blackBlobs(const QImage& image, QRect area) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    const auto unseenBlack = [&](QPoint point) {
        return area.contains(point) && pixels.pixel(point) == black && seen.pixelIndex(point) == 0;
    };
    QList<BlackBlob> blobs;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!unseenBlack({x, y})) {
                continue;
            }
            QList<QPoint> members;
            QList<QPoint> pending{{x, y}};
            seen.setPixel(x, y, 1);
            while (!pending.isEmpty()) {
                const QPoint point = pending.takeLast();
                members.append(point);
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    if (unseenBlack(point + step)) {
                        seen.setPixel(point + step, 1);
                        pending.append(point + step);
                    }
                }
            }
            QRect box;
            for (const QPoint point : members) {
                box |= QRect(point, QSize(1, 1));
            }
            QImage cutOut(box.size(), QImage::Format_RGB32);
            cutOut.fill(white);
            for (const QPoint point : members) {
                cutOut.setPixel(point - box.topLeft(), black);
            }
            blobs.append({box, cutOut});
        }
    }
    return blobs;
}
