#include "logic/TableValue.h"

#include <gtest/gtest.h>

namespace {

// Nothing and a text that spells no number both count as 0 in comparisons and arithmetic.
TEST(TableValue, NothingAndUnreadableTextCountAsZero) {
    EXPECT_TRUE(TableValue{} == 0);
    EXPECT_TRUE(TableValue{} < 1);
    EXPECT_TRUE(TableValue::fromText("abc") == 0);
    EXPECT_TRUE(TableValue::fromText("") == 0);
    EXPECT_EQ((TableValue{} + 1).number(), 1);
}

// A text in arithmetic is read as the decimal it spells, keeping its fraction.
TEST(TableValue, TextReadsAsItsDecimalInArithmetic) {
    const TableValue money = 100;
    EXPECT_EQ((money + TableValue::fromText("2.5")).number(), 102.5);
    EXPECT_EQ((money - TableValue::fromText(" 40 ")).number(), 60);
    EXPECT_TRUE(TableValue::fromText("0.0") == 0);
    EXPECT_TRUE(TableValue::fromText("25") > 24);
}

TEST(TableValue, CaptionShowsNumbersAsPlainDecimalAndNothingAsEmpty) {
    EXPECT_EQ(TableValue(150).caption(), "150");
    EXPECT_EQ(TableValue(102.5).caption(), "102.5");
    EXPECT_EQ(TableValue{}.caption(), "");
}

} // namespace
