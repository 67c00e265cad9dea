#pragma once

#include "logic/TableValue.h"

#include <charconv>
#include <iterator>
#include <ostream>
#include <string>

// Shows a table value in test failures by its kind, a number in full so that a binary residue
// such as -1.4210854715202004e-14 is not hidden behind a rounded caption. Found by GoogleTest
// through argument-dependent lookup.
inline void PrintTo(const TableValue& value, std::ostream* os) {
    if (value.isNothing()) {
        *os << "nothing";
    } else if (const std::string* text = value.text()) {
        *os << "text \"" << *text << '"';
    } else {
        char buffer[32];
        const auto end =
            std::to_chars(std::begin(buffer), std::end(buffer), value.numberOrZero()).ptr;
        *os << "number " << std::string(std::begin(buffer), end);
    }
}
