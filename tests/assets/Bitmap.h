#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

struct Colour {
    int red;
    int green;
    int blue;

    friend auto operator<=>(const Colour&, const Colour&) = default;
};

// A device-independent bitmap as found in a BMP file or an icon, with its header fields as
// stored and its pixels decoded, row 0 at the top.
struct Bitmap {
    std::uint32_t headerSize = 0;
    int width = 0;
    int storedHeight = 0; // positive for bottom-up rows; an icon stores twice the picture's
    int height = 0;
    int planes = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::vector<Colour> palette;
    std::vector<int> indexes;      // palette index of each pixel; empty without a palette
    std::vector<Colour> colours;   // colour of each pixel
    std::vector<bool> transparent; // icons only: the AND mask
    std::size_t bytesRead = 0;     // header, palette, rows and mask

    Colour colourAt(int x, int y) const { return colours.at(offset(x, y)); }
    int indexAt(int x, int y) const { return indexes.at(offset(x, y)); }
    bool transparentAt(int x, int y) const { return transparent.at(offset(x, y)); }

private:
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

// Decodes uncompressed 1, 4, 8 and 24-bit bitmaps. The rows start at pixelOffset, or right
// after the palette when it is not given. An icon bitmap carries its AND mask after the rows.
Bitmap decodeBitmap(std::span<const std::uint8_t> bytes, std::optional<std::size_t> pixelOffset,
                    bool isIcon);

struct BmpFile {
    char magic[2];
    std::uint32_t declaredSize;
    std::uint32_t pixelOffset;
    std::size_t actualSize;
    Bitmap bitmap;
};

BmpFile readBmpFile(const std::filesystem::path& path);
