/*
 * Plays the first roll of a game through the scripted table and checks what it leaves on the
 * controls and in the state. A table of rows gives dice, side and expected outcome; the
 * parameterized test starts a game, rolls once, then checks either an open point or a settled,
 * cleared table. Two further tests use fixed dice to pin down which draw becomes which die and
 * which pictures survive later rolls. The order is bet and side first, then dice, since a press
 * lacking either is refused and throws nothing.
 */
#include "RowName.h"
#include "TableFixture.h"
#include "logic/Messages.h"

namespace {

// The outcome is seen from the chosen side, not from the dice: a total of 7 is a win with pass and
// a loss without.
enum class Outcome { win, loss, standoff, point };

struct ComeOut {
    const char* name;
    int die1;
    int die2;
    bool pass;
    Outcome outcome;
    // googletest finds this friend by argument-dependent lookup, so a failure shows the row's name
    // instead of a dump of the struct. The name must not be null, since it is streamed as a C
    // string.
    friend void PrintTo(const ComeOut& row, std::ostream* os) { *os << row.name; }
};

// TableFixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ComeOutRoll : public TableFixture, public ::testing::WithParamInterface<ComeOut> {};

// Every come-out total for both sides, with a bet of 20 on a bankroll of 100.
TEST_P(ComeOutRoll, SettlesOrSetsThePoint) {
    const auto& row = GetParam();
    startGame("20", row.pass);
    rollDice(row.die1, row.die2);

    const int total = row.die1 + row.die2;
    // The total is stored as the target whatever the outcome, so this and the picture checks stand
    // before the switch.
    EXPECT_EQ(state().targetdice, total);
    EXPECT_EQ(controls.picture(DicePicture::target1), smallDieFace(row.die1));
    EXPECT_EQ(controls.picture(DicePicture::target2), smallDieFace(row.die2));
    EXPECT_EQ(controls.picture(DicePicture::roll1), largeDieFace(row.die1));
    EXPECT_EQ(controls.picture(DicePicture::roll2), largeDieFace(row.die2));

    // A point returns early because the game stays open; the three settling outcomes break out to
    // the shared checks of a cleared table.
    switch (row.outcome) {
    case Outcome::point:
        EXPECT_EQ(controls.info, "");
        EXPECT_EQ(controls.money, "100");
        EXPECT_EQ(state().opnrl, 1);
        EXPECT_EQ(controls.bet, "20");
        // Exactly the chosen side's button must still be set, as the game goes on with it.
        EXPECT_TRUE(controls.pass == row.pass && controls.dontPass == !row.pass);
        return;
    case Outcome::win:
        EXPECT_EQ(controls.info, message::won);
        // The bet of 20 moves the bankroll of 100 to 120 on a win and to 80 on a loss.
        EXPECT_EQ(controls.money, "120");
        break;
    case Outcome::loss:
        EXPECT_EQ(controls.info, message::lost);
        EXPECT_EQ(controls.money, "80");
        break;
    case Outcome::standoff:
        EXPECT_EQ(controls.info, message::standoff);
        EXPECT_EQ(controls.money, "100");
        EXPECT_EQ(state().money, 100);
        break;
    }
    EXPECT_EQ(state().opnrl, 0);
    EXPECT_EQ(controls.bet, "0");
    EXPECT_FALSE(controls.pass || controls.dontPass);
    // A TableValue holding nothing also compares equal to 0, so this check alone does not tell a
    // reset side from one never recorded.
    EXPECT_EQ(state().passer, 0);
    EXPECT_EQ(state().donter, 0);
}

// Each total from 2 to 12 appears once per side. Wins and losses mirror each other except at 12,
// where pass loses but don't pass stands off. Dice orders vary, as in 1+2 and 2+1, so that swapped
// pictures are noticed.
INSTANTIATE_TEST_SUITE_P(Totals, ComeOutRoll,
                         ::testing::Values(ComeOut{"pass_2", 1, 1, true, Outcome::loss},
                                           ComeOut{"pass_3", 1, 2, true, Outcome::loss},
                                           ComeOut{"pass_4", 1, 3, true, Outcome::point},
                                           ComeOut{"pass_5", 2, 3, true, Outcome::point},
                                           ComeOut{"pass_6", 3, 3, true, Outcome::point},
                                           ComeOut{"pass_7", 3, 4, true, Outcome::win},
                                           ComeOut{"pass_8", 5, 3, true, Outcome::point},
                                           ComeOut{"pass_9", 4, 5, true, Outcome::point},
                                           ComeOut{"pass_10", 6, 4, true, Outcome::point},
                                           ComeOut{"pass_11", 5, 6, true, Outcome::win},
                                           ComeOut{"pass_12", 6, 6, true, Outcome::loss},
                                           ComeOut{"dont_2", 1, 1, false, Outcome::win},
                                           ComeOut{"dont_3", 2, 1, false, Outcome::win},
                                           ComeOut{"dont_4", 2, 2, false, Outcome::point},
                                           ComeOut{"dont_5", 4, 1, false, Outcome::point},
                                           ComeOut{"dont_6", 5, 1, false, Outcome::point},
                                           ComeOut{"dont_7", 6, 1, false, Outcome::loss},
                                           ComeOut{"dont_8", 2, 6, false, Outcome::point},
                                           ComeOut{"dont_9", 3, 6, false, Outcome::point},
                                           ComeOut{"dont_10", 5, 5, false, Outcome::point},
                                           ComeOut{"dont_11", 6, 5, false, Outcome::loss},
                                           ComeOut{"dont_12", 6, 6, false, Outcome::standoff}),
                         RowName{});

using ComeOutDice = TableFixture;

// The first number drawn is die1, the second die2, and the large pictures follow them.
TEST_F(ComeOutDice, FirstDrawIsDieOneAndTotalIsTheirSum) {
    startGame("10", true);
    // Unequal dice are needed here: with a double, a swap of the two draws would pass unseen.
    rollDice(2, 6);
    EXPECT_EQ(state().die1, 2);
    EXPECT_EQ(state().die2, 6);
    EXPECT_EQ(state().dice, 8);
    EXPECT_EQ(controls.picture(DicePicture::roll1), DieFace::bigtwo);
    EXPECT_EQ(controls.picture(DicePicture::roll2), DieFace::bigsix);
}

// A fresh table shows no dice; the small pictures keep the come-out dice after the game settles.
TEST_F(ComeOutDice, SmallPicturesKeepTheComeOutDiceThroughAndAfterTheGame) {
    EXPECT_TRUE(controls.pictures.empty());
    startGame("10", true);
    // The come-out sets the point 4 + 2 = 6. The next roll, 10, is neither 6 nor 7 and decides
    // nothing; then 3 + 3 makes the point and pass wins.
    rollDice(4, 2);
    rollDice(5, 5);
    EXPECT_EQ(controls.picture(DicePicture::target1), DieFace::fourdie);
    EXPECT_EQ(controls.picture(DicePicture::roll1), DieFace::bigfive);
    rollDice(3, 3);
    EXPECT_EQ(controls.info, message::won);
    EXPECT_EQ(controls.picture(DicePicture::target1), DieFace::fourdie);
    EXPECT_EQ(controls.picture(DicePicture::target2), DieFace::twodie);
    EXPECT_EQ(controls.picture(DicePicture::roll1), DieFace::bigthree);
    EXPECT_EQ(state().targetdice, 6);
    // die11 and die22 keep the come-out dice, 4 and 2, which still add up to the target of 6 after
    // two more rolls.
    EXPECT_EQ(state().die11, 4);
    EXPECT_EQ(state().die22, 2);
}

} // namespace
