// Writes the title banner as a 24-bit BMP file to the path given as the argument.
#include "BannerPainter.h"
#include "BinaryFile.h"
#include "BmpFile.h"
#include "Lettering.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zarvo_banner <output file>\n";
        return 2;
    }
    try {
        writeBinaryFile(argv[1], encodeBmpFile(paintBanner(zarvoLettering()), 24));
    } catch (const std::exception& error) {
        std::cerr << "zarvo_banner: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
