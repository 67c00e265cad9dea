#include "logic/Table.h"

#include "dice/Die.h"
#include "dice/RandomSource.h"
#include "logic/DecimalText.h"
#include "logic/Messages.h"
#include "logic/TableControls.h"

#include <cmath>

namespace {

constexpr double startingBankroll = 100;
// The not-enough-money mark is this value, not a flag.
constexpr double notEnoughMoneyMark = 100;

// The bankroll holds exactly the number its caption shows, so the bet check and the end at 0
// compare what the player sees: 100 + 0.1 + 0.02 - 100.12 in binary leaves a residue near
// -1.4e-14 that shows as 0 but would not end the program.
TableValue shownBankroll(const TableValue& money) {
    return shownNumber(money.numberOrZero());
}

} // namespace

Table::Table(TableControls& controls, RandomSource& random)
    : m_controls(controls), m_random(random) {}

void Table::reseedDice() {
    m_random.reseedFromClock();
}

void Table::setStartingState() {
    m_state.money = startingBankroll;
    m_state.opnrl = 0;
    m_controls.setMoneyCaption(m_state.money.caption());
}

void Table::roolincomClick() {
    auto& s = m_state;
    m_controls.setInfoCaption("");
    // A bet that spells no number counts as 0, so it is refused like a zero bet.
    if (s.betamt == 0) {
        return;
    }
    if (s.betamtr == notEnoughMoneyMark) {
        m_controls.setInfoCaption(message::notEnoughMoney);
        m_controls.setBetText("0");
        s.betamtr = 0;
        return;
    }
    s.opnrl = s.opnrl + 1;
    if (s.opnrl == 1) {
        passcheck();
    }
    if (s.passer < 1 && s.donter < 1) {
        rreset();
        return;
    }
    rolldice();
    // Two tests, not a choice: a come-out that settles has already set opnrl to 0.
    if (s.opnrl == 1) {
        firstroll();
    }
    if (s.opnrl > 1) {
        playgame();
    }
}

void Table::betChange() {
    const std::string text = m_controls.betText();
    m_state.betamt = TableValue::fromText(text);
    if (text.empty()) {
        return;
    }
    const auto bet = readDecimal(text);
    if (!bet) {
        return;
    }
    // The check compares the bet rounded half to even, while settlement uses its fraction. A
    // text with more digits than a double holds, of either sign, is more than any bankroll.
    if (!std::isfinite(*bet) || std::nearbyint(*bet) > m_state.money.numberOrZero()) {
        m_state.betamtr = notEnoughMoneyMark;
    }
}

void Table::showFace(DicePicture box, const TableValue& die, DieFace (*faceOf)(int value)) {
    // One test per value: a value outside 1 to 6 selects no face and the box keeps its picture.
    for (int value = 1; value <= 6; ++value) {
        if (die == value) {
            m_controls.setPicture(box, faceOf(value));
        }
    }
}

void Table::passcheck() {
    if (m_controls.isPassSelected()) {
        m_state.passer = 1;
    }
    if (m_controls.isDontPassSelected()) {
        m_state.donter = 1;
    }
}

void Table::rreset() {
    m_state.opnrl = 0;
}

void Table::rolldice() {
    auto& s = m_state;
    s.die1 = throwDie(m_random);
    s.die2 = throwDie(m_random);
    showFace(DicePicture::roll1, s.die1, largeDieFace);
    showFace(DicePicture::roll2, s.die2, largeDieFace);
    s.dice = s.die1 + s.die2;
}

void Table::showtarget() {
    showFace(DicePicture::target1, m_state.die11, smallDieFace);
    showFace(DicePicture::target2, m_state.die22, smallDieFace);
}

void Table::firstroll() {
    auto& s = m_state;
    s.die11 = s.die1;
    s.die22 = s.die2;
    showtarget();
    s.targetdice = s.dice;
    // The buttons themselves are read here; a pass settlement clears them before the second test.
    if (m_controls.isPassSelected()) {
        checkpasstar();
    }
    if (m_controls.isDontPassSelected()) {
        checkdonttar();
    }
}

void Table::checkpasstar() {
    const auto& point = m_state.targetdice;
    if (point == 7 || point == 11) {
        win();
    }
    if (point == 2 || point == 3 || point == 12) {
        loss();
    }
}

void Table::checkdonttar() {
    const auto& point = m_state.targetdice;
    if (point == 2 || point == 3) {
        win();
    }
    if (point == 7 || point == 11) {
        loss();
    }
    if (point == 12) {
        standoff();
    }
}

void Table::playgame() {
    // The side recorded at the come-out decides, whatever the buttons show now.
    if (m_state.donter == 1) {
        dontpassgame();
    }
    if (m_state.passer == 1) {
        passgame();
    }
}

void Table::passgame() {
    if (m_state.dice == m_state.targetdice.numberOrZero()) {
        win();
    }
    if (m_state.dice == 7) {
        loss();
    }
}

void Table::dontpassgame() {
    if (m_state.dice == m_state.targetdice.numberOrZero()) {
        loss();
    }
    if (m_state.dice == 7) {
        win();
    }
}

void Table::win() {
    m_state.money = shownBankroll(m_state.money + m_state.betamt);
    m_controls.setMoneyCaption(m_state.money.caption());
    m_controls.setInfoCaption(message::won);
    clearForNextGame();
}

void Table::loss() {
    m_state.money = shownBankroll(m_state.money - m_state.betamt);
    m_controls.setInfoCaption(message::lost);
    m_controls.setMoneyCaption(m_state.money.caption());
    clearForNextGame();
    // Exactly 0 only: a fractional bet can leave the bankroll below 0 and the game goes on.
    if (m_state.money == 0) {
        m_controls.endProgram();
    }
}

void Table::standoff() {
    m_controls.setInfoCaption(message::standoff);
    clearForNextGame();
}

void Table::clearForNextGame() {
    m_state.opnrl = 0;
    // The bet check runs inside this call, against the bankroll as just settled.
    m_controls.setBetText("0");
    m_state.betamt = 0;
    m_controls.clearDontPassSelection();
    m_controls.clearPassSelection();
    m_state.passer = 0;
    m_state.donter = 0;
}
