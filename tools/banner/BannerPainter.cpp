#include "BannerPainter.h"

#include "ui/pictures/BannerOutline.h"

#include <cmath>
#include <stdexcept>

namespace {
constexpr std::uint8_t grey = 0;
constexpr std::uint8_t red = 1;
constexpr std::uint8_t black = 2;
constexpr double letterGap = 7;

void fillLetters(IndexedImage& banner, const std::vector<Glyph>& letters) {
    double total = letterGap * static_cast<double>(letters.size() - 1);
    for (const Glyph& letter : letters) {
        total += letter.width;
    }
    double left = std::round((bannerWidth - bannerShadowDepth - total) / 2);
    for (const Glyph& letter : letters) {
        for (int y = 0; y < bannerHeight; ++y) {
            for (int x = 0; x < bannerWidth; ++x) {
                if (letter.ink({x + 0.5 - left, y + 0.5})) {
                    banner.set(x, y, red);
                }
            }
        }
        left += letter.width + letterGap;
    }
}

// Blackens every grey pixel next to red, and a shadow that falls down and to the right, so
// the letters stand out of the banner.
void outlineLetters(IndexedImage& banner) {
    const std::vector<bool> outline = bannerOutline(
        bannerWidth, bannerHeight, bannerOutlineReach, bannerShadowDepth, [&banner](int x, int y) {
            return x >= 0 && y >= 0 && x < bannerWidth && y < bannerHeight &&
                   banner.at(x, y) == red;
        });
    for (int y = 0; y < bannerHeight; ++y) {
        for (int x = 0; x < bannerWidth; ++x) {
            if (outline[std::size_t(y) * std::size_t(bannerWidth) + std::size_t(x)] &&
                banner.at(x, y) == grey) {
                banner.set(x, y, black);
            }
        }
    }
}

// Red on an edge pixel would have no outline there.
void checkFrame(const IndexedImage& banner) {
    for (int y = 0; y < bannerHeight; ++y) {
        for (int x = 0; x < bannerWidth; ++x) {
            const bool nearEdge = x < bannerOutlineReach || y < bannerOutlineReach ||
                                  x >= bannerWidth - bannerOutlineReach - bannerShadowDepth ||
                                  y >= bannerHeight - bannerOutlineReach - bannerShadowDepth;
            if (nearEdge && banner.at(x, y) == red) {
                throw std::logic_error("the letters leave no room for their outline");
            }
        }
    }
}
} // namespace

IndexedImage paintBanner(const std::vector<Glyph>& letters) {
    IndexedImage banner(bannerWidth, bannerHeight,
                        {Rgb{188, 188, 188}, Rgb{255, 0, 0}, Rgb{0, 0, 0}}, grey);
    fillLetters(banner, letters);
    checkFrame(banner);
    outlineLetters(banner);
    return banner;
}
