// A bankroll pushed past the largest double by huge negative bets, found by fuzzing the
// table: it must show as a word and play must go on.
#include "GameOutcome.h"
#include "ScriptedTable.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(OverflowedBankroll, FiniteBetsLostPastTheLargestDoubleShowInf) {
    const std::string nearDoubleMax = "-" + std::string(308, '9');
    ScriptedTable table;
    for (int game = 0; game < 2; ++game) {
        table.startGame(nearDoubleMax, true);
        table.rollDice(1, 1);
        EXPECT_EQ(outcomeOf(table.controls.info), Outcome::loss);
    }
    EXPECT_EQ(table.controls.money, "inf");
    EXPECT_FALSE(table.controls.ended);
}

} // namespace
