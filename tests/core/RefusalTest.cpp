#include "RowName.h"
#include "TableFixture.h"
#include "logic/Messages.h"

namespace {

struct ZeroBet {
    const char* name;
    std::optional<std::string> text; // nullopt: the box was never changed
    friend void PrintTo(const ZeroBet& row, std::ostream* os) { *os << row.name; }
};

class ZeroBetPress : public TableFixture, public ::testing::WithParamInterface<ZeroBet> {};

// A bet that is zero, never typed, or spells no number refuses the press without a word.
TEST_P(ZeroBetPress, IsRefusedSilentlyAndTouchesNothing) {
    controls.choosePass();
    if (GetParam().text) {
        controls.changeBet(*GetParam().text);
    }
    controls.info = message::won;
    pressRefused();
    EXPECT_EQ(controls.info, "");
    EXPECT_EQ(state().opnrl, 0);
    EXPECT_TRUE(state().passer.isNothing());
    EXPECT_TRUE(controls.pictures.empty());
    EXPECT_TRUE(controls.pass);
    EXPECT_EQ(controls.money, "100");
}

INSTANTIATE_TEST_SUITE_P(Bets, ZeroBetPress,
                         ::testing::Values(ZeroBet{"never_typed", std::nullopt},
                                           ZeroBet{"zero", "0"}, ZeroBet{"double_zero", "00"},
                                           ZeroBet{"zero_point_zero", "0.0"}, ZeroBet{"empty", ""},
                                           ZeroBet{"letters", "abc"}, ZeroBet{"lone_minus", "-"},
                                           ZeroBet{"lone_point", "."}),
                         RowName{});

using Refusal = TableFixture;

// With no side the press undoes its count; choosing a side then makes the come-out roll.
TEST_F(Refusal, NoSideRefusesSilentlyAndDoesNotCountTheRoll) {
    controls.changeBet("20");
    pressRefused();
    EXPECT_EQ(controls.info, "");
    EXPECT_EQ(state().opnrl, 0);

    controls.choosePass();
    rollDice(3, 4);
    EXPECT_EQ(controls.info, message::won);
    EXPECT_EQ(controls.money, "120");
}

// The mark turns the press into the not-enough-money message, resets the box, and counts no roll.
TEST_F(Refusal, MarkedBetShowsNotEnoughMoneyAndResetsTheBox) {
    controls.chooseDontPass();
    controls.changeBet("150");
    ASSERT_EQ(state().betamtr, 100);

    pressRefused();
    EXPECT_EQ(controls.info, message::notEnoughMoney);
    EXPECT_EQ(controls.bet, "0");
    // The box's change handling ran inside the reset and copied its new text.
    ASSERT_NE(state().betamt.text(), nullptr);
    EXPECT_EQ(*state().betamt.text(), "0");
    EXPECT_EQ(state().betamtr, 0);
    EXPECT_EQ(state().opnrl, 0);
    EXPECT_TRUE(controls.dontPass);
    EXPECT_TRUE(controls.pictures.empty());

    controls.changeBet("50");
    rollDice(1, 2);
    EXPECT_EQ(controls.info, message::won);
    EXPECT_EQ(controls.money, "150");
}

// The zero test comes before the mark: a marked bet typed back to 0 is refused silently.
TEST_F(Refusal, ZeroBetWinsOverTheMark) {
    controls.choosePass();
    controls.changeBet("500");
    controls.changeBet("0");
    pressRefused();
    EXPECT_EQ(controls.info, "");
    EXPECT_EQ(state().betamtr, 100);
}

// A press refused for a zero bet with a side chosen does not use up the come-out.
TEST_F(Refusal, ZeroBetPressThenBetMakesTheComeOutRoll) {
    controls.choosePass();
    pressRefused();
    controls.changeBet("20");
    rollDice(6, 6);
    EXPECT_EQ(controls.info, message::lost);
    EXPECT_EQ(controls.money, "80");
}

} // namespace
