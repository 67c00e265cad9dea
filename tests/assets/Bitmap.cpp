/*
 * Decodes bitmap bytes, from a BMP file or an icon, into top-down arrays of colours and palette
 * indexes. readBmpFile checks the file header's pixel offset and hands the rest to decodeBitmap,
 * which reads the header fields, then the palette, the rows and, for an icon, the mask. Without a
 * given offset the rows' position follows from the palette size, and the mask follows the last
 * row.
 */
#include "Bitmap.h"

#include "ByteReader.h"

#include <stdexcept>

namespace {
constexpr std::size_t bmpFileHeaderSize = 14;

// Rounds a row up to whole 32-bit units: 33 pixels at 1 bit take (33 + 31) / 32 * 4 = 8 bytes.
std::size_t rowBytes(int width, int bitsPerPixel) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

// The leftmost pixel sits in a byte's highest bits. At 4 bits, x = 3 starts at bit 12, so byte 1
// is shifted by 8 - 4 - 4 = 0 and its low half is the index.
int indexInRow(std::span<const std::uint8_t> row, int x, int bitsPerPixel) {
    const int bit = x * bitsPerPixel;
    const int shift = 8 - bitsPerPixel - bit % 8;
    return row[static_cast<std::size_t>(bit / 8)] >> shift & ((1 << bitsPerPixel) - 1);
}
} // namespace

Bitmap decodeBitmap(std::span<const std::uint8_t> bytes, std::optional<std::size_t> pixelOffset,
                    bool isIcon) {
    const ByteReader in(bytes);
    Bitmap bitmap;
    bitmap.headerSize = in.u32(0);
    bitmap.width = in.i32(4);
    bitmap.storedHeight = in.i32(8);
    bitmap.planes = in.u16(12);
    bitmap.bitsPerPixel = in.u16(14);
    bitmap.compression = in.u32(16);
    bitmap.coloursUsed = in.u32(32);
    bitmap.height = isIcon ? bitmap.storedHeight / 2 : bitmap.storedHeight;
    const int bits = bitmap.bitsPerPixel;
    // A negative height, which marks top-down rows, is refused too, so the casts to size_t below
    // get positive sizes.
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.compression != 0 ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24)) {
        throw std::runtime_error("not an uncompressed bottom-up bitmap this reader knows");
    }

    // A stored count of 0 stands for the full palette, 16 entries at 4 bits; at 24 bits it means
    // no palette.
    std::size_t paletteSize = bitmap.coloursUsed;
    if (paletteSize == 0 && bits <= 8) {
        paletteSize = std::size_t{1} << bits;
    }
    for (std::size_t i = 0; i < paletteSize; ++i) {
        const std::size_t at = bitmap.headerSize + 4 * i;
        // Entries are stored as blue, green, red and a fourth byte that is skipped.
        bitmap.palette.push_back({in.u8(at + 2), in.u8(at + 1), in.u8(at)});
    }

    const std::size_t rowsStart = pixelOffset.value_or(bitmap.headerSize + 4 * paletteSize);
    const std::size_t stride = rowBytes(bitmap.width, bits);
    const auto pixelCount =
        static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height);
    const auto pixel = [&bitmap](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) +
               static_cast<std::size_t>(x);
    };
    // Rows are stored bottom-up: stored row r holds picture row height - 1 - r.
    const auto storedRow = [&bitmap](int y) {
        return static_cast<std::size_t>(bitmap.height - 1 - y);
    };
    bitmap.colours.resize(pixelCount);
    if (bits <= 8) {
        bitmap.indexes.resize(pixelCount);
    }
    for (int y = 0; y < bitmap.height; ++y) {
        const auto row = in.slice(rowsStart + stride * storedRow(y), stride);
        for (int x = 0; x < bitmap.width; ++x) {
            if (bits == 24) {
                const auto at = static_cast<std::size_t>(x) * 3;
                bitmap.colours[pixel(x, y)] = {row[at + 2], row[at + 1], row[at]};
                continue;
            }
            const int index = indexInRow(row, x, bits);
            bitmap.indexes[pixel(x, y)] = index;
            // A palette may be shorter than the bit depth allows; at() throws for an index past
            // its end.
            bitmap.colours[pixel(x, y)] = bitmap.palette.at(static_cast<std::size_t>(index));
        }
    }
    bitmap.bytesRead = rowsStart + stride * static_cast<std::size_t>(bitmap.height);

    if (isIcon) {
        // The mask has one bit per pixel whatever the picture's depth, so its rows have their own
        // stride.
        const std::size_t maskStride = rowBytes(bitmap.width, 1);
        bitmap.transparent.resize(pixelCount);
        for (int y = 0; y < bitmap.height; ++y) {
            const auto row = in.slice(bitmap.bytesRead + maskStride * storedRow(y), maskStride);
            for (int x = 0; x < bitmap.width; ++x) {
                bitmap.transparent[pixel(x, y)] = indexInRow(row, x, 1) == 1;
            }
        }
        bitmap.bytesRead += maskStride * static_cast<std::size_t>(bitmap.height);
    }
    return bitmap;
}

BmpFile readBmpFile(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = readFileBytes(path);
    const ByteReader in(bytes);
    BmpFile file{{static_cast<char>(in.u8(0)), static_cast<char>(in.u8(1))},
                 in.u32(2),
                 in.u32(10),
                 bytes.size(),
                 {}};
    // Keeps the unsigned subtraction below from wrapping round to a huge offset.
    if (file.pixelOffset < bmpFileHeaderSize) {
        throw std::runtime_error("pixel offset inside the file header");
    }
    // decodeBitmap counts from the bitmap header, so the bytes and the offset both drop the 14
    // bytes before it.
    file.bitmap = decodeBitmap(std::span(bytes).subspan(bmpFileHeaderSize),
                               file.pixelOffset - bmpFileHeaderSize, false);
    return file;
}
