#include "RowName.h"
#include "TableFixture.h"
#include "logic/Messages.h"

#include <utility>
#include <vector>

namespace {

struct PointGame {
    const char* name;
    bool pass;
    std::pair<int, int> comeOut;
    std::vector<std::pair<int, int>> rolls; // the last one settles
    const char* message;
    const char* money;
    friend void PrintTo(const PointGame& row, std::ostream* os) { *os << row.name; }
};

class PointRolls : public TableFixture, public ::testing::WithParamInterface<PointGame> {};

// Rolls before the last decide nothing; the last one settles against the point.
TEST_P(PointRolls, DecideOnlyOnThePointOrSeven) {
    const auto& game = GetParam();
    startGame("30", game.pass);
    rollDice(game.comeOut.first, game.comeOut.second);
    for (std::size_t i = 0; i < game.rolls.size(); ++i) {
        const auto [die1, die2] = game.rolls[i];
        rollDice(die1, die2);
        if (i + 1 < game.rolls.size()) {
            EXPECT_EQ(controls.info, "") << "roll " << i;
            EXPECT_EQ(state().opnrl, static_cast<double>(i + 2)) << "roll " << i;
            EXPECT_EQ(controls.money, "100");
        }
    }
    EXPECT_EQ(controls.info, game.message);
    EXPECT_EQ(controls.money, game.money);
    EXPECT_EQ(state().opnrl, 0);
    EXPECT_FALSE(controls.pass || controls.dontPass);
}

INSTANTIATE_TEST_SUITE_P(
    Games, PointRolls,
    ::testing::Values(
        PointGame{"pass_point_8_made", true, {5, 3}, {{2, 3}, {5, 6}, {4, 4}}, message::won, "130"},
        PointGame{"pass_seven_out", true, {5, 3}, {{1, 1}, {3, 4}}, message::lost, "70"},
        PointGame{"dont_seven_wins", false, {1, 3}, {{6, 6}, {1, 2}, {2, 5}}, message::won, "130"},
        PointGame{"dont_point_4_loses", false, {1, 3}, {{5, 6}, {3, 1}}, message::lost, "70"},
        PointGame{"pass_craps_totals_decide_nothing",
                  true,
                  {2, 2},
                  {{1, 1}, {1, 2}, {5, 6}, {6, 6}, {2, 2}},
                  message::won,
                  "130"}),
    RowName{});

using PointRollSide = TableFixture;

// The side recorded at the come-out judges the point rolls, whatever the buttons show later.
TEST_F(PointRollSide, SwitchingButtonsDuringPointRollsChangesNothing) {
    startGame("10", true);
    rollDice(4, 4);
    controls.chooseDontPass();
    rollDice(3, 4);
    EXPECT_EQ(controls.info, message::lost);
    EXPECT_EQ(controls.money, "90");
}

// The stake is the bet as it stands at the settling roll.
TEST_F(PointRollSide, BetChangedBetweenPointRollsIsTheStakeSettled) {
    startGame("10", true);
    rollDice(4, 5);
    controls.changeBet("35");
    rollDice(6, 3);
    EXPECT_EQ(controls.info, message::won);
    EXPECT_EQ(controls.money, "135");
}

// A zero bet pauses the point rolls without losing the point.
TEST_F(PointRollSide, ZeroBetDuringPointRollsRefusesThenTheGameGoesOn) {
    startGame("10", false);
    rollDice(5, 5);
    controls.changeBet("0");
    pressRefused();
    pressRefused();
    EXPECT_EQ(state().opnrl, 1);
    controls.changeBet("15");
    rollDice(6, 4);
    EXPECT_EQ(controls.info, message::lost);
    EXPECT_EQ(controls.money, "85");
}

} // namespace
