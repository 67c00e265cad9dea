#include "logic/TableValue.h"

#include "TableValuePrinter.h"

#include <gtest/gtest.h>

namespace {

// Nothing and a text that spells no number both count as 0 in comparisons and arithmetic.
TEST(TableValue, NothingAndUnreadableTextCountAsZero) {
    EXPECT_EQ(TableValue{}, 0);
    EXPECT_LT(TableValue{}, 1);
    EXPECT_EQ(TableValue::fromText("abc"), 0);
    EXPECT_EQ(TableValue::fromText(""), 0);
    EXPECT_EQ((TableValue{} + 1).number(), 1);
}

// A text in arithmetic is read as the decimal it spells, keeping its fraction.
TEST(TableValue, TextReadsAsItsDecimalInArithmetic) {
    const TableValue money = 100;
    EXPECT_EQ((money + TableValue::fromText("2.5")).number(), 102.5);
    EXPECT_EQ((money - TableValue::fromText(" 40 ")).number(), 60);
    EXPECT_EQ(TableValue::fromText("0.0"), 0);
    EXPECT_GT(TableValue::fromText("25"), 24);
}

TEST(TableValue, CaptionShowsNumbersAsPlainDecimalAndNothingAsEmpty) {
    EXPECT_EQ(TableValue(150).caption(), "150");
    EXPECT_EQ(TableValue(102.5).caption(), "102.5");
    EXPECT_EQ(TableValue{}.caption(), "");
}

// Failures show a value by its kind, a number in full.
TEST(TableValue, PrintsItsKindAndItsValueInFull) {
    EXPECT_EQ(::testing::PrintToString(TableValue{}), "nothing");
    EXPECT_EQ(::testing::PrintToString(TableValue::fromText("2.5")), "text \"2.5\"");
    EXPECT_EQ(::testing::PrintToString(TableValue(0.1 + 0.2)), "number 0.30000000000000004");
}

} // namespace
