#pragma once

#include "IndexedImage.h"
#include "Lettering.h"

#include <vector>

inline constexpr int bannerWidth = 250;
inline constexpr int bannerHeight = 30;

// Sets the letters side by side, centred, fills them red and rings them with a black
// outline and shadow on grey. Palette: 0 grey, 1 red, 2 black.
IndexedImage paintBanner(const std::vector<Glyph>& letters);
