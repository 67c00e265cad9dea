#pragma once

#include <array>
#include <string_view>

// The twelve stored die-face pictures, named after the table's store pictures.
enum class DieFace {
    bigone,
    bigtwo,
    bigthree,
    bigfour,
    bigfive,
    bigsix,
    onedie,
    twodie,
    threedie,
    fourdie,
    fivedie,
    sixdie,
};

inline constexpr std::array<DieFace, 12> allDieFaces{
    DieFace::bigone,   DieFace::bigtwo,  DieFace::bigthree, DieFace::bigfour,
    DieFace::bigfive,  DieFace::bigsix,  DieFace::onedie,   DieFace::twodie,
    DieFace::threedie, DieFace::fourdie, DieFace::fivedie,  DieFace::sixdie,
};

// The store picture's name, which is also the base name of its image file.
std::string_view dieFaceName(DieFace face);

// The faces that show a die value from 1 to 6; any other value is out of range.
DieFace largeDieFace(int value);
DieFace smallDieFace(int value);

// The die value (1 to 6) a face shows.
int dieFaceValue(DieFace face);

bool isLargeDieFace(DieFace face);
