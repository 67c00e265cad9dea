#pragma once

#include <string>

// What a press of Roll Dice decided, read from the message line it left.
enum class Outcome { none, win, loss, standoff };

inline Outcome outcomeOf(const std::string& info) {
    if (info == "You Win!!!") {
        return Outcome::win;
    }
    if (info == "You Lose :-(") {
        return Outcome::loss;
    }
    if (info == "Standoff") {
        return Outcome::standoff;
    }
    return Outcome::none;
}
