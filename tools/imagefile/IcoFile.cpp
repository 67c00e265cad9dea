/*
 * Encodes an icon as a directory followed by its bitmaps. The bitmaps are encoded first, because
 * the directory states the size and offset of each. Directory entries and bitmaps must keep the
 * same order, since the offsets are running sums of the sizes.
 */
#include "IcoFile.h"

#include "Dib.h"

#include <stdexcept>

namespace {
constexpr std::uint32_t directorySize = 6;
constexpr std::uint32_t entrySize = 16;

std::vector<std::uint8_t> encodeIconBitmap(const IconImage& image) {
    const IndexedImage& colours = image.colours;
    if (image.mask.width() != colours.width() || image.mask.height() != colours.height()) {
        throw std::invalid_argument("the mask must have the picture's size");
    }
    const std::vector<std::uint8_t> colourRows = packDibRows(colours, image.bitsPerPixel);
    const std::vector<std::uint8_t> maskRows = packDibRows(image.mask, 1);
    LittleEndianWriter out;
    // The doubled height and the byte count both cover the mask rows. A 32-pixel picture at 4 bits
    // has 512 bytes of colour rows and 128 of mask, so the whole bitmap is 40 + 64 + 640 = 744
    // bytes.
    appendInfoHeader(out, colours.width(), colours.height() * 2, image.bitsPerPixel,
                     static_cast<std::uint32_t>(colourRows.size() + maskRows.size()));
    appendPalette(out, colours, image.bitsPerPixel);
    out.append(colourRows);
    out.append(maskRows);
    return out.bytes();
}
} // namespace

std::vector<std::uint8_t> encodeIcoFile(const std::vector<IconImage>& images) {
    std::vector<std::vector<std::uint8_t>> bitmaps;
    for (const IconImage& image : images) {
        bitmaps.push_back(encodeIconBitmap(image));
    }

    LittleEndianWriter out;
    out.u16(0);
    out.u16(1); // icon, not cursor
    out.u16(static_cast<std::uint16_t>(images.size()));
    // The first bitmap starts right after the directory: 6 + 3 * 16 = 54 for three pictures. If
    // that bitmap takes 304 bytes, the second starts at 358.
    auto offset = static_cast<std::uint32_t>(directorySize + entrySize * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        const int bits = image.bitsPerPixel;
        // The side has one byte here; 256 becomes 0, which is how the format states 256.
        out.u8(static_cast<std::uint8_t>(image.colours.width()));
        out.u8(static_cast<std::uint8_t>(image.colours.height()));
        // The colour count is 16 for 4 bits; from 8 bits up it no longer fits the byte and is
        // given as 0.
        out.u8(static_cast<std::uint8_t>(bits < 8 ? 1u << bits : 0u));
        out.u8(0);
        out.u16(1);
        out.u16(static_cast<std::uint16_t>(bits));
        out.u32(static_cast<std::uint32_t>(bitmaps[i].size()));
        out.u32(offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    for (const auto& bitmap : bitmaps) {
        out.append(bitmap);
    }
    return out.bytes();
}
