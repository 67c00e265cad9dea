#pragma once

#include "logic/TableControls.h"
#include "logic/TableValue.h"

class RandomSource;

// The game state the table window owns, in its declared order.
struct TableState {
    TableValue passer;
    TableValue donter;
    TableValue money;
    TableValue betamt;
    TableValue die1;
    TableValue die2;
    TableValue die11;
    TableValue die22;
    TableValue targetdice;
    TableValue dice;
    TableValue opnrl;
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
