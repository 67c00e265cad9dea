// Checks the committed program icon: its three pictures, their sizes and colour depths, the
// masks, and that each shows a white window under a title bar.
#include "IconFile.h"

#include "ByteReader.h"
#include "RowName.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

const Colour black{0, 0, 0};
const Colour white{255, 255, 255};

const IconFile& icon() {
    static const IconFile file =
        decodeIconFile(readFileBytes(std::string(ZARVO_ASSETS_DIR) + "/zarvo.ico"));
    return file;
}

TEST(IconFile, HoldsThreePictures) {
    EXPECT_EQ(icon().reserved, 0);
    EXPECT_EQ(icon().type, 1) << "1 is an icon, 2 a cursor";
    EXPECT_EQ(icon().entries.size(), 3u);
}

struct PictureRow {
    std::string name;
    std::size_t entry;
    int size;
    int bitsPerPixel;
    int colours;
    friend void PrintTo(const PictureRow& row, std::ostream* os) { *os << row.name; }
};

class IconPicture : public testing::TestWithParam<PictureRow> {
protected:
    const IconEntry& entry() const { return icon().entries.at(GetParam().entry); }
};

// The directory entry and the bitmap agree on size and depth; the bitmap stores twice the
// height for its colour rows and AND mask and fills exactly the bytes the entry gives.
TEST_P(IconPicture, HasItsSizeAndColourDepth) {
    const PictureRow& row = GetParam();
    const IconEntry& picture = entry();
    EXPECT_EQ(picture.width, row.size);
    EXPECT_EQ(picture.height, row.size);
    EXPECT_EQ(picture.colourCount, row.colours);
    EXPECT_EQ(picture.bitCount, row.bitsPerPixel);
    EXPECT_EQ(picture.bitmap.headerSize, 40u);
    EXPECT_EQ(picture.bitmap.width, row.size);
    EXPECT_EQ(picture.bitmap.storedHeight, 2 * row.size);
    EXPECT_EQ(picture.bitmap.planes, 1);
    EXPECT_EQ(picture.bitmap.bitsPerPixel, row.bitsPerPixel);
    EXPECT_EQ(picture.bitmap.palette.size(), static_cast<std::size_t>(row.colours));
    EXPECT_EQ(picture.bitmap.bytesRead, picture.bytesInResource);
}

// Where the mask lets the screen through, the colour bits must be 0, or the screen would be
// inverted there instead.
TEST_P(IconPicture, TransparentPixelsAreBlack) {
    const Bitmap& bitmap = entry().bitmap;
    int wrong = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            wrong += bitmap.transparentAt(x, y) && bitmap.indexAt(x, y) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A white window, opaque in the middle, with a title bar across its top: black in two
// colours, a colour that is no shade of grey in sixteen.
TEST_P(IconPicture, ShowsAWhiteWindowWithATitleBar) {
    const PictureRow& row = GetParam();
    const Bitmap& bitmap = entry().bitmap;
    const int middle = row.size / 2;
    EXPECT_FALSE(bitmap.transparentAt(middle, middle));
    EXPECT_EQ(bitmap.colourAt(middle, middle), white);

    bool titleBar = false;
    for (int y = 0; y < row.size / 4; ++y) {
        const Colour c = bitmap.colourAt(middle, y);
        const bool coloured = c.red != c.green || c.green != c.blue;
        titleBar = titleBar ||
                   (!bitmap.transparentAt(middle, y) && (row.colours == 2 ? c == black : coloured));
    }
    EXPECT_TRUE(titleBar);
    if (row.colours == 2) {
        EXPECT_EQ(bitmap.palette, (std::vector<Colour>{black, white}));
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, IconPicture,
                         testing::Values(PictureRow{"large2Colours", 0, 32, 1, 2},
                                         PictureRow{"large16Colours", 1, 32, 4, 16},
                                         PictureRow{"small16Colours", 2, 16, 4, 16}),
                         RowName{});

} // namespace
