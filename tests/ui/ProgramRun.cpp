/*
 * Runs the real executable as a child process and plays it from outside, through an X client that
 * sees its windows appear and sends them keys. A test builds the environment, starts the program,
 * waits for the splash and then the table, and can end it with closeThenYes. Each wait for a
 * window or its focus gets a windowTimeout of its own, counted from its start.
 */
#include "ProgramRun.h"

#include <QTest>

using Clock = XClient::Clock;

Zarvo::Zarvo(const QProcessEnvironment& environment, const QStringList& arguments) {
    m_process.setProcessEnvironment(environment);
    m_process.start(QStringLiteral(ZARVO_EXECUTABLE), arguments);
}

Zarvo::~Zarvo() {
    // A test that returned early leaves the program running; it is killed and waited for here,
    // before the QProcess itself goes.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

std::optional<XClient::MappedWindow> WatchedZarvo::nextMapped(const std::string& caption) {
    return x.nextMapped(caption, Clock::now() + windowTimeout);
}

bool WatchedZarvo::waitForFocus(XClient::WindowId window) {
    return x.waitForFocus(window, Clock::now() + windowTimeout);
}

std::optional<std::pair<XClient::MappedWindow, XClient::MappedWindow>>
WatchedZarvo::splashThenTable() {
    const auto splash = x.nextMapped(Clock::now() + windowTimeout);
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
    return "the program ended with status " + QByteArray::number(process.exitCode()) + ": " +
           process.readAllStandardError();
}

QProcessEnvironment environmentWith(const QStringList& changes) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& change : changes) {
        if (change.startsWith('-')) {
            environment.remove(change.mid(1));
        } else {
            // The value is all that follows the first '=': "A=unix:path=/x" sets A to
            // "unix:path=/x", and "DISPLAY=" sets an empty value rather than removing the
            // variable.
            environment.insert(change.section('=', 0, 0), change.section('=', 1));
        }
    }
    return environment;
}

void closeThenYes(WatchedZarvo& run, XClient::WindowId table) {
    QVERIFY2(run.waitForFocus(table), "no table took the keyboard focus");
    // Focus starts on the bet box, so one step back wraps round to Close, which the space then
    // presses.
    QVERIFY(run.x.tapKeys("Shift_L+Tab"));
    QVERIFY(run.x.tapKeys("space"));
    const auto quit = run.nextMapped(layoutTable().title("quit"));
    QVERIFY2(quit && run.waitForFocus(quit->window), "Close brought no Quit dialog to the keys");
    QVERIFY(run.x.tapKeys("space"));
}
