#pragma once

#include <QRect>
#include <cmath>

// Every position and size of the windows is given in twips, 15 to a logical pixel.
inline constexpr double twipsPerPixel = 15.0;

inline double pixelsToTwips(int pixels) {
    return pixels * twipsPerPixel;
}

inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}
