#include "logic/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <version>

#if !defined(__cpp_lib_to_chars)
#include <cstdio>
#include <cstdlib>
#endif

namespace {

// The two conversions between a double and fixed notation. Emscripten's libc++ has no
// floating-point to_chars and from_chars; there the C library's, whose "C" locale is the only one
// it has, give the same texts: both round correctly to nearest.
#if defined(__cpp_lib_to_chars)

// `digits`, digits with at most one point, as the double nearest to them; nothing where that
// lies past the largest double or rounds to 0 though a digit is not 0.
std::optional<double> fixedToDouble(std::string_view digits) {
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// `number`, which is finite, in fixed notation with `decimals` decimals, rounded to nearest.
std::string fixedText(double number, int decimals) {
    // A double's whole part has at most 309 digits; the rest is room for sign, point and decimals.
    char buffer[std::numeric_limits<double>::max_exponent10 + 32];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), number,
                                      std::chars_format::fixed, decimals);
    return {std::begin(buffer), result.ptr};
}

#else

std::optional<double> fixedToDouble(std::string_view digits) {
    const double value = std::strtod(std::string(digits).c_str(), nullptr);
    const bool roundedToZero = value == 0 && digits.find_first_of("123456789") != digits.npos;
    if (std::isinf(value) || roundedToZero) {
        return std::nullopt;
    }
    return value;
}

std::string fixedText(double number, int decimals) {
    char buffer[std::numeric_limits<double>::max_exponent10 + 32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, number);
    return {buffer, static_cast<std::size_t>(length)};
}

#endif

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::optional<double> readDecimal(std::string_view text) {
    std::string_view body = trimSpaces(text);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    const auto point = body.find('.');
    const std::string_view whole = body.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), isDigit);
    };
    if (whole.size() + fraction.size() == 0 || !allDigits(whole) || !allDigits(fraction)) {
        return std::nullopt;
    }

    double magnitude = 0;
    if (const auto value = fixedToDouble(body)) {
        magnitude = *value;
    } else {
        // Too many digits for a double: huge if any whole digit is not 0, else too small to show.
        const bool huge = whole.find_first_not_of('0') != std::string_view::npos;
        magnitude = huge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

std::string formatDecimal(double number) {
    constexpr int significantDigits = 15;
    constexpr int maxDecimals = 10;
    // Huge bets can overflow the bankroll; counting the digits of a non-finite number would be
    // undefined behaviour.
    if (std::isnan(number)) {
        return "nan";
    }
    if (std::isinf(number)) {
        return number < 0 ? "-inf" : "inf";
    }
    const double magnitude = std::fabs(number);
    const int wholeDigits =
        magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    const int decimals = std::clamp(significantDigits - wholeDigits, 0, maxDecimals);

    std::string text = fixedText(number, decimals);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    if (text == "-0") {
        text = "0";
    }
    return text;
}

double shownNumber(double number) {
    if (!std::isfinite(number)) {
        return number;
    }
    return *readDecimal(formatDecimal(number));
}
