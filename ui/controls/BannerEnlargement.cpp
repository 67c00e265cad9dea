#include "ui/controls/BannerEnlargement.h"

#include "tools/banner/BannerOutline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr QRgb black = qRgb(0, 0, 0);

// Which pixels of a width × height area are set, row by row.
struct Mask {
    int width;
    int height;
    std::vector<char> set;

    Mask(int w, int h) : width(w), height(h), set(std::size_t(w) * std::size_t(h), 0) {}
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               set[std::size_t(y) * std::size_t(width) + std::size_t(x)] != 0;
    }
    void mark(int x, int y) { set[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 1; }
};

// The pixels within `reach` of a set pixel along the rows (dx) or the columns (dy), so that the
// two in turn give the square around each.
Mask spread(const Mask& mask, int reach, int dx, int dy) {
    Mask result(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            for (int step = -reach; step <= reach; ++step) {
                if (mask.at(x + step * dx, y + step * dy)) {
                    result.mark(x, y);
                    break;
                }
            }
        }
    }
    return result;
}

} // namespace

QImage enlargedBanner(const QImage& banner, qreal scale) {
    const QImage source = banner.convertToFormat(QImage::Format_RGB32);
    const QRgb background = source.pixel(0, 0);
    const QSize size(static_cast<int>(std::floor(source.width() * scale + 1e-6)),
                     static_cast<int>(std::floor(source.height() * scale + 1e-6)));

    const int reach = std::max(1, static_cast<int>(std::lround(bannerOutlineReach * scale)));
    const int depth = static_cast<int>(std::lround(bannerShadowDepth * scale));
    // The fill, sampled at each device pixel's centre, on a margin wide enough for the ring
    // round it to be whole where it leaves the banner: a pixel near the edge may be shadow of
    // ring that lies outside.
    const int margin = reach + depth;
    Mask fill(size.width() + 2 * margin, size.height() + 2 * margin);
    QRgb fillColour = background;
    for (int y = 0; y < size.height(); ++y) {
        const int fromY = (2 * y + 1) * source.height() / (2 * size.height());
        for (int x = 0; x < size.width(); ++x) {
            const int fromX = (2 * x + 1) * source.width() / (2 * size.width());
            const QRgb pixel = source.pixel(fromX, fromY);
            if (pixel != background && pixel != black) {
                fill.mark(x + margin, y + margin);
                fillColour = pixel;
            }
        }
    }

    const Mask ring = spread(spread(fill, reach, 1, 0), reach, 0, 1);
    QImage result(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            bool dark = false;
            for (int shadow = 0; shadow <= depth && !dark; ++shadow) {
                dark = ring.at(x + margin - shadow, y + margin - shadow);
            }
            result.setPixel(x, y,
                            fill.at(x + margin, y + margin) ? fillColour
                            : dark                          ? black
                                                            : background);
        }
    }
    result.setDevicePixelRatio(scale);
    return result;
}
