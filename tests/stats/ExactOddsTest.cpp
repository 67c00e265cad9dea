#include "CrapsOdds.h"
#include "GameOutcome.h"
#include "RowName.h"
#include "ScriptedTable.h"

#include <gtest/gtest.h>

namespace {

// Each of the 36 pairs of dice has the chance 1/36.
const Fraction pairChance{1, 36};

Outcome comeOut(bool pass, int die1, int die2) {
    ScriptedTable game;
    game.startGame("1", pass);
    game.rollDice(die1, die2);
    return outcomeOf(game.controls.info);
}

// One point roll after a come-out that set the point.
Outcome pointRoll(bool pass, int point, int die1, int die2) {
    ScriptedTable game;
    game.startGame("1", pass);
    game.rollDice(point / 2, point - point / 2);
    EXPECT_EQ(outcomeOf(game.controls.info), Outcome::none) << "point " << point;
    game.rollDice(die1, die2);
    return outcomeOf(game.controls.info);
}

// Once the point is set, the game goes on until a roll decides it: a win with the chance of
// the winning pairs among the deciding ones, after 36 / (deciding pairs) rolls on average.
struct PointOdds {
    Fraction win;
    Fraction loss;
    Fraction rolls;
};

PointOdds pointOdds(bool pass, int point) {
    int wins = 0;
    int losses = 0;
    for (int die1 = 1; die1 <= 6; ++die1) {
        for (int die2 = 1; die2 <= 6; ++die2) {
            const Outcome outcome = pointRoll(pass, point, die1, die2);
            EXPECT_NE(outcome, Outcome::standoff) << "point " << point;
            wins += outcome == Outcome::win;
            losses += outcome == Outcome::loss;
        }
    }
    const int deciding = wins + losses;
    EXPECT_GT(deciding, 0) << "point " << point << " is never decided";
    if (deciding == 0) {
        return {};
    }
    return {{wins, deciding}, {losses, deciding}, {36, deciding}};
}

// Every come-out pair played through the table, and every point it sets played out.
SideOdds exactOdds(bool pass) {
    SideOdds odds{{0}, {0}, {0}, {1}};
    for (int die1 = 1; die1 <= 6; ++die1) {
        for (int die2 = 1; die2 <= 6; ++die2) {
            switch (comeOut(pass, die1, die2)) {
            case Outcome::win:
                odds.win = odds.win + pairChance;
                break;
            case Outcome::loss:
                odds.loss = odds.loss + pairChance;
                break;
            case Outcome::standoff:
                odds.standoff = odds.standoff + pairChance;
                break;
            case Outcome::none: {
                const PointOdds point = pointOdds(pass, die1 + die2);
                odds.win = odds.win + pairChance * point.win;
                odds.loss = odds.loss + pairChance * point.loss;
                odds.rollsPerDecision = odds.rollsPerDecision + pairChance * point.rolls;
                break;
            }
            }
        }
    }
    return odds;
}

class ExactOdds : public ::testing::TestWithParam<CrapsSide> {};

TEST_P(ExactOdds, TableRulesGiveTheCrapsFractions) {
    const CrapsSide& side = GetParam();
    const SideOdds odds = exactOdds(side.pass);
    EXPECT_EQ(odds.win, side.odds.win);
    EXPECT_EQ(odds.loss, side.odds.loss);
    EXPECT_EQ(odds.standoff, side.odds.standoff);
    EXPECT_EQ(odds.rollsPerDecision, side.odds.rollsPerDecision);
}

INSTANTIATE_TEST_SUITE_P(Sides, ExactOdds, ::testing::ValuesIn(crapsSides), RowName{});

} // namespace
