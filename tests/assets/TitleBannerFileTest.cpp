// Checks the committed title banner: its size and depth, its three colours, the outline
// around the red letters and how far the word reaches.
#include "Bitmap.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

const Colour grey{188, 188, 188};
const Colour red{255, 0, 0};
const Colour black{0, 0, 0};

const Bitmap& banner() {
    static const Bitmap bitmap = readBmpFile(std::string(ZARVO_ASSETS_DIR) + "/title.bmp").bitmap;
    return bitmap;
}

TEST(TitleBannerFile, IsA250By30BitmapIn24BitColour) {
    const BmpFile file = readBmpFile(std::string(ZARVO_ASSETS_DIR) + "/title.bmp");
    EXPECT_EQ(std::string(file.magic, 2), "BM");
    EXPECT_EQ(file.declaredSize, file.actualSize);
    EXPECT_EQ(file.bitmap.width, 250);
    EXPECT_EQ(file.bitmap.storedHeight, 30);
    EXPECT_EQ(file.bitmap.bitsPerPixel, 24);
    EXPECT_EQ(file.bitmap.planes, 1);
}

// Grey, red and black, each of them used and nothing else: no smoothed edges.
TEST(TitleBannerFile, UsesExactlyGreyRedAndBlack) {
    const std::set<Colour> used(banner().colours.begin(), banner().colours.end());
    EXPECT_EQ(used, (std::set<Colour>{grey, red, black}));
}

// The letters are outlined: a red pixel never touches grey, not even at a corner, nor the
// picture's edge.
TEST(TitleBannerFile, RedIsEnclosedByBlack) {
    const Bitmap& bitmap = banner();
    int exposed = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.colourAt(x, y) != red) {
                continue;
            }
            if (x == 0 || y == 0 || x == bitmap.width - 1 || y == bitmap.height - 1) {
                ++exposed;
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    exposed += bitmap.colourAt(x + dx, y + dy) == grey ? 1 : 0;
                }
            }
        }
    }
    EXPECT_EQ(exposed, 0);
}

// The word spans the picture: lettering within a few pixels of both sides, top and bottom.
TEST(TitleBannerFile, WordSpansThePicture) {
    const Bitmap& bitmap = banner();
    int left = bitmap.width;
    int right = -1;
    int top = bitmap.height;
    int bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.colourAt(x, y) != grey) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_LE(left, 4);
    EXPECT_GE(right, bitmap.width - 5);
    EXPECT_LE(top, 2);
    EXPECT_GE(bottom, bitmap.height - 3);
}

} // namespace
