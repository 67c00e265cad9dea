#include "ModalScript.h"
#include "ScriptedGames.h"
#include "TestProgram.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/QuitDialog.h"
#include "ui/windows/SplashWindow.h"
#include "ui/windows/TableWindow.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <limits>

using namespace std::chrono_literals;

namespace {

constexpr auto interval = 5ms;
// The table stays open for this many intervals of the splash timer.
constexpr int ticksOpen = 400;

// Opens a dialog from the table, lets ticks fall due while it shows, and dismisses it.
template <typename Dialog>
void passThroughDialog(QWidget& table, const char* opener, WindowSlot<Dialog>& dialog,
                       const char* dismiss) {
    ModalScript script;
    script.step(
        "the dialog shows", [&] { return isShowingActive(dialog.window()); },
        [&] {
            QTest::qWait(100);
            click(&control(*dialog.window(), dismiss));
        });
    click(&control(table, opener));
    QVERIFY(script.finish());
}

} // namespace

class OpenTableTicksTest : public QObject {
    Q_OBJECT

private slots:
    // While one table is open, through games, the About and Quit dialogs, minimizing and idling,
    // the ticks that fall due are dropped: the same table stays, no second one loads, the splash
    // stays hidden, and no tick shows the table again inside a modal loop of its own.
    void openTableOutlivesManyTicks() {
        TestProgram program(interval);
        program.windows.start();
        SplashWindow* splash = program.windows.Title.window();

        TableWindow* table = nullptr;
        const auto tableShowsAlone = [&] {
            const ProgramWindow* about = program.windows.about.window();
            const ProgramWindow* quit = program.windows.quit.window();
            return isShowingActive(program.windows.zarvo1.window()) &&
                   (about == nullptr || !about->isVisible()) &&
                   (quit == nullptr || !quit->isVisible());
        };
        int mostTablesLoaded = 0;
        bool otherTableSeen = false;
        bool splashShowedAgain = false;
        int tableLoopLevel = -1;
        int lowestLoop = std::numeric_limits<int>::max();
        int deepestLoopAlone = -1;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (table == nullptr) {
                return;
            }
            mostTablesLoaded = std::max(mostTablesLoaded, loadedTables());
            otherTableSeen = otherTableSeen || program.windows.zarvo1.window() != table;
            splashShowedAgain = splashShowedAgain || splash->isVisible();
            // The tick that showed the table waits in the table's loop until the table closes; a
            // later tick that ran would show it again in a loop of its own.
            const int level = QThread::currentThread()->loopLevel();
            lowestLoop = std::min(lowestLoop, level);
            if (tableShowsAlone()) {
                deepestLoopAlone = std::max(deepestLoopAlone, level);
            }
        });
        watch.start(1);

        QElapsedTimer open;

        ModalScript script;
        script.step("the table shows", tableShowsAlone, [&] {
            table = program.windows.zarvo1.window();
            open.start();
            tableLoopLevel = QThread::currentThread()->loopLevel();
            int bankroll = 100;
            for (const ScriptedGame& game : scriptedGames()) {
                playScriptedGame(program, *table, game, bankroll);
                bankroll += game.bankrollChange;
                QTest::qWait(10);
            }

            passThroughDialog(*table, "aboutcom", program.windows.about, "Command1");
            passThroughDialog(*table, "closecom", program.windows.quit, "nocom");

            table->showMinimized();
            QVERIFY(QTest::qWaitFor([&] { return table->isMinimized(); }));
            QTest::qWait(100);
            table->showNormal();
            table->activateWindow();
            QVERIFY(QTest::qWaitFor(tableShowsAlone));

            const qint64 idle = ticksOpen * interval.count() - open.elapsed();
            QTest::qWait(static_cast<int>(std::max<qint64>(idle, 0)));
            QVERIFY(tableShowsAlone());
            QCOMPARE(program.windows.zarvo1.window(), table);
            QCOMPARE(program.dice.reseeds, 1);
            watch.stop();
            stopAllWindows();
        });
        QVERIFY(script.finish());

        QCOMPARE(lowestLoop, tableLoopLevel);
        QCOMPARE(deepestLoopAlone, tableLoopLevel);
        QCOMPARE(mostTablesLoaded, 1);
        QVERIFY(!otherTableSeen);
        QVERIFY(!splashShowedAgain);
        QCOMPARE(program.end.calls, 0);
    }
};

QTEST_MAIN(OpenTableTicksTest)
#include "OpenTableTicksTest.moc"
