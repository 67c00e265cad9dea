// Writes the twelve die faces as 1-bit BMP files into the directory given as the argument.
#include "BinaryFile.h"
#include "BmpFile.h"
#include "DieFacePainter.h"
#include "dice/DieFace.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

// Returns 2 for a wrong argument count and 1 when painting or writing throws. Faces written before
// a failure stay on disk.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zarvo_diefaces <output directory>\n";
        return 2;
    }
    try {
        const std::filesystem::path directory = argv[1];
        // An existing directory is no error here, so the tool can run again over its own output.
        std::filesystem::create_directories(directory);
        for (const DieFace face : allDieFaces) {
            const IndexedImage image = paintDieFace(dieFaceValue(face), isLargeDieFace(face));
            // One bit a pixel works because the face's palette holds exactly two colours, which
            // packDibRows insists on.
            writeBinaryFile(directory / (std::string(dieFaceName(face)) + ".bmp"),
                            encodeBmpFile(image, 1));
        }
    } catch (const std::exception& error) {
        std::cerr << "zarvo_diefaces: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
