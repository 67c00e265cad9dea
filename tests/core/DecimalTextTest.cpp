/*
 * Pins down how numbers and texts turn into each other. readDecimal gives a number or nullopt for
 * a text, formatDecimal gives the caption for a number, and shownNumber gives the number that
 * caption stands for. Two tables drive the ordinary cases, the second also closing the loop by
 * reading each caption back. Infinity and NaN have their own test, because readDecimal refuses
 * "inf" and the loop cannot close there.
 */
#include "logic/DecimalText.h"

#include "RowName.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct Reading {
    const char* name;
    std::string text;
    // nullopt means the text is refused, which differs from a reading of 0: "00" gives 0 while an
    // empty text gives nullopt.
    std::optional<double> number;
    friend void PrintTo(const Reading& row, std::ostream* os) { *os << row.name; }
};

class ReadDecimal : public ::testing::TestWithParam<Reading> {};

TEST_P(ReadDecimal, ReadsOnlyPlainDecimals) {
    EXPECT_EQ(readDecimal(GetParam().text), GetParam().number);
}

// The largest double is about 1.8e308, so 400 nines exceed it and must read as infinity rather
// than be refused.
const std::string hugeDigits(400, '9');
// This is 1e-401, below the smallest positive double, so it must read as 0 and still count as a
// number.
const std::string tinyFraction = "0." + std::string(400, '0') + "1";

// The rows fix the grammar: spaces may surround the number but not split it or follow its sign, a
// tab is refused, and one point and at least one digit are needed at most and at least
// respectively. Exponents, hexadecimal and commas are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDecimal,
    ::testing::Values(
        Reading{"whole", "25", 25}, Reading{"fraction", "2.5", 2.5},
        Reading{"trailing_point", "5.", 5}, Reading{"leading_point", ".5", 0.5},
        Reading{"negative", "-2.5", -2.5}, Reading{"plus", "+7", 7},
        Reading{"spaces_around", " 25 ", 25}, Reading{"zeros", "00", 0},
        Reading{"zero_point_zero", "0.0", 0},
        Reading{"huge", hugeDigits, std::numeric_limits<double>::infinity()},
        Reading{"huge_negative", "-" + hugeDigits, -std::numeric_limits<double>::infinity()},
        Reading{"too_small_to_hold", tinyFraction, 0}, Reading{"empty", "", std::nullopt},
        Reading{"only_spaces", "   ", std::nullopt}, Reading{"letters", "abc", std::nullopt},
        Reading{"digits_then_letters", "12a", std::nullopt},
        Reading{"lone_minus", "-", std::nullopt}, Reading{"lone_point", ".", std::nullopt},
        Reading{"sign_and_point", "-.", std::nullopt}, Reading{"two_points", "1.2.3", std::nullopt},
        Reading{"two_signs", "--1", std::nullopt}, Reading{"space_after_sign", "- 1", std::nullopt},
        Reading{"inner_space", "1 0", std::nullopt}, Reading{"exponent", "1e3", std::nullopt},
        Reading{"hexadecimal", "0x10", std::nullopt},
        Reading{"thousands_separator", "1,000", std::nullopt},
        Reading{"decimal_comma", "2,5", std::nullopt}, Reading{"infinity", "inf", std::nullopt},
        Reading{"not_a_number", "nan", std::nullopt}, Reading{"tab", "\t5", std::nullopt}),
    RowName{});

struct Display {
    const char* name;
    double number;
    std::string caption;
    friend void PrintTo(const Display& row, std::ostream* os) { *os << row.name; }
};

class FormatDecimal : public ::testing::TestWithParam<Display> {};

// The caption is the number as shown, and shownNumber is exactly what the caption reads as.
TEST_P(FormatDecimal, ShowsPlainDecimalWithoutNoise) {
    EXPECT_EQ(formatDecimal(GetParam().number), GetParam().caption);
    // For 100 - 100.4 the caption is "-0.4", so shownNumber must give exactly the double that
    // "-0.4" reads as, without the residue of the subtraction. An unreadable caption would fail
    // too, since nullopt equals no number.
    EXPECT_EQ(shownNumber(GetParam().number), readDecimal(GetParam().caption));
}

// Two limits act together: at most ten decimals and fifteen significant digits, with trailing
// zeros dropped. 123456.1234567896 has six whole digits, leaving nine decimals: .123456790, shown
// as .12345679. Large whole numbers are still written out in full.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FormatDecimal,
    ::testing::Values(
        Display{"whole", 150, "150"}, Display{"fraction", 102.5, "102.5"}, Display{"zero", 0, "0"},
        Display{"negative_zero", -0.0, "0"},
        Display{"binary_noise_below_zero", 100 - 100.4, "-0.4"},
        Display{"binary_noise_above", 100 + 0.1 + 0.2, "100.3"},
        Display{"negative_whole", -35, "-35"}, Display{"tiny_negative_rounds_to_zero", -1e-12, "0"},
        Display{"ten_decimals_at_most", 0.123456789012345, "0.123456789"},
        Display{"tenth_decimal_shown", 0.0123456789, "0.0123456789"},
        Display{"eleventh_decimal_rounds_up", 0.00000000016, "0.0000000002"},
        Display{"eleventh_decimal_rounds_down", 0.00000000014, "0.0000000001"},
        Display{"below_the_tenth_decimal_shows_zero", 0.00000000004, "0"},
        Display{"fifteen_significant_digits", 12345.1234567891, "12345.1234567891"},
        Display{"sixteenth_significant_digit_rounds", 123456.1234567896, "123456.12345679"},
        Display{"large_without_exponent", 1e20, "100000000000000000000"},
        Display{"many_whole_digits_drop_the_fraction", 123456789012345.6, "123456789012346"}),
    RowName{});

// Past the largest double the caption is a word, and the number stays what it is.
TEST(ShownNumber, KeepsInfinityAndNan) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(formatDecimal(infinity), "inf");
    EXPECT_EQ(formatDecimal(-infinity), "-inf");
    EXPECT_EQ(shownNumber(-infinity), -infinity);
    // NaN is unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(shownNumber(std::numeric_limits<double>::quiet_NaN())));
}

} // namespace
