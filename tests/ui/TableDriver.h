#pragma once

#include <QList>
#include <QString>

class QImage;
class QWidget;

// What the table shows the player. Each die place reads as the value of the stored face it
// shows, 0 when it is empty and -1 for a picture that is none of the stored faces.
struct TableView {
    QString bankroll;
    QString message;
    QString bet;
    bool pass = false;
    bool dontPass = false;
    // roll1, roll2, target1, target2
    QList<int> dice;

    bool operator==(const TableView&) const = default;
};

// So that a failed comparison says what the table showed.
char* toString(const TableView& view);

// A table as it is loaded: no game, no side, no dice.
extern const TableView freshTable;

// Plays a table window as the player does, through the window system, and reads what it shows.
class TableDriver {
public:
    explicit TableDriver(QWidget& table);

    QWidget& window() const { return m_table; }

    // Clicks into the bet box and types over its whole text key by key; '\b' is a Backspace.
    void enterBet(const QString& keys);
    void chooseSide(const char* side);
    void rollDice();
    // The start of every game: the bet, the side and the first press of Roll Dice.
    void playBet(const QString& bet, const char* side);

    QString message() const;
    QString bankroll() const;
    QString betText() const;
    bool isSelected(const char* side) const;
    TableView view() const;

private:
    QImage picture(const char* box) const;
    int dieShown(const char* box) const;

    QWidget& m_table;
};
