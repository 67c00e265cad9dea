#include "ProgramRun.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The real executable, started as the player starts it (ProgramRun.h): its command line and
// display, and how it meets a session bus and ends.

namespace {

using Clock = XClient::Clock;

const QString noDisplay = QStringLiteral("Zarvo could not open a graphical display: ");

// A socket that takes connections and never says a word: a bus whose daemon hangs.
class SilentSocket {
public:
    explicit SilentSocket(const QString& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy(name.begin(), name.end(), address.sun_path);
        m_listening =
            ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(m_fd, 8) == 0;
    }
    ~SilentSocket() { ::close(m_fd); }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;
    bool isListening() const { return m_listening; }

private:
    int m_fd;
    bool m_listening = false;
};

// A session bus daemon of the test's own, stopped once it listens.
class StoppedBus {
public:
    explicit StoppedBus(const QString& path) {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {"--session", "--nofork", "--address=unix:path=" + path});
        for (int tries = 0; tries < 100 && !QFile::exists(path); ++tries) {
            QTest::qWait(50);
        }
        m_stopped = QFile::exists(path) && ::kill(pid_t(m_daemon.processId()), SIGSTOP) == 0;
    }
    ~StoppedBus() {
        ::kill(pid_t(m_daemon.processId()), SIGCONT);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    StoppedBus(const StoppedBus&) = delete;
    StoppedBus& operator=(const StoppedBus&) = delete;
    bool isStopped() const { return m_stopped; }

private:
    QProcess m_daemon;
    bool m_stopped = false;
};

long long msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

} // namespace

