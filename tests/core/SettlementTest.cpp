#include "RowName.h"
#include "TableFixture.h"

#include <algorithm>

namespace {

struct Settled {
    const char* name;
    std::string bet;
    bool win; // a pass come-out of 7 wins, of 12 loses
    std::string money;
    bool ended;
    friend void PrintTo(const Settled& row, std::ostream* os) { *os << row.name; }
};

class Settlement : public TableFixture, public ::testing::WithParamInterface<Settled> {};

// The bankroll moves by the bet as it reads, fraction included; exactly 0 ends the program.
TEST_P(Settlement, MovesTheBankrollAndClearsTheTable) {
    const auto& row = GetParam();
    startGame(row.bet, true);
    row.win ? rollDice(3, 4) : rollDice(6, 6);
    EXPECT_EQ(controls.money, row.money);
    EXPECT_EQ(controls.info, row.win ? "You Win!!!" : "You Lose :-(");
    EXPECT_EQ(controls.ended, row.ended);
    EXPECT_EQ(controls.bet, "0");
    EXPECT_TRUE(state().betamt == 0 && !state().betamt.isText());
    EXPECT_FALSE(controls.pass || controls.dontPass);
    EXPECT_TRUE(state().opnrl == 0 && state().passer == 0 && state().donter == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Settlement,
    ::testing::Values(Settled{"win_whole", "50", true, "150", false},
                      Settled{"win_all", "100", true, "200", false},
                      Settled{"win_fraction", "2.5", true, "102.5", false},
                      Settled{"loss", "40", false, "60", false},
                      Settled{"loss_to_exactly_zero", "100", false, "0", true},
                      Settled{"loss_below_zero_goes_on", "100.4", false, "-0.4", false},
                      Settled{"negative_bet_lost_adds", "-10", false, "110", false}),
    RowName{});

using SettlementOrder = TableFixture;

// The program ends only after the table was cleared, as the last step of the loss.
TEST_F(SettlementOrder, EndOfProgramIsTheLossesLastStep) {
    startGame("100", true);
    rollDice(1, 1);
    ASSERT_TRUE(controls.ended);
    EXPECT_EQ(controls.log.back(), "end");
    EXPECT_EQ(std::count(controls.log.begin(), controls.log.end(), "end"), 1);
}

// The bet check inside the reset of the box runs with the bankroll as just settled.
TEST_F(SettlementOrder, ProgramSetBetRunsTheCheckInsideTheCall) {
    startGame("40", true);
    rollDice(6, 6);
    const auto reset = std::find(controls.log.begin(), controls.log.end(), "bet=0");
    ASSERT_NE(reset, controls.log.end());
    EXPECT_EQ(*(reset + 1), "bet set");
    EXPECT_TRUE(state().betamtr.isNothing());
    EXPECT_EQ(controls.log.front(), "money=100");
}

TEST_F(SettlementOrder, StandoffLeavesTheBankrollAndClearsTheTable) {
    startGame("25", false);
    rollDice(6, 6);
    EXPECT_EQ(controls.info, "Standoff");
    EXPECT_EQ(controls.money, "100");
    EXPECT_TRUE(state().money == 100);
    EXPECT_EQ(controls.bet, "0");
    EXPECT_FALSE(controls.dontPass);
    EXPECT_TRUE(state().donter == 0 && state().opnrl == 0);
}

// Two won bets of 0.1 and 0.2 show without binary noise.
TEST_F(SettlementOrder, FractionalWinningsShowWithoutNoise) {
    for (const char* bet : {"0.1", "0.2"}) {
        startGame(bet, true);
        rollDice(5, 6);
    }
    EXPECT_EQ(controls.money, "100.3");
}

} // namespace
