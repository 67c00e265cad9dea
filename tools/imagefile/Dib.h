#pragma once

#include "IndexedImage.h"
#include "LittleEndianWriter.h"

#include <cstdint>
#include <vector>

// The device-independent bitmap shared by BMP files and icon images: a BITMAPINFOHEADER,
// a full palette of 2^bpp entries for 1, 4 and 8 bits a pixel, and bottom-up rows padded to
// four bytes.

inline constexpr std::uint32_t infoHeaderSize = 40;

std::uint32_t dibRowBytes(int width, int bitsPerPixel);

// 24 bits a pixel writes each index's palette colour; fewer bits write the index itself.
std::vector<std::uint8_t> packDibRows(const IndexedImage& image, int bitsPerPixel);

// Icons state twice the picture's height, for the colour rows and the mask rows after them.
void appendInfoHeader(LittleEndianWriter& out, int width, int headerHeight, int bitsPerPixel,
                      std::uint32_t pixelBytes);

// Nothing is written for 24 bits a pixel.
void appendPalette(LittleEndianWriter& out, const IndexedImage& image, int bitsPerPixel);
