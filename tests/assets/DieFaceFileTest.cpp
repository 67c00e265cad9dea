// Reads every committed die face and checks it pixel for pixel against the face rules, so a
// single wrong pixel in any of them fails.
#include "Bitmap.h"
#include "RowName.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

const Colour black{0, 0, 0};
const Colour white{255, 255, 255};

struct FaceSize {
    int side;
    std::vector<int> runs;        // black pixels in each row of a pip box, top to bottom
    std::array<int, 3> boxStarts; // first column (or row) of the left, centre and right boxes
    int blackPerPip;
};

const FaceSize large{66, {6, 8, 10, 12, 14, 14, 14, 14, 14, 14, 12, 10, 8, 6}, {4, 26, 48}, 156};
const FaceSize small{33, {3, 5, 7, 7, 7, 5, 3}, {2, 13, 24}, 37};

struct FaceRow {
    std::string name;
    const FaceSize* size;
    std::string_view pips; // the 3 × 3 grid row by row from the top, '#' where a pip stands
    friend void PrintTo(const FaceRow& row, std::ostream* os) { *os << row.name; }
};

// Whether the pixel lies in the black run of the pip box with the given top-left corner; a run
// is centred, so the pixel's centre is less than half a run from the box's middle.
bool inPip(const FaceSize& size, int boxLeft, int boxTop, int x, int y) {
    const int box = static_cast<int>(size.runs.size());
    if (x < boxLeft || y < boxTop || x >= boxLeft + box || y >= boxTop + box) {
        return false;
    }
    const int run = size.runs[static_cast<std::size_t>(y - boxTop)];
    return std::abs(2 * (x - boxLeft) + 1 - box) < run;
}

Colour expectedColour(const FaceRow& face, int x, int y) {
    for (std::size_t place = 0; place < 9; ++place) {
        const int boxLeft = face.size->boxStarts[place % 3];
        const int boxTop = face.size->boxStarts[place / 3];
        if (face.pips[place] == '#' && inPip(*face.size, boxLeft, boxTop, x, y)) {
            return black;
        }
    }
    return white;
}

class DieFaceFile : public testing::TestWithParam<FaceRow> {
protected:
    BmpFile read() const {
        return readBmpFile(std::string(ZARVO_ASSETS_DIR) + "/faces/" + GetParam().name + ".bmp");
    }
};

// A face is a one-bit bitmap of its own size whose palette is black, then white.
TEST_P(DieFaceFile, HeaderIsOneBitBlackAndWhiteAtTheFaceSize) {
    const BmpFile file = read();
    const int side = GetParam().size->side;
    EXPECT_EQ(std::string(file.magic, 2), "BM");
    EXPECT_EQ(file.declaredSize, file.actualSize);
    EXPECT_EQ(file.bitmap.width, side);
    EXPECT_EQ(file.bitmap.storedHeight, side) << "rows must be stored bottom-up";
    EXPECT_EQ(file.bitmap.planes, 1);
    EXPECT_EQ(file.bitmap.bitsPerPixel, 1);
    EXPECT_EQ(file.bitmap.palette, (std::vector<Colour>{black, white}));
    EXPECT_EQ(file.bitmap.bytesRead + 14, file.actualSize);
}

// Black exactly inside the pips of the face's value at their grid places, white elsewhere.
TEST_P(DieFaceFile, EveryPixelFollowsThePipRules) {
    const BmpFile file = read();
    const FaceRow& face = GetParam();
    int wrong = 0;
    std::string firstWrong;
    for (int y = 0; y < file.bitmap.height; ++y) {
        for (int x = 0; x < file.bitmap.width; ++x) {
            if (file.bitmap.colourAt(x, y) != expectedColour(face, x, y)) {
                if (wrong++ == 0) {
                    firstWrong = std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "first wrong pixel at " << firstWrong;
}

// Every pip has the same number of black pixels: 156 on a large face, 37 on a small one.
TEST_P(DieFaceFile, BlackPixelsCountWholePips) {
    const BmpFile file = read();
    const FaceRow& face = GetParam();
    int blackPixels = 0;
    for (int y = 0; y < file.bitmap.height; ++y) {
        for (int x = 0; x < file.bitmap.width; ++x) {
            blackPixels += file.bitmap.colourAt(x, y) == black ? 1 : 0;
        }
    }
    const auto pips = std::count(face.pips.begin(), face.pips.end(), '#');
    EXPECT_EQ(blackPixels, pips * face.size->blackPerPip);
}

INSTANTIATE_TEST_SUITE_P(Faces, DieFaceFile,
                         testing::Values(FaceRow{"bigone", &large,
                                                 "..."
                                                 ".#."
                                                 "..."},
                                         FaceRow{"bigtwo", &large,
                                                 "..#"
                                                 "..."
                                                 "#.."},
                                         FaceRow{"bigthree", &large,
                                                 "..#"
                                                 ".#."
                                                 "#.."},
                                         FaceRow{"bigfour", &large,
                                                 "#.#"
                                                 "..."
                                                 "#.#"},
                                         FaceRow{"bigfive", &large,
                                                 "#.#"
                                                 ".#."
                                                 "#.#"},
                                         FaceRow{"bigsix", &large,
                                                 "#.#"
                                                 "#.#"
                                                 "#.#"},
                                         FaceRow{"onedie", &small,
                                                 "..."
                                                 ".#."
                                                 "..."},
                                         FaceRow{"twodie", &small,
                                                 "..#"
                                                 "..."
                                                 "#.."},
                                         FaceRow{"threedie", &small,
                                                 "..#"
                                                 ".#."
                                                 "#.."},
                                         FaceRow{"fourdie", &small,
                                                 "#.#"
                                                 "..."
                                                 "#.#"},
                                         FaceRow{"fivedie", &small,
                                                 "#.#"
                                                 ".#."
                                                 "#.#"},
                                         FaceRow{"sixdie", &small,
                                                 "#.#"
                                                 "#.#"
                                                 "#.#"}),
                         RowName{});

} // namespace