class ProgramProcessTest : public QObject {
    Q_OBJECT

private slots:
    // The command line is the program's own: the toolkit's options do nothing, --version and
    // --help answer without a display. A display that cannot be opened is said in one line.
    // "plays" rows must show the splash, then the table centred, and end with Close and Yes;
    // "runs" rows must keep running unseen; the others must print `firstLine` and exit.
    void commandLineAndDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstLine");
        const QStringList noPlatform = {"-QT_QPA_PLATFORM", "-WAYLAND_DISPLAY"};
        const QStringList noDisplayAtAll = QStringList{"-DISPLAY"} + noPlatform;
        QTest::newRow("no display") << QStringList() << noDisplayAtAll << "exits" << 1
                                    << noDisplay + "an X display (DISPLAY is not set)";
        QTest::newRow("empty DISPLAY") << QStringList() << QStringList{"DISPLAY="} + noPlatform
                                       << "exits" << 1 << noDisplay + "the X display \"\"";
        QTest::newRow("blank DISPLAY") << QStringList() << QStringList{"DISPLAY= "} + noPlatform
                                       << "exits" << 1 << noDisplay + "the X display \" \"";
        QTest::newRow("no server at DISPLAY")
            << QStringList() << QStringList{"DISPLAY=:199"} + noPlatform << "exits" << 1
            << noDisplay + "the X display \":199\"";
        QTest::newRow("dead Wayland socket")
            << QStringList()
            << QStringList{"-DISPLAY", "-QT_QPA_PLATFORM", "WAYLAND_DISPLAY=zarvo-no-such-socket"}
            << "exits" << 1
            << noDisplay + "the Wayland display \"zarvo-no-such-socket\", nor an X display "
                           "(DISPLAY is not set)";
        QTest::newRow("a platform list naming none")
            << QStringList() << QStringList{"-DISPLAY", "-WAYLAND_DISPLAY", "QT_QPA_PLATFORM=;;"}
            << "exits" << 1 << noDisplay + "QT_QPA_PLATFORM \";;\" names no platform";
        QTest::newRow("platforms with options")
            << QStringList()
            << QStringList{"-DISPLAY", "-WAYLAND_DISPLAY", "QT_QPA_PLATFORM=nosuch:x=1;xcb:y=2"}
            << "exits" << 1
            << noDisplay + "the platform \"nosuch\", nor an X display (DISPLAY is not set)";
        QTest::newRow("a platform without a screen")
            << QStringList()
            << QStringList{"-DISPLAY", "-WAYLAND_DISPLAY", "QT_QPA_PLATFORM=linuxfb:fb=/dev/null"}
            << "exits" << 1 << noDisplay + "the platform \"linuxfb\", which has no screen";
        QTest::newRow("only the offscreen platform")
            << QStringList()
            << QStringList{"-DISPLAY", "-WAYLAND_DISPLAY", "QT_QPA_PLATFORM=offscreen"} << "runs"
            << 0 << QString();
        QTest::newRow("--version without display")
            << QStringList{"--version"} << noDisplayAtAll << "exits" << 0 << "Zarvo 1.0";
        QTest::newRow("--help without display")
            << QStringList{"--help"} << noDisplayAtAll << "exits" << 0
            << "Usage: zarvo [--version | --help]";
        QTest::newRow("toolkit's title and geometry")
            << QStringList{"-qwindowtitle", "X", "-geometry", "400x400+0+0"} << QStringList()
            << "plays" << 0 << QString();
        QTest::newRow("toolkit's platform")
            << QStringList{"-platform", "offscreen"} << QStringList() << "plays" << 0 << QString();
        QTest::newRow("unknown argument")
            << QStringList{"--frobnicate"} << QStringList() << "plays" << 0 << QString();
    }
    void commandLineAndDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QString, outcome);
        QFETCH(int, status);
        QFETCH(QString, firstLine);
        // A Wayland socket is looked for here, so the dead one is dead for sure.
        QTemporaryDir runtimeDir;
        WatchedZarvo run(
            environmentWith(environment + QStringList{"XDG_RUNTIME_DIR=" + runtimeDir.path()}),
            arguments);
        QProcess& process = run.zarvo.process();
        QVERIFY(process.waitForStarted());
        if (outcome == u"runs") {
            // Once started it runs until it is ended; a second is long past any refusal.
            QVERIFY2(!process.waitForFinished(1000), exitReport(process).constData());
            QVERIFY2(!process.readAllStandardError().contains(noDisplay.toUtf8()),
                     "it printed the refusal");
            return;
        }
        if (outcome == u"plays") {
            QVERIFY(run.x.isConnected());
            const auto shown = run.splashThenTable();
            QVERIFY2(shown, "no splash followed by a table");
            const XClient::WindowId table = shown->second.window;
            // Centred on the 1024 x 768 screen without a window manager, whatever -geometry said.
            QCOMPARE(run.x.clientArea(table).topLeft(), QPoint(359, 246));
            closeThenYes(run, table);
        }
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        if (outcome == u"exits") {
            const QByteArray output =
                status == 0 ? process.readAllStandardOutput() : process.readAllStandardError();
            QCOMPARE(QString::fromLocal8Bit(output).section('\n', 0, 0), firstLine);
            if (status != 0) {
                QCOMPARE(output.count('\n'), 1);
            }
        }
    }

    // What the toolkit says while it starts is held until the display has opened, then said.
    void toolkitWarningsAtStartAreShown() {
        Zarvo zarvo(environmentWith({"-DISPLAY", "-WAYLAND_DISPLAY", "QT_QPA_PLATFORM=offscreen",
                                     "QT_SCALE_FACTOR_ROUNDING_POLICY=Bogus"}));
        QProcess& process = zarvo.process();
        const QByteArray warning = "Unknown scale factor rounding policy: Bogus";
        QByteArray error;
        const auto deadline = Clock::now() + windowTimeout;
        while (!error.contains(warning) && process.state() != QProcess::NotRunning &&
               Clock::now() < deadline) {
            process.waitForReadyRead(100);
            error += process.readAllStandardError();
        }
        QVERIFY2(error.contains(warning), error.constData());
    }

    // An answer that cannot be written is an error, not a silent success.
    void commandLineAnswerLost_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("outputClosed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("--version to a full disk") << "--version" << false << "No space left";
        QTest::newRow("--help to a full disk") << "--help" << false << "No space left";
        QTest::newRow("--version to a closed output") << "--version" << true << "Bad file";
    }
    void commandLineAnswerLost() {
        QFETCH(QString, argument);
        QFETCH(bool, outputClosed);
        QFETCH(QString, reason);
        QProcess process;
        if (outputClosed) {
            process.start(QStringLiteral("/bin/sh"), {"-c", "exec \"$0\" \"$1\" >&-",
                                                      QStringLiteral(ZARVO_EXECUTABLE), argument});
        } else {
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
            process.start(QStringLiteral(ZARVO_EXECUTABLE), {argument});
        }
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(error.startsWith(QStringLiteral("zarvo: write error: ") + reason),
                 qPrintable(error));
    }

    // A session bus that takes the connection and never answers would hold the first window
    // back for ever: it is given up within a second, and said so.
    void sessionBusThatNeverAnswers_data() {
        QTest::addColumn<bool>("daemonStopped");
        QTest::newRow("a socket that never answers") << false;
        QTest::newRow("a stopped bus daemon") << true;
    }
    void sessionBusThatNeverAnswers() {
        QFETCH(bool, daemonStopped);
        QTemporaryDir dir;
        const QString busPath = dir.filePath(QStringLiteral("bus"));
        std::optional<SilentSocket> silent;
        std::optional<StoppedBus> stopped;
        if (daemonStopped) {
            QVERIFY2(stopped.emplace(busPath).isStopped(), "no bus daemon to stop");
        } else {
            QVERIFY(silent.emplace(busPath).isListening());
        }
        WatchedZarvo run(environmentWith({"DBUS_SESSION_BUS_ADDRESS=unix:path=" + busPath}), {});
        QVERIFY(run.x.isConnected());
        const auto shown = run.splashThenTable();
        QVERIFY2(shown, "no splash followed by a table");
        closeThenYes(run, shown->second.window);
        QProcess& process = run.zarvo.process();
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(process.readAllStandardError().contains("does not answer; accessibility is off"),
                 "the bus given up was not said");
    }

    // Without a session bus none is started for the program: where dbus-launch is installed, as
    // on most desktops, libdbus would start one that outlives the program and writes its
    // address under HOME.
    void noSessionBusStartsNone() {
        QTemporaryDir home;
        QTemporaryDir runtimeDir;
        WatchedZarvo run(environmentWith({"-DBUS_SESSION_BUS_ADDRESS", "HOME=" + home.path(),
                                          "XDG_RUNTIME_DIR=" + runtimeDir.path()}),
                         {});
        QVERIFY(run.x.isConnected());
        const auto shown = run.splashThenTable();
        QVERIFY2(shown, "no splash followed by a table");
        closeThenYes(run, shown->second.window);
        QVERIFY(run.zarvo.process().waitForFinished(10000));
        QCOMPARE(
            QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    // The splash's timer is 2000 ms and precise: no table before 1900 ms. How close to 2000 ms
    // it comes is a figure of the benchmark.
    void tableMapsNoSoonerThanTwoSecondsAfterTheSplash() {
        WatchedZarvo run;
        QVERIFY(run.x.isConnected());
        const auto shown = run.splashThenTable();
        QVERIFY2(shown, "no splash followed by a table");
        const long long gap = msBetween(shown->first.at, shown->second.at);
        QVERIFY2(gap >= 1900,
                 qPrintable(QStringLiteral("the table mapped %1 ms after the splash").arg(gap)));
    }

    // The hidden splash keeps the program alive: the close box drops the table, and the next
    // tick brings a fresh one.
    void closeBoxBringsAFreshTable() {
        WatchedZarvo run;
        QVERIFY(run.x.isConnected());
        const auto table = run.nextMapped(layoutTable().title("zarvo1"));
        QVERIFY2(table, "no table window mapped");
        run.x.requestClose(table->window);
        QVERIFY2(run.x.waitUntilGone(table->window, Clock::now() + windowTimeout),
                 "the close box left the table showing");
        // Longer than a tick, so a program that quits has done so by then.
        QProcess& process = run.zarvo.process();
        QVERIFY2(!process.waitForFinished(2500), exitReport(process).constData());
        QVERIFY2(run.nextMapped(layoutTable().title("zarvo1")),
                 "no fresh table after the close box");
    }

    // Close, then Yes, by keyboard: the program is gone at once, with exit status 0.
    void yesEndsTheProgramWithStatusZero() {
        WatchedZarvo run;
        QVERIFY(run.x.isConnected());
        const auto table = run.nextMapped(layoutTable().title("zarvo1"));
        QVERIFY2(table, "no table window mapped");
        closeThenYes(run, table->window);
        QProcess& process = run.zarvo.process();
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(ProgramProcessTest)
#include "ProgramProcessTest.moc"
