#pragma once

#include "logic/Table.h"
#include "logic/TableControls.h"
#include "ui/lifecycle/ProgramWindow.h"

#include <array>

class ImageBox;
class QLabel;
class QPushButton;
class QRadioButton;
class RandomSource;
class TextBox;

// `zarvo1`, the table the game is played on. Its controls only show the game and pass the
// player's presses and typing on to the Table.
class TableWindow final : public ProgramWindow, public TableControls {
    Q_OBJECT

public:
    // The most characters the bet box holds; the rest of a longer paste is dropped.
    static constexpr int betBoxLength = 100'000;

    explicit TableWindow(RandomSource& random);

    void loadEvent() override;

    void setInfoCaption(const std::string& text) override;
    void setMoneyCaption(const std::string& text) override;
    std::string betText() const override;
    void setBetText(const std::string& text) override;
    bool isPassSelected() const override;
    bool isDontPassSelected() const override;
    void clearPassSelection() override;
    void clearDontPassSelection() override;
    void setPicture(DicePicture box, DieFace face) override;
    void endProgram() override;

signals:
    void aboutRequested();
    void quitRequested();
    // The Load event's step between centring the table and setting up the game.
    void splashHideRequested();
    void programEndRequested();

private:
    // What a press of Roll Dice changed away from the bet box and the side buttons.
    struct PressNews {
        bool rolled = false;
        bool message = false;
        bool bankroll = false;
    };

    void describeForAssistiveTechnology();
    void announcePressNews();
    ImageBox* displayBox(DicePicture box) const;

    QLabel* moneylbl;
    QLabel* moneyvarlbl;
    TextBox* bet;
    QRadioButton* passbut;
    QRadioButton* dontbut;
    QPushButton* roolincom;
    QPushButton* aboutcom;
    QPushButton* closecom;
    ImageBox* target1;
    ImageBox* target2;
    ImageBox* roll1;
    ImageBox* roll2;
    QLabel* yourrolllbl;
    QLabel* info;
    PressNews m_pressNews;
    std::array<ImageBox*, allDieFaces.size()> m_faceStores{};
    Table m_table;
};
