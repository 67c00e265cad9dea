#pragma once

#include "logic/TableControls.h"
#include "logic/TableValue.h"

class RandomSource;

// The game state the table window owns, in its declared order. Every field starts as nothing
// when the table is loaded; nothing counts as 0.
struct TableState {
    // 1 once the pass side is recorded at a game's first roll; 0 again at its settlement.
    TableValue passer;
    // 1 once the don't-pass side is recorded at a game's first roll; 0 again at its settlement.
    TableValue donter;
    // The bankroll: 100 at load, moved by the bet at each win or loss.
    TableValue money;
    // The bet: the bet box's text as of its last change, or the number 0 after a settlement.
    TableValue betamt;
    // The two dice of the latest roll, 1 to 6 each.
    TableValue die1;
    TableValue die2;
    // The two dice of the current game's come-out roll, shown small while the point stands.
    TableValue die11;
    TableValue die22;
    // The come-out total: the point once the come-out roll has not settled the game. Kept
    // after a settlement until the next come-out roll.
    TableValue targetdice;
    // The total of the latest roll, 2 to 12.
    TableValue dice;
    // The roll counter: rolls made in the current game, 0 between games.
    TableValue opnrl;
    // The not-enough-money mark: 100 when the bet box holds more than the bankroll, until the
    // next press of Roll Dice answers it.
    TableValue betamtr;
};

// The table window's game: its state and procedures, reaching the screen only through
// TableControls. One Table lives exactly as long as one loaded table window.
class Table {
public:
    Table(TableControls& controls, RandomSource& random);

    const TableState& state() const { return m_state; }

    // The table's Load event, game part: the dice are reseeded first; the window centres and
    // hides the splash between the two calls.
    void reseedDice();
    void setStartingState();

    // Events of the table window.
    void roolincomClick();
    void betChange();

private:
    // The table's procedures, which only its events call.
    void passcheck();
    void rreset();
    void rolldice();
    void showtarget();
    void firstroll();
    void checkpasstar();
    void checkdonttar();
    void playgame();
    void passgame();
    void dontpassgame();
    void win();
    void loss();
    void standoff();

    void showFace(DicePicture box, const TableValue& die, DieFace (*faceOf)(int value));
    void clearForNextGame();

    TableControls& m_controls;
    RandomSource& m_random;
    TableState m_state;
};
