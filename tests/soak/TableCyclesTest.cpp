/*
 * Opens, plays and closes a table 200 times within one running program to show that nothing
 * accumulates. Each cycle queues a script step that runs while the table is showing, plays four
 * games and uses the close box. The closed table, the tick count and the loop level carry over to
 * the next cycle, which checks them against the new table. A 1 ms timer meanwhile watches for a
 * second table or a returning splash.
 */
#include "ModalScript.h"
#include "ScriptedGames.h"
#include "TableDriver.h"
#include "TestProgram.h"
#include "ui/windows/SplashWindow.h"
#include "ui/windows/TableWindow.h"

#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr int cycles = 200;
constexpr int gamesPerTable = 4;

// Counts the ticks the window system delivers to a timer, before its handler runs.
class TickCounter : public QObject {
public:
    explicit TickCounter(QObject* timer) { timer->installEventFilter(this); }
    int ticks = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            ++ticks;
        }
        // Returning false passes the event on, so counting doesn't keep the timer from firing.
        return false;
    }
};

} // namespace

class TableCyclesTest : public QObject {
    Q_OBJECT

private slots:
    // A table opens at a tick, games are played on it, its close box discards it, and the next
    // tick brings a fresh one with the bankroll 100, over and over: the closed tables are gone,
    // there is never a second table, the splash stays hidden and no modal loop is left behind.
    void closedTablesComeBackFreshAtTheNextTick() {
        TestProgram program(10ms);
        program.windows.start();
        SplashWindow* splash = program.windows.Title.window();
        TickCounter timer1(&control<QTimer>(*splash, "Timer1"));

        int mostTablesLoaded = 0;
        bool splashShowedAgain = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            mostTablesLoaded = std::max(mostTablesLoaded, loadedTables());
            // The splash may show before the first table loads; the first reseed marks the end of
            // that time.
            splashShowedAgain =
                splashShowedAgain || (program.dice.reseeds > 0 && splash->isVisible());
        });
        watch.start(1);

        const std::vector<ScriptedGame>& games = scriptedGames();
        QPointer<TableWindow> closedTable;
        int ticksAtClose = 0;
        int tableLoopLevel = -1;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            ModalScript script;
            script.step(
                "a table shows", [&] { return isShowingActive(program.windows.zarvo1.window()); },
                [&] {
                    TableWindow* table = program.windows.zarvo1.window();
                    // QPointer turns null when its object is destroyed, so this proves that the
                    // previous table was deleted and not just hidden.
                    QVERIFY(closedTable.isNull());
                    QCOMPARE(loadedTables(), 1);
                    QCOMPARE(program.dice.reseeds, cycle + 1);
                    if (cycle > 0) {
                        // The counter sees a tick before its handler does, so the tick that opened
                        // this table is already included and the difference is 1, not 0.
                        QCOMPARE(timer1.ticks - ticksAtClose, 1);
                        // A modal loop left over from the last cycle would make this level higher.
                        QCOMPARE(QThread::currentThread()->loopLevel(), tableLoopLevel);
                    }
                    tableLoopLevel = QThread::currentThread()->loopLevel();
                    QCOMPARE(TableDriver(*table).bankroll(), QStringLiteral("100"));

                    int bankroll = 100;
                    for (int game = 0; game < gamesPerTable; ++game) {
                        // Walks through the nine games across cycles: cycle 0 plays 0 to 3, cycle
                        // 1 plays 4 to 7, and cycle 2 plays 8, 0, 1 and 2.
                        const ScriptedGame& played =
                            games[(cycle * gamesPerTable + game) % games.size()];
                        playScriptedGame(program, *table, played, bankroll);
                        // A failed check in playScriptedGame returns only from that function, so
                        // the failure has to be looked up here to stop the cycle.
                        if (QTest::currentTestFailed()) {
                            return;
                        }
                        bankroll += played.bankrollChange;
                    }

                    closedTable = table;
                    // Taken before closing, so that a tick arriving from then on counts towards
                    // the next table.
                    ticksAtClose = timer1.ticks;
                    useCloseBox(table);
                    QVERIFY(program.windows.zarvo1.window() == nullptr);
                    QVERIFY(!anyWindowShows());
                });
            QVERIFY2(script.finish(), qPrintable(QStringLiteral("in cycle %1").arg(cycle)));
        }

        QCOMPARE(mostTablesLoaded, 1);
        QVERIFY(!splashShowedAgain);
        QCOMPARE(program.end.calls, 0);
        stopAllWindows();
    }
};

QTEST_MAIN(TableCyclesTest)
#include "TableCyclesTest.moc"
