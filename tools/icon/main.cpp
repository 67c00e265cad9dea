// Writes the program icon, with its three pictures, as a .ico file (for Windows and the desktop
// icons) and as one XPM file a picture (for the window icon, which the toolkit reads without
// loading an image plugin); and the Explorer icon of the setup and the Start-menu entry, the
// sixteen-colour pictures with the 48 and 256 pixel ones Explorer shows at high DPI, scaled up
// from them by whole factors so the pixel art stays crisp.
#include "BinaryFile.h"
#include "IcoFile.h"
#include "WindowGlyph.h"
#include "XpmFile.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {
IconImage scaledUp(const IconImage& picture, int factor) {
    const int side = picture.colours.width() * factor;
    IconImage scaled{IndexedImage(side, side, picture.colours.palette(), 0),
                     IndexedImage(side, side, picture.mask.palette(), 1), picture.bitsPerPixel};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            scaled.colours.set(x, y, picture.colours.at(x / factor, y / factor));
            scaled.mask.set(x, y, picture.mask.at(x / factor, y / factor));
        }
    }
    return scaled;
}

std::string pictureName(const IconImage& image) {
    const std::string side = std::to_string(image.colours.width());
    return "zarvo_" + side + 'x' + side + '_' + std::to_string(1 << image.bitsPerPixel) + "colours";
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: zarvo_icon <output .ico file> <output folder for the XPM files> "
                     "<output Explorer .ico file>\n";
        return 2;
    }
    try {
        const std::vector<IconImage> pictures{paintWindowGlyph(32, 1), paintWindowGlyph(32, 4),
                                              paintWindowGlyph(16, 4)};
        writeBinaryFile(argv[1], encodeIcoFile(pictures));
        const IconImage& large = pictures[1];
        const IconImage& small = pictures[2];
        writeBinaryFile(argv[3],
                        encodeIcoFile({scaledUp(large, 8), scaledUp(small, 3), large, small}));
        for (const IconImage& picture : pictures) {
            const std::string name = pictureName(picture);
            const std::string text = encodeXpmFile(picture, name);
            writeBinaryFile(std::filesystem::path(argv[2]) / (name + ".xpm"),
                            std::vector<std::uint8_t>(text.begin(), text.end()));
        }
    } catch (const std::exception& error) {
        std::cerr << "zarvo_icon: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
