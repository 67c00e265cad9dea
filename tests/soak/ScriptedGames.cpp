/*
 * Holds a fixed list of craps games with known results and plays one of them on a real table
 * window. The dice are queued first, then the bet and the rolls go through TableDriver until a
 * message appears, and at last the whole view is compared with the expected one.
 */
#include "ScriptedGames.h"

#include "TableDriver.h"
#include "logic/Messages.h"

#include <QTest>

namespace {

const QString won = QString::fromUtf8(message::won);
const QString lost = QString::fromUtf8(message::lost);
const QString stoodOff = QString::fromUtf8(message::standoff);

// Enough presses for the longest scripted game; more means the table stopped settling.
constexpr std::size_t pressLimit = 16;

} // namespace

const std::vector<ScriptedGame>& scriptedGames() {
    // Dice are listed in pairs, one per roll. In the bet of 20, the come-out 2+2 sets the point 4,
    // 1+2 decides nothing and 3+1 makes the point, so the bankroll gains 20.
    static const std::vector<ScriptedGame> games{
        {QStringLiteral("10"), "passbut", {3, 4}, 10, won},
        {QStringLiteral("5"), "dontbut", {1, 2}, 5, won},
        {QStringLiteral("7"), "dontbut", {6, 6}, 0, stoodOff},
        {QStringLiteral("20"), "passbut", {2, 2, 1, 2, 3, 1}, 20, won},
        {QStringLiteral("15"), "passbut", {5, 3, 6, 1}, -15, lost},
        {QStringLiteral("9"), "dontbut", {4, 6, 2, 3, 5, 5}, -9, lost},
        {QStringLiteral("12"), "dontbut", {3, 3, 4, 3}, 12, won},
        {QStringLiteral("8"), "passbut", {1, 1}, -8, lost},
        {QStringLiteral("3"), "dontbut", {5, 6}, -3, lost},
    };
    return games;
}

void playScriptedGame(TestProgram& program, QWidget& window, const ScriptedGame& game,
                      int bankrollBefore) {
    for (const int value : game.dice) {
        program.dice.scriptDice({value});
    }
    const int drawsBefore = program.dice.draws;
    TableDriver table(window);
    table.playBet(game.bet, game.side);
    // Starts at 1 because playBet already accounts for the come-out roll.
    std::size_t presses = 1;
    while (table.message().isEmpty() && presses < pressLimit) {
        table.rollDice();
        ++presses;
    }

    // Six dice must take exactly three presses, and the draw count shows that no die was drawn
    // beyond the script.
    QCOMPARE(presses * 2, game.dice.size());
    QCOMPARE(static_cast<std::size_t>(program.dice.draws - drawsBefore), game.dice.size());
    // The large dice show the last roll, the small ones the come-out.
    const std::size_t last = game.dice.size() - 2;
    const TableView settled{QString::number(bankrollBefore + game.bankrollChange),
                            game.message,
                            QStringLiteral("0"),
                            false,
                            false,
                            {game.dice[last], game.dice[last + 1], game.dice[0], game.dice[1]}};
    QCOMPARE(table.view(), settled);
}
