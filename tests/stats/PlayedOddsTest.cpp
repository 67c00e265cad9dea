#include "CrapsOdds.h"
#include "FakeTableControls.h"
#include "GameOutcome.h"
#include "RowName.h"
#include "dice/ClockRandomSource.h"
#include "logic/Table.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr long gamesPerSide = 1'000'000;
// A correct table misses each figure by more than 5 standard errors with the normal chance
// erfc(5 / sqrt 2) = 5.7e-7, below one in a million.
constexpr double standardErrors = 5;
// A game still undecided after this many rolls has the chance (2/3)^9999 or less.
constexpr int rollLimit = 10'000;

struct Tally {
    long wins = 0;
    long losses = 0;
    long standoffs = 0;
    double rolls = 0;
    double rollsSquared = 0;
};

// Whole games on fresh tables with bet 1, so the bankroll never runs out. The source is seeded
// once, as for one table, and its sequence runs on through all the games.
Tally playGames(bool pass) {
    FakeTableControls controls;
    ClockRandomSource random;
    Tally tally;
    for (long game = 0; game < gamesPerSide; ++game) {
        std::optional<Table> table;
        table.emplace(controls, random);
        controls.attach(*table);
        table->setStartingState();
        controls.changeBet("1");
        pass ? controls.choosePass() : controls.chooseDontPass();
        int rolls = 0;
        Outcome outcome = Outcome::none;
        while (outcome == Outcome::none && rolls < rollLimit) {
            table->roolincomClick();
            ++rolls;
            outcome = outcomeOf(controls.info);
        }
        tally.wins += outcome == Outcome::win;
        tally.losses += outcome == Outcome::loss;
        tally.standoffs += outcome == Outcome::standoff;
        tally.rolls += rolls;
        tally.rollsSquared += static_cast<double>(rolls) * rolls;
        // The record of control operations is for the unit tests; it would grow without end.
        controls.log.clear();
    }
    return tally;
}

void expectProportion(long count, Fraction chance, const char* figure) {
    const double p = chance.value();
    const double n = gamesPerSide;
    const double standardError = std::sqrt(p * (1 - p) / n);
    EXPECT_NEAR(count / n, p, standardErrors * standardError) << figure << " expected " << chance;
}

class PlayedOdds : public ::testing::TestWithParam<CrapsSide> {};

TEST_P(PlayedOdds, ClockDiceReproduceTheCrapsFractions) {
    const CrapsSide& side = GetParam();
    const Tally tally = playGames(side.pass);
    expectProportion(tally.wins, side.odds.win, "wins");
    expectProportion(tally.losses, side.odds.loss, "losses");
    expectProportion(tally.standoffs, side.odds.standoff, "standoffs");

    const double n = gamesPerSide;
    const double meanRolls = tally.rolls / n;
    const double variance = (tally.rollsSquared - n * meanRolls * meanRolls) / (n - 1);
    EXPECT_NEAR(meanRolls, side.odds.rollsPerDecision.value(),
                standardErrors * std::sqrt(variance / n))
        << "rolls per decision expected " << side.odds.rollsPerDecision;
}

INSTANTIATE_TEST_SUITE_P(Sides, PlayedOdds, ::testing::ValuesIn(crapsSides), RowName{});

} // namespace
