// Reading and showing decimal numbers: no crash or undefined behaviour for any text or
// double, only plain decimals accepted, and what is shown reads back as the same number.
#include "FuzzCheck.h"
#include "logic/DecimalText.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

namespace {

// The accepted form, written as a pattern rather than a parser. std::regex recurses per
// character, so it only judges texts short enough for the stack.
constexpr std::size_t longestJudgedText = 256;

bool isPlainDecimal(const std::string& text) {
    static const std::regex plainDecimal(R"( *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+) *)");
    return std::regex_match(text, plainDecimal);
}

void checkShown(double number) {
    const std::string shown = formatDecimal(number);
    if (!std::isfinite(number)) {
        return;
    }
    fuzzCheck(shown.find_first_not_of("-.0123456789") == std::string::npos,
              "a finite number shows as digits, sign and point only");
    fuzzCheck(shown != "-0", "zero shows without a sign");
    const auto reread = readDecimal(shown);
    fuzzCheck(reread.has_value(), "what is shown reads back");
    // Shown with 15 significant digits or 10 decimals, whichever is fewer: the rounding is at
    // most 5e-15 of the number or 5e-11, and reading back adds half an ulp.
    const double tolerance = 5.5e-15 * std::fabs(number) + 5e-11;
    fuzzCheck(std::fabs(*reread - number) <= tolerance, "what is shown reads back within rounding");
    fuzzCheck(formatDecimal(*reread) == shown, "showing what was read back changes nothing");
}

void checkRead(const std::string& text) {
    const auto number = readDecimal(text);
    if (text.size() <= longestJudgedText) {
        fuzzCheck(number.has_value() == isPlainDecimal(text),
                  "exactly the plain decimals are read");
    }
    if (!number) {
        return;
    }
    // The C library reads the same plain decimal correctly rounded; below the normal range
    // the reader may flush to zero.
    const double reference = std::strtod(text.c_str(), nullptr);
    if (std::fabs(reference) >= DBL_MIN) {
        fuzzCheck(*number == reference, "a plain decimal reads as the nearest double");
    } else {
        fuzzCheck(std::fabs(*number) < DBL_MIN, "a tiny decimal reads as about zero");
    }
    checkShown(*number);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkRead(text);
    // The same bytes as a double, to reach infinities, NaNs and subnormals.
    if (size >= sizeof(double)) {
        double number;
        std::memcpy(&number, data, sizeof number);
        checkShown(number);
    }
    return 0;
}
