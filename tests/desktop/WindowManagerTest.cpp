#include "LayoutTable.h"
#include "ProgramOnX.h"
#include "XClient.h"

#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <thread>

// The real program under a real window manager, watched and driven from outside, as a user
// on that desktop meets it. The steps follow one run of the program, in order.

namespace {

using namespace std::chrono_literals;
using namespace programOnX;
using Clock = XClient::Clock;
using WindowId = XClient::WindowId;

// A place in the middle of the table's bottom edge, below the About dialog, away from every
// control.
QPoint tableBottom() {
    const QSize table = layoutTable().clientSize("zarvo1");
    return {table.width() / 2, table.height() - 6};
}

bool has(const std::vector<std::string>& states, const std::string& state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

qsizetype stackingIndex(const std::vector<WindowId>& stacking, WindowId window) {
    return std::find(stacking.begin(), stacking.end(), window) - stacking.begin();
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    XClient m_x;
    QProcess m_zarvo;
    WindowId m_table = XClient::noWindow;
    WindowId m_about = XClient::noWindow;
    QPoint m_draggedAbout;

    // The next window the program maps with the title of its window of this name.
    WindowId waitForWindow(const char* name) {
        const std::string caption = layoutTable().title(name);
        const auto mapped = m_x.nextMapped(caption, Clock::now() + windowTimeout);
        if (!mapped) {
            QTest::qFail(("no window " + caption).c_str(), __FILE__, __LINE__);
            return XClient::noWindow;
        }
        std::this_thread::sleep_for(settle);
        return mapped->window;
    }

    bool waitUntilGone(WindowId window) {
        return m_x.waitUntilGone(window, Clock::now() + windowTimeout);
    }

    // A window manager behind with its input is still moving a window well after the last event
    // of the drag: a place read or a click on the window before it stands still would miss. Where
    // it stops is the manager's choice (it may hold a window at another one's edge).
    bool waitUntilMoved(WindowId window, QPoint from) {
        const auto deadline = Clock::now() + windowTimeout;
        QPoint last = from;
        auto lastMove = Clock::now();
        while (Clock::now() < deadline) {
            const QPoint now = m_x.outerFrame(window).topLeft();
            if (now != last) {
                last = now;
                lastMove = Clock::now();
            } else if (now != from && Clock::now() - lastMove >= settle) {
                return true;
            }
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    // Centred by the outer frame to the pixel: a fraction of a pixel rounds.
    void verifyCentred(const char* name, WindowId window) {
        const QRect outer = m_x.outerFrame(window);
        const QSize screen = m_x.screenSize();
        qInfo("%s: outer frame %dx%d at %d,%d, its centre %+.1f,%+.1f from the screen's", name,
              outer.width(), outer.height(), outer.left(), outer.top(),
              outer.left() + outer.width() / 2.0 - screen.width() / 2.0,
              outer.top() + outer.height() / 2.0 - screen.height() / 2.0);
        QCOMPARE(outer.topLeft(),
                 QPoint(int(std::lround(screen.width() / 2.0 - outer.width() / 2.0)),
                        int(std::lround(screen.height() / 2.0 - outer.height() / 2.0))));
    }

    void verifyWithoutTaskbarButton(WindowId window) {
        const std::vector<std::string> states = m_x.states(window);
        QVERIFY(has(states, "_NET_WM_STATE_SKIP_TASKBAR"));
        QVERIFY(has(states, "_NET_WM_STATE_SKIP_PAGER"));
    }

    // A click in the middle of a button of the program's window of this name.
    void clickButton(WindowId window, const char* name, const char* button) {
        clickControl(m_x, window, name, button);
    }

    WindowId showDialogOver(const char* button, const char* dialog) {
        clickButton(m_table, "zarvo1", button);
        return waitForWindow(dialog);
    }

private slots:
    void initTestCase() { QVERIFY2(m_x.isConnected(), "cannot open the X display"); }

    void splashCentredWithoutTaskbarButton() {
        m_zarvo.start(QStringLiteral(ZARVO_EXECUTABLE));
        QVERIFY(m_zarvo.waitForStarted());
        const WindowId splash = waitForWindow("Title");
        QVERIFY(splash != XClient::noWindow);
        verifyCentred("splash", splash);
        verifyWithoutTaskbarButton(splash);
    }

    void tableCentredWithTaskbarButton() {
        m_table = waitForWindow("zarvo1");
        QVERIFY(m_table != XClient::noWindow);
        verifyCentred("table", m_table);
        QVERIFY(!has(m_x.states(m_table), "_NET_WM_STATE_SKIP_TASKBAR"));
    }

    // The dialog belongs to the table, so a click on the table does not bury it.
    void aboutOwnedByTableAndKeptAbove() {
        m_about = showDialogOver("aboutcom", "about");
        QVERIFY(m_about != XClient::noWindow);
        verifyCentred("about", m_about);
        verifyWithoutTaskbarButton(m_about);
        QCOMPARE(m_x.transientFor(m_about), m_table);

        const QPoint onTable = m_x.clientArea(m_table).topLeft() + tableBottom();
        QVERIFY(!m_x.outerFrame(m_about).contains(onTable));
        m_x.click(onTable);
        const std::vector<WindowId> stacking = m_x.stacking();
        QVERIFY(stackingIndex(stacking, m_about) > stackingIndex(stacking, m_table));
    }

    // Hidden and shown again, a dialog stands where the user left it, to the pixel.
    void draggedDialogShowsAgainAtItsPlace() {
        const QRect outer = m_x.outerFrame(m_about);
        const int captionMiddle = (m_x.clientArea(m_about).top() - outer.top()) / 2;
        const QPoint grip = outer.topLeft() + QPoint(outer.width() / 2, captionMiddle);
        m_x.drag(
            grip, grip + QPoint(-170, 120),
            [&] { return m_x.outerFrame(m_about).topLeft() != outer.topLeft(); },
            Clock::now() + windowTimeout);
        QVERIFY(waitUntilMoved(m_about, outer.topLeft()));
        m_draggedAbout = m_x.clientArea(m_about).topLeft();
        QVERIFY(m_draggedAbout != outer.topLeft());
        clickButton(m_about, "about", "Command1");
        QVERIFY(waitUntilGone(m_about));

        const WindowId again = showDialogOver("aboutcom", "about");
        QCOMPARE(m_x.clientArea(again).topLeft(), m_draggedAbout);
        clickButton(again, "about", "Command1");
        QVERIFY(waitUntilGone(again));
    }

    void quitOwnedByTable() {
        const WindowId quit = showDialogOver("closecom", "quit");
        QVERIFY(quit != XClient::noWindow);
        verifyCentred("quit", quit);
        verifyWithoutTaskbarButton(quit);
        QCOMPARE(m_x.transientFor(quit), m_table);
        clickButton(quit, "quit", "nocom");
        QVERIFY(waitUntilGone(quit));
    }

    // The hidden dialog serves the next table, belongs to it and keeps its place.
    void freshTableOwnsTheDialog() {
        const WindowId closed = m_table;
        m_x.requestClose(closed);
        QVERIFY(waitUntilGone(closed));
        m_table = waitForWindow("zarvo1");
        QVERIFY(m_table != XClient::noWindow && m_table != closed);
        verifyCentred("fresh table", m_table);

        const WindowId about = showDialogOver("aboutcom", "about");
        QCOMPARE(m_x.transientFor(about), m_table);
        QCOMPARE(m_x.clientArea(about).topLeft(), m_draggedAbout);
        clickButton(about, "about", "Command1");
        QVERIFY(waitUntilGone(about));
    }

    void yesEndsTheProgram() {
        const WindowId quit = showDialogOver("closecom", "quit");
        clickButton(quit, "quit", "yescom");
        QVERIFY(m_zarvo.waitForFinished(5000));
        QCOMPARE(m_zarvo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_zarvo.exitCode(), 0);
    }

    // Once the window manager has gone, a window shown for the first time is centred by its
    // client area: the frames of the manager gone are no guess for a window without one.
    void noFrameOfAManagerGone() {
        const int managerPid = qEnvironmentVariableIntValue("ZARVO_WINDOW_MANAGER_PID");
        QVERIFY2(managerPid > 0, "ZARVO_WINDOW_MANAGER_PID names no window manager");
        m_zarvo.start(QStringLiteral(ZARVO_EXECUTABLE));
        QVERIFY(m_zarvo.waitForStarted());
        waitForWindow("Title");
        m_table = waitForWindow("zarvo1");
        QVERIFY(m_table != XClient::noWindow);
        const WindowId about = showDialogOver("aboutcom", "about");
        clickButton(about, "about", "Command1");
        QVERIFY(waitUntilGone(about));

        QCOMPARE(::kill(managerPid, SIGTERM), 0);
        // The X server takes the windows out of the frames of a manager that has gone.
        const auto deadline = Clock::now() + windowTimeout;
        while (m_x.outerFrame(m_table) != m_x.clientArea(m_table) && Clock::now() < deadline) {
            std::this_thread::sleep_for(50ms);
        }
        QCOMPARE(m_x.outerFrame(m_table), m_x.clientArea(m_table));

        const WindowId quit = showDialogOver("closecom", "quit");
        QVERIFY(quit != XClient::noWindow);
        verifyCentred("quit without a window manager", quit);
        clickButton(quit, "quit", "yescom");
        QVERIFY(m_zarvo.waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(WindowManagerTest)
#include "WindowManagerTest.moc"
