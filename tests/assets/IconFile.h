#pragma once

#include "Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// One picture of an .ico file: its directory entry as stored and its bitmap.
struct IconEntry {
    int width; // 0 stands for 256
    int height;
    int colourCount;
    int planes;
    int bitCount;
    std::uint32_t bytesInResource;
    std::uint32_t offset;
    std::vector<std::uint8_t> bitmapBytes;
    Bitmap bitmap;
};

struct IconFile {
    int reserved;
    int type;
    std::vector<IconEntry> entries;
};

IconFile decodeIconFile(std::span<const std::uint8_t> bytes);
