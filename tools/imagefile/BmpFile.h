#pragma once

#include "IndexedImage.h"

#include <cstdint>
#include <vector>

// A complete .bmp file: BITMAPFILEHEADER followed by the bitmap.
std::vector<std::uint8_t> encodeBmpFile(const IndexedImage& image, int bitsPerPixel);
