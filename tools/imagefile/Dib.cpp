/*
 * Produces the pieces of a Windows bitmap that the BMP and icon encoders put together. Callers
 * pack the rows first, since the info header states their size, and then write header, palette and
 * rows in that order. The same bits per pixel must go to every step, or the header would not
 * describe the data.
 */
#include "Dib.h"

#include <stdexcept>

std::uint32_t dibRowBytes(int width, int bitsPerPixel) {
    const auto bits = static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel);
    // Rounds up to whole 32-bit units: 250 pixels of 24 bits are 6000 bits, which gives 188 units
    // or 752 bytes, 2 of them padding.
    return (bits + 31) / 32 * 4;
}

std::vector<std::uint8_t> packDibRows(const IndexedImage& image, int bitsPerPixel) {
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24) {
        throw std::invalid_argument("unsupported bits per pixel");
    }
    // IndexedImage keeps its indices below the palette size, so a palette of this exact size also
    // means that an index fits its bits and cannot spill into a neighbour.
    if (bitsPerPixel < 24 && image.palette().size() != (std::size_t{1} << bitsPerPixel)) {
        throw std::invalid_argument("an indexed picture needs a full palette");
    }
    const std::uint32_t rowBytes = dibRowBytes(image.width(), bitsPerPixel);
    std::vector<std::uint8_t> rows;
    rows.reserve(rowBytes * static_cast<std::uint32_t>(image.height()));
    // Starts from the last row because a positive height in the header means bottom-up rows.
    for (int y = image.height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t index = image.at(x, y);
            if (bitsPerPixel == 24) {
                const Rgb colour = image.palette()[index];
                const auto at = static_cast<std::size_t>(x) * 3;
                row[at] = colour.blue;
                row[at + 1] = colour.green;
                row[at + 2] = colour.red;
                continue;
            }
            const int bit = x * bitsPerPixel;
            // The leftmost pixel takes the highest bits: at 4 bits, x 0 shifts by 4 and x 1 by 0,
            // both in byte 0. The |= relies on the row starting as zeros.
            const int shift = 8 - bitsPerPixel - bit % 8;
            row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(index << shift);
        }
        rows.insert(rows.end(), row.begin(), row.end());
    }
    return rows;
}

void appendInfoHeader(LittleEndianWriter& out, int width, int headerHeight, int bitsPerPixel,
                      std::uint32_t pixelBytes) {
    out.u32(infoHeaderSize);
    out.i32(width);
    out.i32(headerHeight);
    // The number of planes, which the format fixes at 1.
    out.u16(1);
    out.u16(static_cast<std::uint16_t>(bitsPerPixel));
    out.u32(0); // uncompressed
    out.u32(pixelBytes);
    out.i32(0);
    out.i32(0);
    out.u32(0); // every palette entry is in use or counted from the bits per pixel
    out.u32(0);
}

void appendPalette(LittleEndianWriter& out, const IndexedImage& image, int bitsPerPixel) {
    if (bitsPerPixel == 24) {
        return;
    }
    for (const Rgb colour : image.palette()) {
        out.u8(colour.blue);
        out.u8(colour.green);
        out.u8(colour.red);
        // A palette entry takes four bytes, and the last is reserved.
        out.u8(0);
    }
}
