#pragma once

#include "logic/TableValue.h"

#include <iomanip>
#include <limits>
#include <ostream>

// Shows a table value in test failures by its kind, a number in full so that a binary residue
// such as -1.4210854715202004e-14 is not hidden behind a rounded caption. Found by GoogleTest
// through argument-dependent lookup. Seventeen digits tell every double apart, also where the
// standard library has no floating-point to_chars (the browser build's).
inline void PrintTo(const TableValue& value, std::ostream* os) {
    if (value.isNothing()) {
        *os << "nothing";
    } else if (const std::string* text = value.text()) {
        *os << "text \"" << *text << '"';
    } else {
        const auto precision = os->precision(std::numeric_limits<double>::max_digits10);
        *os << "number " << value.numberOrZero();
        os->precision(precision);
    }
}
