#pragma once

#include "IndexedImage.h"

#include <cstdint>
#include <vector>

// One picture of an icon. The mask has the picture's size, index 1 marks a transparent pixel;
// the colour picture should hold index 0 there.
struct IconImage {
    IndexedImage colours;
    IndexedImage mask;
    int bitsPerPixel;
};

// A complete .ico file: the icon directory, then each picture as a bitmap with its AND mask.
std::vector<std::uint8_t> encodeIcoFile(const std::vector<IconImage>& images);
