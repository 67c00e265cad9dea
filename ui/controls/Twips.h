#pragma once

#include <QRect>
#include <cmath>

// Every position and size of the windows is given in twips, 15 to a logical pixel, and so
// fewer to a pixel of the screen where `pixelRatio` of those make a logical one.
inline constexpr double twipsPerPixel = 15.0;

inline double pixelsToTwips(int pixels, double pixelRatio = 1) {
    return pixels * twipsPerPixel / pixelRatio;
}

inline int twipsToPixels(double twips, double pixelRatio = 1) {
    return static_cast<int>(std::lround(twips * pixelRatio / twipsPerPixel));
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}
