#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A picture held as palette indexes; the file encoders decide how many bits an index takes.
class IndexedImage {
public:
    IndexedImage(int width, int height, std::vector<Rgb> palette, std::uint8_t fill);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<Rgb>& palette() const { return m_palette; }

    std::uint8_t at(int x, int y) const;
    void set(int x, int y, std::uint8_t index);
    void fillRect(int left, int top, int width, int height, std::uint8_t index);

private:
    int m_width;
    int m_height;
    std::vector<Rgb> m_palette;
    std::vector<std::uint8_t> m_pixels;
};
