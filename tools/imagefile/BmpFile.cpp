/*
 * Builds a BMP file in two writers: first the bitmap with its header, palette and rows, then the
 * file header in front of it. The file header states sizes that are known only once the bitmap is
 * built.
 */
#include "BmpFile.h"

#include "Dib.h"

namespace {
constexpr std::uint32_t fileHeaderSize = 14;
}

std::vector<std::uint8_t> encodeBmpFile(const IndexedImage& image, int bitsPerPixel) {
    const std::vector<std::uint8_t> rows = packDibRows(image, bitsPerPixel);
    LittleEndianWriter bitmap;
    appendInfoHeader(bitmap, image.width(), image.height(), bitsPerPixel,
                     static_cast<std::uint32_t>(rows.size()));
    appendPalette(bitmap, image, bitsPerPixel);
    // Taken before the rows are appended, so it counts just the headers and palette: 14 + 40 = 54
    // at 24 bits, or 62 with a two-colour palette.
    const auto pixelOffset = static_cast<std::uint32_t>(fileHeaderSize + bitmap.size());
    bitmap.append(rows);

    LittleEndianWriter file;
    file.u8('B');
    file.u8('M');
    file.u32(static_cast<std::uint32_t>(fileHeaderSize + bitmap.size()));
    file.u16(0);
    file.u16(0);
    file.u32(pixelOffset);
    file.append(bitmap.bytes());
    return file.bytes();
}
