#include "FakeServer.h"
#include "ZarvoProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

// The real program's start where what it reaches goes wrong: a bus or a display that keeps
// silent, hangs up or answers nonsense, a standard error nobody reads, limits too low to start
// in. Each ends in the game's splash or in one line and exit status 1, never in a hang.

namespace {

using Manner = FakeServer::Manner;

const QByteArray busGivenUp = "does not answer; accessibility is off";

// A session bus daemon of the test's own at `address`, stopped once it listens where `stop`.
class BusDaemon {
public:
    BusDaemon(const QString& address, bool stop) {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {"--session", "--nofork", "--print-address=1", "--address=" + address});
        // It prints its address once it listens.
        m_ready = m_daemon.waitForReadyRead(10000) &&
                  (!stop || ::kill(pid_t(m_daemon.processId()), SIGSTOP) == 0);
    }
    ~BusDaemon() {
        ::kill(pid_t(m_daemon.processId()), SIGCONT);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    BusDaemon(const BusDaemon&) = delete;
    BusDaemon& operator=(const BusDaemon&) = delete;
    bool isReady() const { return m_ready; }

private:
    QProcess m_daemon;
    bool m_ready = false;
};

// What the program said on standard error by the time it ended, the end awaited.
QString finalError(QProcess& process) {
    process.waitForFinished(int(std::chrono::milliseconds(windowTimeout).count()));
    return QString::fromLocal8Bit(process.readAllStandardError());
}

// The program refused to start with `line` alone.
void checkRefusal(QProcess& process, const QString& line) {
    const QString error = finalError(process);
    QVERIFY2(process.state() == QProcess::NotRunning, "the program still runs");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(error, line + QLatin1Char('\n'));
}

} // namespace

Q_DECLARE_METATYPE(FakeServer::Manner)

class HostileStartTest : public QObject {
    Q_OBJECT

private slots:
    // A session bus that does not answer as a bus would hold the first window back for ever,
    // in the accessibility bridge: it is given up within a second, and said so. One that answers
    // is kept, wherever it listens.
    void sessionBus_data() {
        QTest::addColumn<QString>("daemon");
        QTest::addColumn<Manner>("manner");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("a socket that never answers")
            << QString() << Manner::silent << QByteArray() << true;
        QTest::newRow("a stopped bus daemon")
            << "stopped" << Manner::silent << QByteArray() << true;
        QTest::newRow("a bus that hangs up")
            << QString() << Manner::hangsUp << QByteArray() << true;
        QTest::newRow("a bus that takes the user, then stalls")
            << QString() << Manner::replies << QByteArray("OK 0123456789abcdef0123456789abcdef\r\n")
            << true;
        QTest::newRow("a socket that answers no D-Bus")
            << QString() << Manner::replies << QByteArray("HTTP/1.0 400 Bad Request\r\n\r\n")
            << true;
        QTest::newRow("a bus daemon on an abstract socket")
            << "abstract" << Manner::silent << QByteArray() << false;
    }
    void sessionBus() {
        QFETCH(QString, daemon);
        QFETCH(Manner, manner);
        QFETCH(QByteArray, reply);
        QFETCH(bool, givenUp);
        QTemporaryDir dir;
        const QString busPath = dir.filePath(QStringLiteral("bus"));
        const QString address = (daemon == u"abstract" ? "unix:abstract=" : "unix:path=") + busPath;
        std::optional<FakeServer> fake;
        std::optional<BusDaemon> bus;
        if (daemon.isEmpty()) {
            QVERIFY(fake.emplace(busPath, manner, reply).isListening());
        } else {
            QVERIFY2(bus.emplace(address, daemon == u"stopped").isReady(), "no bus daemon");
        }
        WatchedZarvo run(environmentWith({"DBUS_SESSION_BUS_ADDRESS=" + address}), {});
        playStartToEnd(run);
        QCOMPARE(run.zarvo.process().readAllStandardError().contains(busGivenUp), givenUp);
    }

