#include "ui/lifecycle/TickTimer.h"

#include <QEventLoop>
#include <QTest>

using namespace std::chrono_literals;

class TickTimerTest : public QObject {
    Q_OBJECT

private slots:
    // The first tick's handler restarts the timer and then waits in an event loop of its own,
    // as a modal show does, while the timer falls due again and again; none of those ticks may
    // reach the handler. Qt's dispatcher holds back a timer whose event is still being handled,
    // but not one started anew meanwhile, which is the case the timer's own guard is for.
    void tickDueWhileHandlerRunsIsDropped() {
        constexpr int ticksToSit = 10;
        int handlerDepth = 0;
        int reentries = 0;
        int handlerRuns = 0;
        int ticksDuringHandler = 0;
        QEventLoop modalLoop;
        QObject owner;
        TickTimer* timer = nullptr;
        timer = new TickTimer(&owner, "Timer", 1ms, [&] {
            if (handlerDepth > 0) {
                ++reentries;
                return;
            }
            ++handlerDepth;
            ++handlerRuns;
            if (handlerRuns == 1) {
                timer->start();
                // Only a safety net, so that a timer that stopped ticking fails rather than hangs.
                QTimer::singleShot(10s, &modalLoop, &QEventLoop::quit);
                modalLoop.exec();
            }
            --handlerDepth;
        });
        // Connected after the timer's own handler, so it sees each tick once that is done.
        connect(timer, &QTimer::timeout, [&] {
            if (handlerDepth > 0 && ++ticksDuringHandler == ticksToSit) {
                modalLoop.quit();
            }
        });
        // Dropped, not stopped: the ticks after the handler has returned reach it again.
        QTRY_VERIFY(handlerRuns >= 2);
        QCOMPARE(ticksDuringHandler, ticksToSit);
        QCOMPARE(reentries, 0);
    }
};

QTEST_MAIN(TickTimerTest)
#include "TickTimerTest.moc"
