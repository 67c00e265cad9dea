#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reads optional spaces, an optional sign, digits with at most one decimal point and at least
// one digit, optional spaces. Anything else (exponents, hex, separators, inf, nan) is no
// number. Independent of the C locale, which Qt sets from the user's environment.
std::optional<double> readDecimal(std::string_view text);

// Plain decimal for a caption: at most 15 significant digits and 10 decimals, trailing zeros
// trimmed, never an exponent and never "-0"; a number overflowed to infinity or NaN shows as
// "inf", "-inf" or "nan".
std::string formatDecimal(double number);
