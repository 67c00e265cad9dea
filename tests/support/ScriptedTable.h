#pragma once

#include "FakeTableControls.h"
#include "ScriptedRandomSource.h"
#include "TableValuePrinter.h"
#include "logic/Table.h"

#include <gtest/gtest.h>
#include <string>

// A freshly loaded table with scripted dice and a fake control set, played by hand.
class ScriptedTable {
public:
    ScriptedTable() {
        random.onOverdraw = [] {
            ADD_FAILURE() << "the game drew more numbers than the test scripted";
        };
        controls.attach(table);
        table.reseedDice();
        table.setStartingState();
    }

    // A press of Roll Dice whose throws, if it makes any, show these two dice.
    void rollDice(int die1, int die2) {
        random.scriptDice({die1, die2});
        table.roolincomClick();
    }

    void startGame(const std::string& bet, bool pass) {
        controls.changeBet(bet);
        pass ? controls.choosePass() : controls.chooseDontPass();
    }

    const TableState& state() const { return table.state(); }

    FakeTableControls controls;
    ScriptedRandomSource random;
    Table table{controls, random};
};
