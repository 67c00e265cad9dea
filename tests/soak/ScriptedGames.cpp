#include "ScriptedGames.h"

#include "ui/TableWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

const QString won = QStringLiteral("You Win!!!");
const QString lost = QStringLiteral("You Lose :-(");
const QString stoodOff = QStringLiteral("Standoff");

// Enough presses for the longest scripted game; more means the table stopped settling.
constexpr std::size_t pressLimit = 16;

} // namespace

const std::vector<ScriptedGame>& scriptedGames() {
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

void playScriptedGame(TestProgram& program, QWidget& table, const ScriptedGame& game,
                      int bankrollBefore) {
    auto& bet = control<QLineEdit>(table, "bet");
    click(&bet);
    bet.selectAll();
    typeText(game.bet);
    QCOMPARE(bet.text(), game.bet);
    click(&control(table, game.side));
    QVERIFY(control<QRadioButton>(table, game.side).isChecked());

    for (const int value : game.dice) {
        program.dice.scriptDice({value});
    }
    const int drawsBefore = program.dice.draws;
    const auto& info = control<QLabel>(table, "info");
    std::size_t presses = 0;
    do {
        click(&control(table, "roolincom"));
        ++presses;
    } while (info.text().isEmpty() && presses < pressLimit);

    QCOMPARE(info.text(), game.message);
    QCOMPARE(presses * 2, game.dice.size());
    QCOMPARE(static_cast<std::size_t>(program.dice.draws - drawsBefore), game.dice.size());
    QCOMPARE(control<QLabel>(table, "moneyvarlbl").text(),
             QString::number(bankrollBefore + game.bankrollChange));
    QCOMPARE(bet.text(), QStringLiteral("0"));
    QVERIFY(!control<QRadioButton>(table, "passbut").isChecked());
    QVERIFY(!control<QRadioButton>(table, "dontbut").isChecked());
}

int loadedTables() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](QWidget* window) {
        return qobject_cast<TableWindow*>(window) != nullptr;
    }));
}
