/*
 * Plays a game by hand on a real Table: startGame sets the bet and the side, then each roll queues
 * two dice, presses the roll button and reads the outcome from the info caption.
 */
#pragma once

#include "FakeTableControls.h"
#include "GameOutcome.h"
#include "ScriptedRandomSource.h"
#include "logic/Table.h"

#include <string>

// A freshly loaded table with scripted dice, for playing one game by hand.
class ScriptedTable {
public:
    ScriptedTable() {
        controls.attach(table);
        table.reseedDice();
        table.setStartingState();
    }

    void startGame(const std::string& bet, bool pass) {
        controls.changeBet(bet);
        pass ? controls.choosePass() : controls.chooseDontPass();
    }

    Outcome roll(int die1, int die2) {
        random.scriptDice({die1, die2});
        table.roolincomClick();
        return outcomeOf(controls.info);
    }

    FakeTableControls controls;
    ScriptedRandomSource random;
    // Declared after controls and random because it is built from both.
    Table table{controls, random};
};
