#pragma once

#include "FakeTableControls.h"
#include "ScriptedRandomSource.h"
#include "logic/Table.h"

#include <gtest/gtest.h>

// A freshly loaded table with scripted dice.
class TableFixture : public ::testing::Test {
protected:
    TableFixture() {
        controls.attach(table);
        table.reseedDice();
        table.setStartingState();
    }

    // A press of Roll Dice whose throws, if it makes any, show these two dice.
    void rollDice(int die1, int die2) {
        random.scriptDice({die1, die2});
        table.roolincomClick();
    }

    // A press of Roll Dice that must not throw.
    void pressRefused() {
        const int drawsBefore = random.draws;
        table.roolincomClick();
        EXPECT_EQ(random.draws, drawsBefore) << "a refused press threw the dice";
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
