#pragma once

#include "dice/DieFace.h"

#include <string>

// The four picture boxes of the table that show dice.
enum class DicePicture { roll1, roll2, target1, target2 };

// Everything the game may do to the table window's controls, and nothing more.
class TableControls {
public:
    virtual ~TableControls() = default;

    // The message line; "" empties it.
    virtual void setInfoCaption(const std::string& text) = 0;
    // The bankroll display.
    virtual void setMoneyCaption(const std::string& text) = 0;

    virtual std::string betText() const = 0;
    // Shows the new text and runs the bet box's change handling before returning.
    virtual void setBetText(const std::string& text) = 0;

    virtual bool isPassSelected() const = 0;
    virtual bool isDontPassSelected() const = 0;
    // Shows the button as not selected; no event follows.
    virtual void clearPassSelection() = 0;
    virtual void clearDontPassSelection() = 0;

    // Shows the stored face in the picture box at the face's own size.
    virtual void setPicture(DicePicture box, DieFace face) = 0;

    // Stops the program at once: nothing after this call runs.
    virtual void endProgram() = 0;
};
