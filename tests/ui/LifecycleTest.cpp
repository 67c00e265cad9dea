#include "ModalScript.h"
#include "TableDriver.h"
#include "TestProgram.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/SplashWindow.h"
#include "ui/windows/TableWindow.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// Calls back when the watched window is hidden.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, std::function<void()> onHide) : m_onHide(std::move(onHide)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            m_onHide();
        }
        return false;
    }

private:
    std::function<void()> m_onHide;
};

// Records every widget that is sent a paint event, on the screen or off it.
class PaintRecorder : public QObject {
public:
    PaintRecorder() { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    bool painted(const QObject* widget) const { return m_painted.contains(widget); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            m_painted.insert(receiver);
        }
        return false;
    }

private:
    QSet<const QObject*> m_painted;
};

// The controls of the window that show in its client area and were never drawn.
QStringList undrawnControls(const QWidget& window, const PaintRecorder& paints) {
    QStringList undrawn;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QRect inWindow(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (control->isVisibleTo(&window) && window.rect().intersects(inWindow) &&
            !paints.painted(control)) {
            undrawn << control->objectName();
        }
    }
    return undrawn;
}

} // namespace

class LifecycleTest : public QObject {
    Q_OBJECT

private slots:
    // The splash shows centred, takes no input, ignores its close box, and its timer runs at
    // 2000 ms, to the millisecond.
    void splashShowsAtStart() {
        TestProgram program;
        program.windows.start();
        SplashWindow* splash = program.windows.Title.window();
        QVERIFY(splash != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QCOMPARE(splash->windowTitle(), QStringLiteral("Zarvo"));
        QCOMPARE(splash->pos(), QPoint(248, 298));
        QCOMPARE(splash->size(), QSize(300, 200));
        QVERIFY(!splash->isEnabled());
        const auto& timer1 = control<QTimer>(*splash, "Timer1");
        QCOMPARE(timer1.interval(), 2000);
        // A coarse timer may fire up to 5 % early or late: the table 100 ms off its two seconds.
        QCOMPARE(timer1.timerType(), Qt::PreciseTimer);
        QVERIFY(timer1.isActive());

        useCloseBox(splash);
        QCoreApplication::processEvents();
        QVERIFY(splash->isVisible());
        QCOMPARE(program.windows.Title.window(), splash);
        QVERIFY(program.windows.zarvo1.window() == nullptr);
        stopAllWindows();
    }

    // About two seconds after start the table shows, modal and centred; its Load reseeds the
    // dice, centres the table, hides the splash and then sets the bankroll, in that order.
    void firstTickOpensTable() {
        TestProgram program;
        QElapsedTimer sinceStart;
        QStringList loadOrder;
        program.dice.onReseed = [&] {
            TableWindow* table = program.windows.zarvo1.window();
            loadOrder << QStringLiteral("reseed, splash %1, money '%2'")
                             .arg(program.windows.Title.window()->isVisible() ? "showing"
                                                                              : "hidden",
                                  TableDriver(*table).bankroll());
        };
        sinceStart.start();
        program.windows.start();
        HideWatcher watcher(program.windows.Title.window(), [&] {
            TableWindow* table = program.windows.zarvo1.window();
            loadOrder << QStringLiteral("splash hidden, table at %1,%2, money '%3'")
                             .arg(table->x())
                             .arg(table->y())
                             .arg(TableDriver(*table).bankroll());
        });

        ModalScript script;
        script.step(
            "the table shows", [&] { return isShowingActive(program.windows.zarvo1.window()); },
            [&] {
                QVERIFY2(sinceStart.elapsed() >= 1800,
                         qPrintable(QString::number(sinceStart.elapsed())));
                TableWindow* table = program.windows.zarvo1.window();
                QCOMPARE(table->windowModality(), Qt::ApplicationModal);
                QCOMPARE(loadOrder, QStringList({"reseed, splash showing, money ''",
                                                 "splash hidden, table at 245,260, money ''"}));
                QCOMPARE(TableDriver(*table).bankroll(), QStringLiteral("100"));
                SplashWindow* splash = program.windows.Title.window();
                QVERIFY(!splash->isVisible());
                // Hidden for good, the splash gives its native window back and keeps its timer.
                QTRY_VERIFY(splash->windowHandle() == nullptr);
                QVERIFY(control<QTimer>(*splash, "Timer1").isActive());
                stopAllWindows();
            });
        QVERIFY(script.finish());
    }

    // The splash goes only once the table is ready to map at once: its native window made and
    // its whole client area drawn, so the screen is not left empty while the table shows.
    void tableIsReadyBeforeSplashHides() {
        TestProgram program(100ms);
        PaintRecorder paints;
        program.windows.start();
        QStringList atHide;
        HideWatcher watcher(program.windows.Title.window(), [&] {
            const TableWindow* table = program.windows.zarvo1.window();
            atHide << QStringLiteral("native window %1").arg(table->internalWinId() != 0)
                   << QStringLiteral("table drawn %1").arg(paints.painted(table))
                   << QStringLiteral("controls not drawn: %1")
                          .arg(undrawnControls(*table, paints).join(QLatin1Char(' ')));
        });
        ModalScript script;
        script.step(
            "the table shows", [&] { return isShowingActive(program.windows.zarvo1.window()); },
            [&] {
                QCOMPARE(atHide,
                         QStringList({"native window 1", "table drawn 1", "controls not drawn: "}));
                stopAllWindows();
            });
        QVERIFY(script.finish());
    }

    // The close box discards the table and its game; nothing shows until the next tick brings a
    // fresh table with the bankroll 100, dice seeded afresh. The new table shows the icon of the
    // first, not pictures made again, which the toolkit would keep to the end of the run.
    void closedTableComesBackFreshAtNextTick() {
        TestProgram program(100ms);
        program.windows.start();
        qint64 firstIcon = 0;
        ModalScript script;
        script.step(
            "the first table shows",
            [&] { return isShowingActive(program.windows.zarvo1.window()); },
            [&] {
                TableDriver table(*program.windows.zarvo1.window());
                firstIcon = table.window().windowIcon().cacheKey();
                program.dice.scriptDice({1, 1});
                table.playBet(QStringLiteral("40"), "passbut");
                QCOMPARE(table.bankroll(), QStringLiteral("60"));
                program.dice.scriptDice({2, 2});
                table.playBet(QStringLiteral("20"), "dontbut");
                useCloseBox(&table.window());
            });
        script.step(
            "no window shows", [&] { return program.windows.zarvo1.window() == nullptr; },
            [&] { QVERIFY(!anyWindowShows()); });
        script.step(
            "a new table shows", [&] { return isShowingActive(program.windows.zarvo1.window()); },
            [&] {
                QCOMPARE(program.dice.reseeds, 2);
                QCOMPARE(TableDriver(*program.windows.zarvo1.window()).view(), freshTable);
                QCOMPARE(program.windows.zarvo1.window()->windowIcon().cacheKey(), firstIcon);
                QVERIFY(!program.windows.Title.window()->isVisible());
                stopAllWindows();
            });
        QVERIFY(script.finish());
    }

    // A window destroyed while it shows modal ends its modal loop, as hiding it does: the
    // caller's code after the show runs.
    void modalShowReturnsWhenItsWindowIsDestroyed() {
        TestProgram program(std::chrono::hours(1));
        ProgramWindow& about = program.load(QStringLiteral("about"));
        bool returned = false;
        QTimer::singleShot(0, &about, [&about] { delete &about; });
        // A loop left running would never give the test back: it is ended from outside.
        QTimer::singleShot(5000, [&returned] {
            if (!returned) {
                QTest::qFail("the modal loop outlived its window", __FILE__, __LINE__);
                QCoreApplication::exit(1);
            }
        });
        program.windows.about.showModal();
        returned = true;
        QVERIFY(program.windows.about.window() == nullptr);
        QVERIFY(!anyWindowShows());
    }

    // Ticks that fall due while the table is open are dropped: no second table, no splash.
    void openTableSeesNoFurtherTicks() {
        TestProgram program(20ms);
        program.windows.start();
        ModalScript script;
        script.step(
            "the table shows", [&] { return isShowingActive(program.windows.zarvo1.window()); },
            [&] {
                TableWindow* table = program.windows.zarvo1.window();
                // A tick that ran would show the table again inside a loop of its own.
                const int loopLevel = QThread::currentThread()->loopLevel();
                int deepestLoop = loopLevel;
                QTimer probe;
                connect(&probe, &QTimer::timeout, [&] {
                    deepestLoop = std::max(deepestLoop, QThread::currentThread()->loopLevel());
                });
                probe.start(5);
                QTest::qWait(500);
                QCOMPARE(deepestLoop, loopLevel);
                QCOMPARE(program.windows.zarvo1.window(), table);
                QCOMPARE(program.dice.reseeds, 1);
                QVERIFY(!program.windows.Title.window()->isVisible());
                QVERIFY(isShowingActive(table));
                stopAllWindows();
            });
        QVERIFY(script.finish());
    }
};

QTEST_MAIN(LifecycleTest)
#include "LifecycleTest.moc"
