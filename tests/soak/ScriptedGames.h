#pragma once

#include "TestProgram.h"

#include <QString>
#include <vector>

class QWidget;

// One whole game: the bet typed, the side picked, the dice of every roll up to the decision, and
// what the decision does to the bankroll and the message line.
struct ScriptedGame {
    QString bet;
    const char* side;
    std::vector<int> dice;
    int bankrollChange;
    QString message;
};

// Games that reach every kind of decision: come-out wins, losses and the standoff, points made
// and sevens out, on either side.
const std::vector<ScriptedGame>& scriptedGames();

// Plays the game as the player does, pressing Roll Dice until the game is settled, and checks
// the decision and that the bankroll shown went from bankrollBefore by the game's change.
void playScriptedGame(TestProgram& program, QWidget& window, const ScriptedGame& game,
                      int bankrollBefore);
