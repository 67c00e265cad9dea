/*
 * Runs the executable as a child process and steers it through an X client by window captions,
 * focus and key presses. Each wait for a window or for focus gets its own deadline, counted from
 * the moment of the call. playStartToEnd chains the helpers, and the table window found at the
 * start is the one that must take the focus before keys are sent.
 */
#include "ZarvoProcess.h"

#include "LayoutTable.h"

#include <QTest>

Zarvo::Zarvo(const QProcessEnvironment& environment, const QStringList& arguments,
             const ChildSetUp& setUp) {
    // Environment and modifier act on the child only if set before start.
    m_process.setProcessEnvironment(environment);
    if (setUp) {
        m_process.setChildProcessModifier(setUp);
    }
    m_process.start(QStringLiteral(ZARVO_EXECUTABLE), arguments);
}

Zarvo::~Zarvo() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // kill does not wait, so this lets the child end before m_process is destroyed.
        m_process.waitForFinished();
    }
}

std::optional<XClient::MappedWindow> WatchedZarvo::nextMapped(const std::string& caption) {
    return x.nextMapped(caption, XClient::Clock::now() + windowTimeout);
}

bool WatchedZarvo::waitForFocus(XClient::WindowId window) {
    return x.waitForFocus(window, XClient::Clock::now() + windowTimeout);
}

std::optional<std::pair<XClient::MappedWindow, XClient::MappedWindow>>
WatchedZarvo::splashThenTable() {
    // No caption is given here, so whichever window is mapped first must prove to be the splash.
    const auto splash = x.nextMapped(XClient::Clock::now() + windowTimeout);
    if (!splash || x.caption(splash->window) != layoutTable().title("Title")) {
        return std::nullopt;
    }
    const auto table = nextMapped(layoutTable().title("zarvo1"));
    if (!table) {
        return std::nullopt;
    }
    return std::pair(*splash, *table);
}

QByteArray exitReport(QProcess& process) {
    // Reading drains standard error, so a second report would lack this text.
    return "the program ended with status " + QByteArray::number(process.exitCode()) + ": " +
           process.readAllStandardError();
}

QProcessEnvironment environmentWith(const QStringList& changes) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& change : changes) {
        if (change.startsWith('-')) {
            environment.remove(change.mid(1));
        } else {
            // Only the first equals sign splits: "A=b=c" sets A to "b=c".
            environment.insert(change.section('=', 0, 0), change.section('=', 1));
        }
    }
    return environment;
}

void closeThenYes(WatchedZarvo& run, XClient::WindowId table) {
    QVERIFY2(run.waitForFocus(table), "no table took the keyboard focus");
    QVERIFY(run.x.tapKeys("Shift_L+Tab"));
    QVERIFY(run.x.tapKeys("space"));
    const auto quit = run.nextMapped(layoutTable().title("quit"));
    QVERIFY2(quit && run.waitForFocus(quit->window), "Close brought no Quit dialog to the keys");
    QVERIFY(run.x.tapKeys("space"));
}

void playStartToEnd(WatchedZarvo& run) {
    QVERIFY(run.x.isConnected());
    const auto shown = run.splashThenTable();
    QVERIFY2(shown, "no splash followed by a table");
    closeThenYes(run, shown->second.window);
    QProcess& process = run.zarvo.process();
    QVERIFY(process.waitForFinished(10000));
    // The exit code has meaning only after a normal exit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}
