// Bankrolls that overflow a double, found by fuzzing the table: showing them must stay
// defined.
#include "RowName.h"
#include "ScriptedTable.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string beyondDouble = "-" + std::string(400, '9');
const std::string nearDoubleMax = "-" + std::string(308, '9');

// A come-out game settled at once: pass wins on 7 and loses on 2, don't pass the other way.
struct ComeOutGame {
    std::string bet;
    bool pass;
    int die1;
    int die2;
};

struct Overflow {
    std::string name;
    std::vector<ComeOutGame> games;
    std::string bankroll;
    friend void PrintTo(const Overflow& row, std::ostream* os) { *os << row.name; }
};

class OverflowedBankroll : public ::testing::TestWithParam<Overflow> {};

TEST_P(OverflowedBankroll, ShowsAWordAndPlayGoesOn) {
    ScriptedTable table;
    for (const ComeOutGame& game : GetParam().games) {
        table.startGame(game.bet, game.pass);
        EXPECT_NE(table.roll(game.die1, game.die2), Outcome::none);
    }
    EXPECT_EQ(table.controls.money, GetParam().bankroll);
    EXPECT_FALSE(table.controls.ended);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OverflowedBankroll,
    ::testing::Values(Overflow{"huge_negative_bet_won", {{beyondDouble, true, 4, 3}}, "-inf"},
                      Overflow{"huge_negative_bet_lost", {{beyondDouble, false, 4, 3}}, "inf"},
                      Overflow{"finite_bets_lost_past_the_largest_double",
                               {{nearDoubleMax, true, 1, 1}, {nearDoubleMax, true, 1, 1}},
                               "inf"},
                      Overflow{"infinite_bankroll_won_minus_infinity",
                               {{beyondDouble, false, 4, 3}, {beyondDouble, true, 4, 3}},
                               "nan"}),
    RowName{});

} // namespace
