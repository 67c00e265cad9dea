/*
 * Holds in plain fields what the game shows, and lets a test act as the player through the same
 * object. Calls from the game arrive through the overrides, and captions, bet text, cleared
 * options and the program's end also go to the log in order. A bet edit from either side passes
 * through changeBet, which calls back into the attached table.
 */
#pragma once

#include "logic/Table.h"
#include "logic/TableControls.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Stands in for the table window's controls and records what the game did to them.
class FakeTableControls final : public TableControls {
public:
    // The table whose bet check runs when the bet text changes.
    void attach(Table& table) { m_table = &table; }

    void setInfoCaption(const std::string& text) override {
        info = text;
        log.push_back("info=" + text);
    }
    void setMoneyCaption(const std::string& text) override {
        money = text;
        log.push_back("money=" + text);
    }
    std::string betText() const override { return bet; }
    void setBetText(const std::string& text) override {
        // The bet check runs inside changeBet, so whatever it logs stands between "bet=" and "bet
        // set".
        log.push_back("bet=" + text);
        changeBet(text);
        log.push_back("bet set");
    }
    bool isPassSelected() const override { return pass; }
    bool isDontPassSelected() const override { return dontPass; }
    void clearPassSelection() override {
        pass = false;
        log.push_back("pass cleared");
    }
    void clearDontPassSelection() override {
        dontPass = false;
        log.push_back("dont pass cleared");
    }
    void setPicture(DicePicture box, DieFace face) override { pictures[box] = face; }
    void endProgram() override {
        ended = true;
        log.push_back("end");
    }

    // What the player does: each edit of the box runs the bet check.
    void changeBet(const std::string& text) {
        // Stored before the check runs, so betText() already gives the new text during betChange.
        bet = text;
        if (m_table) {
            m_table->betChange();
        }
    }
    void typeKeyByKey(const std::string& text) {
        // "25" runs the check on "2" and then on "25"; an empty text runs none and leaves the box
        // alone.
        for (std::size_t length = 1; length <= text.size(); ++length) {
            changeBet(text.substr(0, length));
        }
    }
    void choosePass() {
        pass = true;
        dontPass = false;
    }
    void chooseDontPass() {
        dontPass = true;
        pass = false;
    }

    // Empty for a box the game has not yet given a picture.
    std::optional<DieFace> picture(DicePicture box) const {
        const auto found = pictures.find(box);
        return found == pictures.end() ? std::nullopt : std::optional(found->second);
    }

    std::string info;
    std::string money;
    std::string bet = "0";
    bool pass = false;
    bool dontPass = false;
    bool ended = false;
    std::map<DicePicture, DieFace> pictures;
    std::vector<std::string> log;

private:
    Table* m_table = nullptr;
};
