/*
 * Stores a picture row by row in one flat vector of palette indices. The constructor and set
 * refuse an index outside the palette, so the encoders can look up colours without checking.
 */
#include "IndexedImage.h"

#include <stdexcept>
#include <utility>

IndexedImage::IndexedImage(int width, int height, std::vector<Rgb> palette, std::uint8_t fill)
    : m_width(width), m_height(height), m_palette(std::move(palette)),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {
    // Tests m_palette because the parameter has been moved from. An empty palette is refused too,
    // as no fill is below 0.
    if (fill >= m_palette.size()) {
        throw std::invalid_argument("fill index outside the palette");
    }
}

std::uint8_t IndexedImage::at(int x, int y) const {
    // The caller keeps x within the width, since the range check covers the position in the whole
    // vector.
    return m_pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                       static_cast<std::size_t>(x));
}

void IndexedImage::set(int x, int y, std::uint8_t index) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || index >= m_palette.size()) {
        throw std::out_of_range("pixel or index outside the image");
    }
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
             static_cast<std::size_t>(x)] = index;
}

// A width or height of zero or less paints nothing. A rectangle that leaves the image throws from
// set, with the pixels before that point already painted.
void IndexedImage::fillRect(int left, int top, int width, int height, std::uint8_t index) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            set(x, y, index);
        }
    }
}
