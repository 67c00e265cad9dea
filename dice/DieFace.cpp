#include "dice/DieFace.h"

#include <stdexcept>

namespace {

struct ValueFaces {
    DieFace large;
    DieFace small;
};

// Indexed by die value - 1; every other mapping between values and faces is read from here.
constexpr std::array<ValueFaces, 6> facesByValue{{
    {DieFace::bigone, DieFace::onedie},
    {DieFace::bigtwo, DieFace::twodie},
    {DieFace::bigthree, DieFace::threedie},
    {DieFace::bigfour, DieFace::fourdie},
    {DieFace::bigfive, DieFace::fivedie},
    {DieFace::bigsix, DieFace::sixdie},
}};

const ValueFaces& facesOf(int value) {
    return facesByValue.at(static_cast<std::size_t>(value - 1));
}

} // namespace

std::string_view dieFaceName(DieFace face) {
    switch (face) {
    case DieFace::bigone:
        return "bigone";
    case DieFace::bigtwo:
        return "bigtwo";
    case DieFace::bigthree:
        return "bigthree";
    case DieFace::bigfour:
        return "bigfour";
    case DieFace::bigfive:
        return "bigfive";
    case DieFace::bigsix:
        return "bigsix";
    case DieFace::onedie:
        return "onedie";
    case DieFace::twodie:
        return "twodie";
    case DieFace::threedie:
        return "threedie";
    case DieFace::fourdie:
        return "fourdie";
    case DieFace::fivedie:
        return "fivedie";
    case DieFace::sixdie:
        return "sixdie";
    }
    return {};
}

DieFace largeDieFace(int value) {
    return facesOf(value).large;
}

DieFace smallDieFace(int value) {
    return facesOf(value).small;
}

int dieFaceValue(DieFace face) {
    for (int value = 1; value <= 6; ++value) {
        if (facesOf(value).large == face || facesOf(value).small == face) {
            return value;
        }
    }
    throw std::invalid_argument("not a die face");
}

bool isLargeDieFace(DieFace face) {
    return largeDieFace(dieFaceValue(face)) == face;
}
