#pragma once

#include "logic/Messages.h"

#include <string>

// What a press of Roll Dice decided, read from the message line it left.
enum class Outcome { none, win, loss, standoff };

inline Outcome outcomeOf(const std::string& info) {
    if (info == message::won) {
        return Outcome::win;
    }
    if (info == message::lost) {
        return Outcome::loss;
    }
    if (info == message::standoff) {
        return Outcome::standoff;
    }
    return Outcome::none;
}
