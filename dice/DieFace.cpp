#include "dice/DieFace.h"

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

int dieFaceValue(DieFace face) {
    return static_cast<int>(face) % 6 + 1;
}

bool isLargeDieFace(DieFace face) {
    return static_cast<int>(face) < 6;
}
