#include "ui/pictures/BannerEnlargement.h"

#include "ui/pictures/BannerOutline.h"
#include "ui/pictures/Sampling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

constexpr QRgb black = qRgb(0, 0, 0);

} // namespace

QImage enlargedBanner(const QImage& banner, qreal scale) {
    const QImage source = banner.convertToFormat(QImage::Format_RGB32);
    const QRgb background = source.pixel(0, 0);
    const QSize size = scaledDown(source.size(), scale);
    const auto at = [&size](int x, int y) {
        return std::size_t(y) * std::size_t(size.width()) + std::size_t(x);
    };

    // The fill, sampled at each device pixel's centre.
    const QImage sampled = sampledAtPixelCentres(source, size);
    std::vector<bool> fill(std::size_t(size.width()) * std::size_t(size.height()));
    QRgb fillColour = background;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = sampled.pixel(x, y);
            if (pixel != background && pixel != black) {
                fill[at(x, y)] = true;
                fillColour = pixel;
            }
        }
    }

    const int reach = std::max(1, static_cast<int>(std::lround(bannerOutlineReach * scale)));
    const int depth = static_cast<int>(std::lround(bannerShadowDepth * scale));
    const std::vector<bool> outline =
        bannerOutline(size.width(), size.height(), reach, depth, [&](int x, int y) {
            return x >= 0 && y >= 0 && x < size.width() && y < size.height() && fill[at(x, y)];
        });
    QImage result(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            result.setPixel(x, y,
                            fill[at(x, y)]      ? fillColour
                            : outline[at(x, y)] ? black
                                                : background);
        }
    }
    result.setDevicePixelRatio(scale);
    return result;
}
