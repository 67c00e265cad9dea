#include "RowName.h"
#include "TableFixture.h"
#include "logic/DecimalText.h"
#include "logic/Messages.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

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
    EXPECT_EQ(controls.info, row.win ? message::won : message::lost);
    EXPECT_EQ(controls.ended, row.ended);
    EXPECT_EQ(controls.bet, "0");
    EXPECT_EQ(state().betamt, 0);
    EXPECT_FALSE(state().betamt.isText());
    EXPECT_FALSE(controls.pass || controls.dontPass);
    EXPECT_EQ(state().opnrl, 0);
    EXPECT_EQ(state().passer, 0);
    EXPECT_EQ(state().donter, 0);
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

struct Steps {
    const char* name;
    std::string bet;
    bool pass;
    std::pair<int, int> comeOut;
    std::vector<std::string> log;
    friend void PrintTo(const Steps& row, std::ostream* os) { *os << row.name; }
};

class SettlementSteps : public TableFixture, public ::testing::WithParamInterface<Steps> {};

// Each settlement writes the bankroll and the message in its own order, then clears the box
// (its check running inside), the don't-pass button and the pass button; the end comes last.
TEST_P(SettlementSteps, TouchTheControlsInOrder) {
    const auto& row = GetParam();
    startGame(row.bet, row.pass);
    controls.log.clear();
    rollDice(row.comeOut.first, row.comeOut.second);
    EXPECT_EQ(controls.log, row.log);
}

std::string infoLine(const char* text) {
    return std::string("info=") + text;
}

const std::vector<std::string> clearing{"bet=0", "bet set", "dont pass cleared", "pass cleared"};

std::vector<std::string> concat(std::vector<std::string> front,
                                const std::vector<std::string>& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SettlementSteps,
    ::testing::Values(Steps{"win_shows_the_bankroll_first",
                            "20",
                            true,
                            {3, 4},
                            concat({"info=", "money=120", infoLine(message::won)}, clearing)},
                      Steps{"loss_shows_the_message_first",
                            "20",
                            true,
                            {6, 6},
                            concat({"info=", infoLine(message::lost), "money=80"}, clearing)},
                      Steps{"loss_to_zero_ends_last",
                            "100",
                            true,
                            {1, 1},
                            concat(concat({"info=", infoLine(message::lost), "money=0"}, clearing),
                                   {"end"})},
                      Steps{"standoff_shows_only_the_message",
                            "20",
                            false,
                            {6, 6},
                            concat({"info=", infoLine(message::standoff)}, clearing)}),
    RowName{});

using SettlementOrder = TableFixture;

// The bet check inside the reset of the box runs with the bankroll as just settled: "0" is
// more than a bankroll left below 0, so the mark is set.
TEST_F(SettlementOrder, ProgramSetBetRunsTheCheckAgainstTheNewBankroll) {
    startGame("100.4", true);
    rollDice(6, 6);
    EXPECT_EQ(controls.money, "-0.4");
    EXPECT_EQ(state().betamtr, 100);
}

TEST_F(SettlementOrder, StandoffLeavesTheBankrollAndClearsTheTable) {
    startGame("25", false);
    rollDice(6, 6);
    EXPECT_EQ(controls.info, message::standoff);
    EXPECT_EQ(controls.money, "100");
    EXPECT_EQ(state().money, 100);
    EXPECT_EQ(controls.bet, "0");
    EXPECT_FALSE(controls.dontPass);
    EXPECT_EQ(state().donter, 0);
    EXPECT_EQ(state().opnrl, 0);
}

struct Stake {
    std::string bet;
    bool win;
};

struct Games {
    const char* name;
    std::vector<Stake> stakes;
    std::string caption;
    double money;
    bool ended;
    friend void PrintTo(const Games& row, std::ostream* os) { *os << row.name; }
};

class BankrollAsShown : public TableFixture, public ::testing::WithParamInterface<Games> {};

// After every settlement the bankroll holds the number its caption shows, without the binary
// residue of fractional bets, so a bankroll shown as 0 after a loss ends the program.
TEST_P(BankrollAsShown, HoldsWhatItsCaptionShows) {
    const auto& row = GetParam();
    for (const auto& [bet, win] : row.stakes) {
        startGame(bet, true);
        win ? rollDice(3, 4) : rollDice(6, 6);
        EXPECT_EQ(state().money.number(), readDecimal(controls.money)) << "bet " << bet;
    }
    EXPECT_EQ(controls.money, row.caption);
    EXPECT_EQ(state().money, row.money);
    EXPECT_EQ(controls.ended, row.ended);
}

// Bankrolls of 309 whole digits and a sign, the longest captions, reached by winning negative
// bets of as many digits: each number's exact digits, so that the caption is the bet's text.
const std::string negativeOf309Digits =
    "-"
    "1000000000000000010979063629440455417404923096773118463368106829031575854049114915371633"
    "2897849468889906124966972117251561159028374314008832830700919814604603127166450293302718"
    "5697489699588559043338384466165001178426897626212945177628091195786707458122783970171784"
    "415105291802893207873272974885715430223118336";
const std::string negativeLargestDouble =
    "-"
    "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895"
    "5863276687817154045895351438246423432132688946418276846754670353751698604991057655128207"
    "6245490090389328944075868508455133942304583236903222948165808559332123348274797826204144"
    "723168738177180919299881250404026184124858368";

INSTANTIATE_TEST_SUITE_P(
    Stakes, BankrollAsShown,
    ::testing::Values(
        Games{"wins_then_a_loss_to_zero",
              {{"0.1", true}, {"0.02", true}, {"100.12", false}},
              "0",
              0,
              true},
        Games{"residue_after_two_wins", {{"0.1", true}, {"0.1", true}}, "100.2", 100.2, false},
        Games{"fractions_lost_to_zero",
              {{"99.9", false}, {"0.07", false}, {"0.03", false}},
              "0",
              0,
              true},
        Games{"loss_just_below_a_whole", {{"98.9", false}, {"0.1", false}}, "1", 1, false},
        Games{"negative_bet_of_309_digits_won",
              {{negativeOf309Digits, true}},
              negativeOf309Digits,
              -1e308,
              false},
        Games{"negative_largest_double_won",
              {{negativeLargestDouble, true}},
              negativeLargestDouble,
              -std::numeric_limits<double>::max(),
              false}),
    RowName{});

using ShownBankroll = TableFixture;

// A bankroll shown as 1 covers a bet of 1, even when fractions brought it there.
TEST_F(ShownBankroll, BetOfTheShownBankrollPassesTheCheck) {
    for (const char* bet : {"98.9", "0.1"}) {
        startGame(bet, true);
        rollDice(6, 6);
    }
    ASSERT_EQ(controls.money, "1");
    startGame("1", true);
    EXPECT_TRUE(state().betamtr.isNothing());
    rollDice(3, 4);
    EXPECT_EQ(controls.info, message::won);
    EXPECT_EQ(controls.money, "2");
}

// Two won bets of 0.1 and 0.2 show without binary noise.
TEST_F(ShownBankroll, FractionalWinningsShowWithoutNoise) {
    for (const char* bet : {"0.1", "0.2"}) {
        startGame(bet, true);
        rollDice(5, 6);
    }
    EXPECT_EQ(controls.money, "100.3");
}

} // namespace
