#include "TableFixture.h"
#include "logic/Messages.h"

namespace {

using WholeGame = TableFixture;

// A fresh table: bankroll 100 shown, nothing else assigned, the dice reseeded once.
TEST_F(WholeGame, FreshTableStartsWithTheBankrollOnly) {
    EXPECT_EQ(controls.money, "100");
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(state().money, 100);
    EXPECT_EQ(state().opnrl, 0);
    EXPECT_TRUE(state().betamt.isNothing());
    EXPECT_TRUE(state().passer.isNothing());
    EXPECT_TRUE(state().donter.isNothing());
    EXPECT_TRUE(state().targetdice.isNothing());
    EXPECT_TRUE(state().betamtr.isNothing());
}

// The typical road: 20 typed, pass, come-out 5 and 3 sets the point 8, an 8 wins.
TEST_F(WholeGame, TypicalRoadFromBetToWin) {
    controls.changeBet("");
    controls.typeKeyByKey("20");
    ASSERT_NE(state().betamt.text(), nullptr);
    EXPECT_EQ(*state().betamt.text(), "20");
    controls.choosePass();

    rollDice(5, 3);
    EXPECT_EQ(state().opnrl, 1);
    EXPECT_EQ(state().passer, 1);
    EXPECT_EQ(state().targetdice, 8);
    EXPECT_EQ(controls.picture(DicePicture::target1), DieFace::fivedie);
    EXPECT_EQ(controls.picture(DicePicture::target2), DieFace::threedie);
    EXPECT_EQ(controls.info, "");

    rollDice(6, 2);
    EXPECT_EQ(controls.money, "120");
    EXPECT_EQ(controls.info, message::won);
    EXPECT_EQ(controls.bet, "0");
    EXPECT_EQ(state().betamt, 0);
    EXPECT_EQ(state().opnrl, 0);
    EXPECT_TRUE(random.exhausted());
}

// Games follow each other: each needs a new bet and side, and the bankroll carries over.
TEST_F(WholeGame, SuccessiveGamesCarryTheBankroll) {
    startGame("30", false);
    rollDice(3, 1);
    rollDice(4, 3);
    EXPECT_EQ(controls.money, "130");

    controls.choosePass();
    pressRefused();
    EXPECT_EQ(controls.info, "");

    controls.changeBet("130");
    rollDice(1, 2);
    EXPECT_TRUE(controls.ended);
}

} // namespace
