/*
 * Turns an icon picture into XPM source text, a C array of strings. The strings are gathered first
 * in the order the format needs: sizes, colours, then pixel rows. Joining them last lets one loop
 * place the commas.
 */
#include "XpmFile.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {
// Sixteen palette characters and the transparent one; none needs escaping inside a C string.
constexpr std::string_view paletteCharacters = "0123456789abcdef";
// Must not occur in paletteCharacters, or transparent pixels would read as a colour.
constexpr char transparentCharacter = '.';

std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

std::string colourLine(char character, const Rgb& colour) {
    // Exactly enough for "#", six hex digits and the closing zero.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
    return quoted(std::string{character} + " c " + hex);
}
} // namespace

// The name goes into the declaration as it is, so it has to be a valid C identifier.
std::string encodeXpmFile(const IconImage& image, std::string_view name) {
    const IndexedImage& colours = image.colours;
    if (image.mask.width() != colours.width() || image.mask.height() != colours.height()) {
        throw std::invalid_argument("the mask must have the picture's size");
    }
    // Also keeps the character lookups below in range, since an index is smaller than the palette
    // size.
    if (colours.palette().size() > paletteCharacters.size()) {
        throw std::invalid_argument("an XPM icon picture holds at most sixteen colours");
    }

    std::vector<std::string> lines;
    // Width, height, number of colours and characters a pixel. The extra colour is the transparent
    // one, so a 32-pixel picture in sixteen colours gives "32 32 17 1".
    lines.push_back(quoted(std::to_string(colours.width()) + ' ' +
                           std::to_string(colours.height()) + ' ' +
                           std::to_string(colours.palette().size() + 1) + " 1"));
    for (std::size_t index = 0; index < colours.palette().size(); ++index) {
        lines.push_back(colourLine(paletteCharacters[index], colours.palette()[index]));
    }
    lines.push_back(quoted(std::string{transparentCharacter} + " c None"));
    for (int y = 0; y < colours.height(); ++y) {
        std::string row;
        for (int x = 0; x < colours.width(); ++x) {
            // The mask decides first, so the colour index under a transparent pixel does not
            // matter.
            row += image.mask.at(x, y) == 1 ? transparentCharacter
                                            : paletteCharacters[colours.at(x, y)];
        }
        lines.push_back(quoted(row));
    }

    std::string text = "/* XPM */\nstatic const char* " + std::string(name) + "[] = {\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i] + (i + 1 < lines.size() ? ",\n" : "\n");
    }
    return text + "};\n";
}
