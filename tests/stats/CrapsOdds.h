#pragma once

#include "Fraction.h"

#include <array>
#include <ostream>
#include <string>

// The chances of one side over a whole game, and the mean number of rolls a game takes until
// it is settled (a standoff counts as settled).
struct SideOdds {
    Fraction win;
    Fraction loss;
    Fraction standoff;
    Fraction rollsPerDecision;
};

inline constexpr SideOdds passOdds{{244, 495}, {251, 495}, {0}, {557, 165}};
inline constexpr SideOdds dontPassOdds{{949, 1980}, {976, 1980}, {1, 36}, {557, 165}};

struct CrapsSide {
    std::string name;
    bool pass;
    SideOdds odds;
    friend void PrintTo(const CrapsSide& side, std::ostream* os) { *os << side.name; }
};

inline const std::array<CrapsSide, 2> crapsSides{CrapsSide{"pass", true, passOdds},
                                                 CrapsSide{"dont_pass", false, dontPassOdds}};
