/*
 * Checks when typing a bet sets the mark that it exceeds the bankroll, and how long that mark
 * lasts. The table-driven test first wins its way to the bankroll a row asks for, then types the
 * row's text and looks at the mark. The fixture tests follow one mark through later edits and a
 * refused press.
 */
#include "RowName.h"
#include "TableFixture.h"
#include "logic/Messages.h"

namespace {

// The bankroll to reach before typing, the text typed, and whether it must set the mark. Since
// money grows by doubling, a row can only ask for amounts such as 100 or 51200, which is nine
// doublings of 100.
struct BetText {
    const char* name;
    double money;
    std::string text;
    bool marked;
    friend void PrintTo(const BetText& row, std::ostream* os) { *os << row.name; }
};

class BetCheck : public TableFixture, public ::testing::WithParamInterface<BetText> {};

// The bet is compared rounded half to even with the bankroll, by value, without overflow.
TEST_P(BetCheck, MarksOnlyABetAboveTheBankroll) {
    const auto& row = GetParam();
    // Doubling the bankroll with come-out sevens, each bet equal to the bankroll.
    while (state().money < row.money) {
        controls.changeBet(controls.money);
        controls.choosePass();
        rollDice(3, 4);
    }
    // The loop stops at or above the wanted amount, so a bankroll that doubling steps over fails
    // here.
    ASSERT_EQ(state().money, row.money);
    ASSERT_TRUE(state().betamtr.isNothing());
    controls.changeBet(row.text);
    ASSERT_NE(state().betamt.text(), nullptr);
    EXPECT_EQ(*state().betamt.text(), row.text);
    EXPECT_EQ(state().betamtr == 100, row.marked);
    // Rules out a third value, which an unmarked row would otherwise let through.
    EXPECT_TRUE(state().betamtr == 100 || state().betamtr.isNothing());
}

// 100.5 rounds to 100 and is not above it, while 101.5 rounds to 102. Text that is no number
// leaves the mark unset, but a number too large for a double sets it whatever its sign.
INSTANTIATE_TEST_SUITE_P(
    Texts, BetCheck,
    ::testing::Values(BetText{"equal_to_bankroll", 100, "100", false},
                      BetText{"one_above", 100, "101", true},
                      BetText{"fraction_rounds_down", 100, "100.4", false},
                      BetText{"fraction_rounds_up", 100, "100.6", true},
                      BetText{"half_rounds_to_even_below", 100, "100.5", false},
                      BetText{"half_rounds_to_even_above", 100, "101.5", true},
                      BetText{"negative", 100, "-50", false}, BetText{"letters", 100, "abc", false},
                      BetText{"empty", 100, "", false},
                      BetText{"beyond_16_bits_on_small_bankroll", 100, "40000", true},
                      BetText{"beyond_16_bits_on_large_bankroll", 51200, "40000", false},
                      BetText{"beyond_double_range", 100, std::string(400, '9'), true},
                      BetText{"beyond_double_range_negative", 100, "-" + std::string(400, '9'),
                              true},
                      BetText{"spaces_and_sign", 100, " +99 ", false}),
    RowName{});

using BetCheckMark = TableFixture;

// Typed key by key, 1 and 15 pass and 150 marks; deleting back to 15 keeps the mark.
TEST_F(BetCheckMark, StaysSetUntilTheNextPress) {
    controls.changeBet("");
    controls.typeKeyByKey("15");
    EXPECT_TRUE(state().betamtr.isNothing());
    controls.typeKeyByKey("150");
    EXPECT_EQ(state().betamtr, 100);
    controls.changeBet("15");
    EXPECT_EQ(state().betamtr, 100);
    controls.choosePass();
    pressRefused();
    EXPECT_EQ(controls.info, message::notEnoughMoney);
}

// The empty text leaves an existing mark as it was.
TEST_F(BetCheckMark, EmptyTextKeepsTheMark) {
    // Sets the mark first, so that there is one the empty text could wrongly clear.
    controls.changeBet("101");
    controls.changeBet("");
    EXPECT_EQ(state().betamtr, 100);
    ASSERT_NE(state().betamt.text(), nullptr);
    EXPECT_EQ(*state().betamt.text(), "");
}

} // namespace
