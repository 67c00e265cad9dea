// The table driven by any sequence of bet texts, side choices and Roll Dice presses, with the
// dice taken from the same bytes. After every action the table's invariants must hold, and
// the bankroll may move only at a settlement, by the stake as it read before the press.
#include "ByteRandomSource.h"
#include "FakeTableControls.h"
#include "FuzzBytes.h"
#include "FuzzCheck.h"
#include "logic/DecimalText.h"
#include "logic/Messages.h"
#include "logic/Table.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using message::lost;
using message::notEnoughMoney;
using message::standoff;
using message::won;

const std::string manyNines(400, '9');

// Texts at the edges of the bet check and of reading: rounding, 16 bits, no number at all,
// and more digits than a double holds.
const std::array<std::string, 27> oddBets{
    "",
    "0",
    "00",
    "0.0",
    "-0",
    "100",
    "100.4",
    "100.5",
    "101",
    "101.5",
    "-5",
    "2.5",
    " 7 ",
    "+3",
    ".5",
    "5.",
    "-",
    ".",
    "1e3",
    "0x10",
    "inf",
    "abc",
    "32768",
    "-32769",
    manyNines,
    "-" + manyNines,
    "0." + std::string(400, '0') + "1",
};

// One byte chooses the action: its value modulo the number of actions.
enum class Action { typeBet, typeBetKeyByKey, choosePass, chooseDontPass, chooseNone, press };
constexpr int actionCount = static_cast<int>(Action::press) + 1;

// A bet text from the bytes: one byte picks an odd text, a whole number from -100 to 155 with
// an optional fraction, or the raw bytes that follow, up to 24 of them.
std::string betText(FuzzBytes& bytes) {
    const std::uint8_t choice = bytes.next();
    if (choice < oddBets.size()) {
        return oddBets[choice];
    }
    if (choice < 128) {
        const std::array<const char*, 4> fractions{"", ".5", ".4", ".25"};
        return std::to_string(bytes.next() - 100) + fractions[choice % fractions.size()];
    }
    return bytes.text(choice % 25);
}

// The stake a settlement must use: the bet as it reads, nothing counting as 0. A text that
// reads as no number has no stake, and no press may settle with it.
std::optional<double> stake(const TableValue& betamt) {
    if (const auto* text = betamt.text()) {
        return readDecimal(*text);
    }
    return betamt.numberOrZero();
}

bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool isDie(const TableValue& value) {
    return !value.isText() && value.numberOrZero() >= 1 && value.numberOrZero() <= 6 &&
           value.numberOrZero() == std::floor(value.numberOrZero());
}

void checkInvariants(const TableState& s) {
    fuzzCheck(!(s.passer == 1 && s.donter == 1), "at most one side is recorded");
    fuzzCheck(s.betamtr.isNothing() || s.betamtr == 0 || s.betamtr == 100,
              "the not-enough-money mark is 100, 0 or nothing");
    const double rolls = s.opnrl.numberOrZero();
    fuzzCheck(rolls >= 0 && rolls == std::floor(rolls), "the roll counter is a count");
    if (rolls == 0) {
        fuzzCheck(s.passer != 1 && s.donter != 1, "no side is recorded between games");
    } else {
        fuzzCheck(s.passer == 1 || s.donter == 1, "a game under way has its side recorded");
    }
}

struct Before {
    double money;
    std::optional<double> stake;
    double rolls;
    int draws;
};

void checkPress(const Before& before, const Table& table, const FakeTableControls& controls,
                const ByteRandomSource& random) {
    const TableState& s = table.state();
    const std::string& info = controls.info;
    const double money = s.money.numberOrZero();
    const int draws = random.draws - before.draws;
    fuzzCheck(info.empty() || info == won || info == lost || info == standoff ||
                  info == notEnoughMoney,
              "the message line shows one of the game's messages");

    if (info == won || info == lost) {
        fuzzCheck(before.stake.has_value(), "only a bet that reads as a number is settled");
        const double expected =
            info == won ? before.money + *before.stake : before.money - *before.stake;
        fuzzCheck(sameNumber(money, shownNumber(expected)),
                  "a settlement moves the bankroll by the stake, rounded as shown");
        fuzzCheck(!std::isfinite(money) || readDecimal(controls.money) == money,
                  "the bankroll holds the number its caption shows");
    } else {
        fuzzCheck(sameNumber(money, before.money), "only a win or a loss moves the bankroll");
    }
    fuzzCheck(controls.ended == (info == lost && money == 0),
              "the program ends exactly when a loss leaves the bankroll at 0");

    if (info == won || info == lost || info == standoff) {
        fuzzCheck(s.opnrl == 0 && s.passer == 0 && s.donter == 0, "a settlement ends the game");
        fuzzCheck(!s.betamt.isText() && s.betamt == 0 && controls.bet == "0",
                  "a settlement clears the bet");
        fuzzCheck(!controls.pass && !controls.dontPass, "a settlement clears the side buttons");
    }
    if (info == notEnoughMoney) {
        fuzzCheck(controls.bet == "0" && s.betamtr == 0, "a refused bet is cleared with its mark");
    }

    fuzzCheck(draws == 0 || draws == 2, "a press throws both dice or none");
    if (draws == 0) {
        fuzzCheck(sameNumber(s.opnrl.numberOrZero(), before.rolls),
                  "a refused press counts no roll");
        return;
    }
    fuzzCheck(isDie(s.die1) && isDie(s.die2) &&
                  s.dice == s.die1.numberOrZero() + s.die2.numberOrZero(),
              "a roll throws two dice from 1 to 6 and totals them");
    if (info.empty()) {
        fuzzCheck(s.opnrl == before.rolls + 1, "an undecided roll is counted");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    FakeTableControls controls;
    ByteRandomSource random(bytes);
    Table table(controls, random);
    controls.attach(table);
    table.reseedDice();
    table.setStartingState();

    while (!bytes.empty() && !controls.ended) {
        const Before before{table.state().money.numberOrZero(), stake(table.state().betamt),
                            table.state().opnrl.numberOrZero(), random.draws};
        const auto action = static_cast<Action>(bytes.next() % actionCount);
        switch (action) {
        case Action::typeBet:
            controls.changeBet(betText(bytes));
            break;
        case Action::typeBetKeyByKey:
            controls.typeKeyByKey(betText(bytes));
            break;
        case Action::choosePass:
            controls.choosePass();
            break;
        case Action::chooseDontPass:
            controls.chooseDontPass();
            break;
        case Action::chooseNone:
            controls.pass = false;
            controls.dontPass = false;
            break;
        case Action::press:
            table.roolincomClick();
            checkPress(before, table, controls, random);
            break;
        }
        if (action != Action::press) {
            fuzzCheck(sameNumber(table.state().money.numberOrZero(), before.money) &&
                          sameNumber(table.state().opnrl.numberOrZero(), before.rolls) &&
                          random.draws == before.draws && !controls.ended,
                      "only a press moves the bankroll, the counter or the dice");
        }
        checkInvariants(table.state());
        // The log of control operations is only for the unit tests; it would grow without end.
        controls.log.clear();
    }
    return 0;
}
