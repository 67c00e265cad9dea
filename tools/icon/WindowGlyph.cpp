#include "WindowGlyph.h"

#include <stdexcept>
#include <vector>

namespace {
// The standard sixteen colours of Windows, in their usual order.
const std::vector<Rgb> sixteenColours{
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};
const std::vector<Rgb> twoColours{{0, 0, 0}, {255, 255, 255}};

struct Inks {
    std::uint8_t frame;
    std::uint8_t titleBar;
    std::uint8_t closeBox;
    std::uint8_t client;
};

// Sizes in pixels of the parts of a window glyph of one icon size.
struct Proportions {
    int margin;   // transparent rows above and below the window
    int titleBar; // rows of the title bar inside the frame
    int closeBox; // side of the close box
};

Proportions proportionsFor(int size) {
    switch (size) {
    case 32:
        return {2, 6, 4};
    case 16:
        return {1, 3, 2};
    }
    throw std::invalid_argument("icons come in 16 and 32 pixels");
}
} // namespace

IconImage paintWindowGlyph(int size, int bitsPerPixel) {
    const bool colour = bitsPerPixel == 4;
    if (!colour && bitsPerPixel != 1) {
        throw std::invalid_argument("icons come in 2 and 16 colours");
    }
    const Inks inks = colour ? Inks{0, 4, 7, 15} : Inks{0, 0, 1, 1};
    const Proportions parts = proportionsFor(size);

    IconImage icon{IndexedImage(size, size, colour ? sixteenColours : twoColours, 0),
                   IndexedImage(size, size, twoColours, 1), bitsPerPixel};
    const int top = parts.margin;
    const int height = size - 2 * parts.margin;
    icon.mask.fillRect(0, top, size, height, 0);
    icon.colours.fillRect(0, top, size, height, inks.frame);
    icon.colours.fillRect(1, top + 1, size - 2, height - 2, inks.client);
    icon.colours.fillRect(1, top + 1, size - 2, parts.titleBar, inks.titleBar);
    const int boxTop = top + 1 + (parts.titleBar - parts.closeBox) / 2;
    icon.colours.fillRect(size - 2 - parts.closeBox, boxTop, parts.closeBox, parts.closeBox,
                          inks.closeBox);
    return icon;
}
