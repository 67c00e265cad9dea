#pragma once

#include "ScriptedTable.h"

#include <gtest/gtest.h>

// A freshly loaded table with scripted dice.
class TableFixture : public ::testing::Test, public ScriptedTable {
protected:
    // A press of Roll Dice that must not throw.
    void pressRefused() {
        const int drawsBefore = random.draws;
        table.roolincomClick();
        EXPECT_EQ(random.draws, drawsBefore) << "a refused press threw the dice";
    }
};
