#include "TableFixture.h"
#include "logic/Messages.h"

#include <limits>
#include <string>

namespace {

using OverflowedBankroll = TableFixture;

// Found by fuzzing the table: huge negative bets lost push the bankroll past the largest double;
// it must show as a word and play must go on.
TEST_F(OverflowedBankroll, FiniteBetsLostPastTheLargestDoubleShowInf) {
    const std::string nearDoubleMax = "-" + std::string(308, '9');
    for (int game = 0; game < 2; ++game) {
        startGame(nearDoubleMax, true);
        rollDice(1, 1);
        EXPECT_EQ(controls.info, message::lost);
    }
    EXPECT_EQ(controls.money, "inf");
    EXPECT_EQ(state().money, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(controls.ended);
}

} // namespace