    // Without a session bus none is started for the program: where dbus-launch is installed, as
    // on most desktops, libdbus would start one that outlives the program and writes its
    // address under HOME. A dbus-launch of the test's own, found on PATH as libdbus looks for
    // it, writes there too if it is started. A file where the runtime folder's bus would be is
    // no bus either, and nothing is said of it.
    void noSessionBusStartsNone_data() {
        QTest::addColumn<bool>("fileAsBus");
        QTest::newRow("no bus") << false;
        QTest::newRow("a file in the bus's place") << true;
    }
    void noSessionBusStartsNone() {
        QFETCH(bool, fileAsBus);
        QTemporaryDir home;
        QTemporaryDir runtimeDir;
        QTemporaryDir programs;
        QFile launcher(programs.filePath(QStringLiteral("dbus-launch")));
        QVERIFY(launcher.open(QIODevice::WriteOnly));
        launcher.write("#!/bin/sh\necho \"$@\" >\"$HOME/dbus-launch-was-started\"\nexit 1\n");
        launcher.close();
        QVERIFY(launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (fileAsBus) {
            QFile bus(runtimeDir.filePath(QStringLiteral("bus")));
            QVERIFY(bus.open(QIODevice::WriteOnly));
        }
        WatchedZarvo run(environmentWith({"-DBUS_SESSION_BUS_ADDRESS", "HOME=" + home.path(),
                                          "XDG_RUNTIME_DIR=" + runtimeDir.path(),
                                          "PATH=" + programs.path() + ':' + qgetenv("PATH")}),
                         {});
        playStartToEnd(run);
        QCOMPARE(
            QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
        QVERIFY2(!run.zarvo.process().readAllStandardError().contains("session bus"),
                 "a bus that is not there was said not to answer");
    }

    // A display that takes the connection and never answers would keep the program waiting for
    // ever, and a Wayland display that hangs up at once would end it without a word.
    void displayThatDoesNotAnswer_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<Manner>("manner");
        QTest::addColumn<QString>("what");
        QTest::newRow("a silent X display") << "x" << Manner::silent << "which does not answer";
        QTest::newRow("a silent X display over TCP")
            << "x over tcp" << Manner::silent << "which does not answer";
        QTest::newRow("a silent Wayland display")
            << "wayland" << Manner::silent << "which does not answer";
        QTest::newRow("a Wayland display that hangs up")
            << "wayland" << Manner::hangsUp << "which closed the connection";
        // A Wayland session that names no display: the one of the default name is asked.
        QTest::newRow("a silent Wayland display of the default name")
            << "wayland session" << Manner::silent << "which does not answer";
    }
    void displayThatDoesNotAnswer() {
        QFETCH(QString, display);
        QFETCH(Manner, manner);
        QFETCH(QString, what);
        QTemporaryDir runtimeDir;
        const QString socketName = QStringLiteral("zarvo-test-display");
        std::optional<FakeServer> server;
        QString named;
        QStringList environment{"XDG_RUNTIME_DIR=" + runtimeDir.path()};
        if (display == u"wayland") {
            server.emplace(runtimeDir.filePath(socketName), manner);
            named = "the Wayland display \"" + socketName + '"';
            environment << "-DISPLAY"
                        << "QT_QPA_PLATFORM=wayland"
                        << "WAYLAND_DISPLAY=" + socketName;
        } else if (display == u"wayland session") {
            server.emplace(runtimeDir.filePath(QStringLiteral("wayland-0")), manner);
            named = QStringLiteral("the Wayland display \"wayland-0\"");
            environment << "-DISPLAY"
                        << "-QT_QPA_PLATFORM"
                        << "-WAYLAND_DISPLAY"
                        << "XDG_SESSION_TYPE=wayland";
        } else {
            server.emplace(FakeServer::OnFreeXDisplay{display == u"x over tcp"}, manner);
            named = "the X display \"" + server->display() + '"';
            environment << "DISPLAY=" + server->display() << "QT_QPA_PLATFORM=xcb"
                        << "-WAYLAND_DISPLAY";
        }
        QVERIFY(server->isListening());
        Zarvo zarvo(environmentWith(environment));
        checkRefusal(zarvo.process(), noDisplay + named + ", " + what);
    }

    // Standard error a pipe nobody reads: the first warning, the program's own or the toolkit's,
    // must not end the game.
    void closedStandardError_data() {
        QTest::addColumn<QString>("warnedOf");
        QTest::newRow("the program's own warning") << "QT_SCALE_FACTOR=scale";
        QTest::newRow("the toolkit's warning") << "QT_SCALE_FACTOR_ROUNDING_POLICY=Bogus";
    }
    void closedStandardError() {
        QFETCH(QString, warnedOf);
        int unread[2];
        QVERIFY(::pipe2(unread, O_CLOEXEC) == 0);
        ::close(unread[0]);
        const int writeEnd = unread[1];
        WatchedZarvo run(environmentWith({warnedOf}), {}, [writeEnd] {
            // As a shell leaves it: SIGPIPE ends a writer unless the program sees to it.
            ::signal(SIGPIPE, SIG_DFL);
            ::dup2(writeEnd, STDERR_FILENO);
        });
        ::close(writeEnd);
        playStartToEnd(run);
    }

    // Too few descriptors or too little memory to start in: one line naming the limit.
    void limitTooLowToStart_data() {
        QTest::addColumn<int>("resource");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("line");
        for (const int files : {4, 5, 6, 7}) {
            QTest::addRow("ulimit -n %d", files)
                << int(RLIMIT_NOFILE) << files
                << QStringLiteral("Zarvo cannot start: it needs 32 free file descriptors, and the "
                                  "limit (ulimit -n %1) leaves %2")
                       .arg(files)
                       .arg(files - 3);
        }
        QTest::newRow("ulimit -v 102400")
            << int(RLIMIT_AS) << 102400 * 1024
            << "Zarvo cannot start: it needs 256 MB of memory, and the limit (ulimit -v 102400) "
               "allows 100 MB";
        QTest::newRow("ulimit -d 10240")
            << int(RLIMIT_DATA) << 10240 * 1024
            << "Zarvo cannot start: it needs 64 MB of memory, and the limit (ulimit -d 10240) "
               "allows 10 MB";
    }
    void limitTooLowToStart() {
        QFETCH(int, resource);
        QFETCH(int, limit);
        QFETCH(QString, line);
#if defined(__SANITIZE_ADDRESS__)
        if (resource != RLIMIT_NOFILE) {
            QSKIP("the address sanitizer's shadow memory alone passes any such limit");
        }
#endif
        Zarvo zarvo(QProcessEnvironment::systemEnvironment(), {}, [resource, limit] {
            // The program gets the standard three alone, as from a shell, whatever the test's
            // runner left open: the row's limit is then what the program has to start in.
            for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd) {
                const int flags = ::fcntl(fd, F_GETFD);
                if (flags >= 0 && (flags & FD_CLOEXEC) == 0) {
                    ::close(fd);
                }
            }
            const rlimit low{rlim_t(limit), rlim_t(limit)};
            ::setrlimit(resource, &low);
        });
        checkRefusal(zarvo.process(), line);
    }
};

QTEST_GUILESS_MAIN(HostileStartTest)
#include "HostileStartTest.moc"
