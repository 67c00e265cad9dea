#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reads optional spaces, an optional sign, digits with at most one decimal point and at least
// one digit, optional spaces. Anything else (exponents, hex, separators, inf, nan) is no
// number. Independent of the C locale, which Qt sets from the user's environment.
std::optional<double> readDecimal(std::string_view text);

// Plain decimal for a caption: the whole part in full, then as many decimals as keep the number
// within 15 significant digits, at most 10, rounded to the nearest; trailing zeros trimmed,
// never an exponent and never "-0". Past the largest double it shows "inf" or "-inf", and NaN
// shows "nan".
std::string formatDecimal(double number);

// The number a caption of `number` stands for: formatDecimal's rounding applied, so that
// reading the caption back gives exactly this number. Infinities and NaN stay as they are.
double shownNumber(double number);
