/*
 * Paints a die face as black pips on white. The value selects places in a three by three grid, and
 * the size selects a geometry that turns those places into pixels. paintPip then draws a pip as
 * one horizontal run a row, so a new size needs only a new geometry.
 */
#include "DieFacePainter.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace {
constexpr std::uint8_t black = 0;
constexpr std::uint8_t white = 1;

// The number of runs is also the side of the pip box. The span does not own its numbers, so they
// must outlive the geometry, as the constants below do.
struct FaceGeometry {
    int size;
    std::span<const int> runs; // black run of each row of a pip box, top to bottom
    std::array<int, 3>
        boxStarts; // top-left pixel of the boxes, left/centre/right and top/middle/bottom
};

constexpr std::array largeRuns{6, 8, 10, 12, 14, 14, 14, 14, 14, 14, 12, 10, 8, 6};
constexpr std::array smallRuns{3, 5, 7, 7, 7, 5, 3};
// Boxes of 14 at 4, 26 and 48 leave margins of 4 and gaps of 8, which fills 66. The small face has
// boxes of 7, margins of 2 and gaps of 4, which fills 33.
constexpr FaceGeometry largeFace{66, largeRuns, {4, 26, 48}};
constexpr FaceGeometry smallFace{33, smallRuns, {2, 13, 24}};

struct GridPlace {
    int row;
    int column;
};

// Rows and columns both index boxStarts, so these values must follow its order.
constexpr int top = 0, middle = 1, bottom = 2;
constexpr int left = 0, centre = 1, right = 2;

std::vector<GridPlace> pipsOf(int value) {
    switch (value) {
    case 1:
        return {{middle, centre}};
    case 2:
        return {{top, right}, {bottom, left}};
    case 3:
        return {{top, right}, {middle, centre}, {bottom, left}};
    case 4:
        return {{top, left}, {top, right}, {bottom, left}, {bottom, right}};
    case 5:
        return {{top, left}, {top, right}, {middle, centre}, {bottom, left}, {bottom, right}};
    case 6:
        return {{top, left},     {top, right},   {middle, left},
                {middle, right}, {bottom, left}, {bottom, right}};
    }
    // Any value without a case ends up here, before a pixel is painted.
    throw std::invalid_argument("a die shows 1 to 6");
}

void paintPip(IndexedImage& face, const FaceGeometry& geometry, GridPlace place) {
    const int boxSize = static_cast<int>(geometry.runs.size());
    const int boxLeft = geometry.boxStarts[static_cast<std::size_t>(place.column)];
    const int boxTop = geometry.boxStarts[static_cast<std::size_t>(place.row)];
    for (int row = 0; row < boxSize; ++row) {
        const int run = geometry.runs[static_cast<std::size_t>(row)];
        // Centring is exact only when the run and the box are both even or both odd: a run of 6 in
        // a box of 14 starts 4 pixels in.
        face.fillRect(boxLeft + (boxSize - run) / 2, boxTop + row, run, 1, black);
    }
}
} // namespace

IndexedImage paintDieFace(int value, bool large) {
    const FaceGeometry& geometry = large ? largeFace : smallFace;
    // The order of the palette must match the constants black and white.
    IndexedImage face(geometry.size, geometry.size, {Rgb{0, 0, 0}, Rgb{255, 255, 255}}, white);
    for (const GridPlace place : pipsOf(value)) {
        paintPip(face, geometry, place);
    }
    return face;
}
