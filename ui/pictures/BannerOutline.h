#pragma once

#include <cstddef>
#include <vector>

// How the title banner rings its letters, in the banner's pixels: every grey pixel within
// `bannerOutlineReach` of a letter's fill, across or diagonally, is blackened, and so is the same
// ring moved down and to the right by up to `bannerShadowDepth`, its shadow. The program rings
// the letters again by the same rule when it enlarges the banner for a screen.
inline constexpr int bannerOutlineReach = 1;
inline constexpr int bannerShadowDepth = 2;

// Which pixels of a width × height picture the ring and its shadow cover, row by row, for the
// fill that isFill(x, y) gives (false outside the picture): the square of `reach` round each
// filled pixel, moved down and to the right by 0 to `depth`. The square is spread along the rows
// and then the columns, so the cost does not grow with its area.
template <typename IsFill>
std::vector<bool> bannerOutline(int width, int height, int reach, int depth, const IsFill& isFill) {
    // A shadow comes from up to `depth` above and to the left, a ring from `reach` round it.
    const int lead = depth;
    const int ringWidth = width + lead;
    const int ringHeight = height + lead;
    const auto at = [](int x, int y, int rowLength) {
        return std::size_t(y) * std::size_t(rowLength) + std::size_t(x);
    };

    const int acrossHeight = ringHeight + 2 * reach;
    std::vector<bool> across(std::size_t(ringWidth) * std::size_t(acrossHeight));
    for (int y = 0; y < acrossHeight; ++y) {
        for (int x = 0; x < ringWidth; ++x) {
            for (int step = -reach; step <= reach && !across[at(x, y, ringWidth)]; ++step) {
                across[at(x, y, ringWidth)] = isFill(x - lead + step, y - lead - reach);
            }
        }
    }
    std::vector<bool> ring(std::size_t(ringWidth) * std::size_t(ringHeight));
    for (int y = 0; y < ringHeight; ++y) {
        for (int x = 0; x < ringWidth; ++x) {
            for (int step = 0; step <= 2 * reach && !ring[at(x, y, ringWidth)]; ++step) {
                ring[at(x, y, ringWidth)] = across[at(x, y + step, ringWidth)];
            }
        }
    }
    std::vector<bool> outline(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int shadow = 0; shadow <= depth && !outline[at(x, y, width)]; ++shadow) {
                outline[at(x, y, width)] =
                    ring[at(x + lead - shadow, y + lead - shadow, ringWidth)];
            }
        }
    }
    return outline;
}
