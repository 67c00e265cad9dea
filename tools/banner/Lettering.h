#pragma once

#include "Shapes.h"

#include <functional>
#include <vector>

// A letter of the banner: its width and which points of its box are filled. Points are
// relative to the letter's left edge and the banner's top row.
struct Glyph {
    double width;
    std::function<bool(Point)> ink;
};

// The letters of the word the banner shows, left to right.
std::vector<Glyph> zarvoLettering();
