// Writes the program icon, with its three pictures, as a .ico file (for Windows and the desktop
// icons) and as one XPM file a picture (for the window icon, which the toolkit reads without
// loading an image plugin).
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
std::string pictureName(const IconImage& image) {
    const std::string side = std::to_string(image.colours.width());
    return "zarvo_" + side + 'x' + side + '_' + std::to_string(1 << image.bitsPerPixel) + "colours";
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zarvo_icon <output .ico file> <output folder for the XPM files>\n";
        return 2;
    }
    try {
        const std::vector<IconImage> pictures{paintWindowGlyph(32, 1), paintWindowGlyph(32, 4),
                                              paintWindowGlyph(16, 4)};
        writeBinaryFile(argv[1], encodeIcoFile(pictures));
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
