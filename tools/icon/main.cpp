// Writes the program icon, with its three pictures, to the path given as the argument.
#include "BinaryFile.h"
#include "IcoFile.h"
#include "WindowGlyph.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zarvo_icon <output file>\n";
        return 2;
    }
    try {
        writeBinaryFile(argv[1], encodeIcoFile({paintWindowGlyph(32, 1), paintWindowGlyph(32, 4),
                                                paintWindowGlyph(16, 4)}));
    } catch (const std::exception& error) {
        std::cerr << "zarvo_icon: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
