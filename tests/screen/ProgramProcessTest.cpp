#include "LayoutTable.h"
#include "ZarvoProcess.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The command line, the display and the toolkit's defaults as the player meets them.

namespace {

using Clock = XClient::Clock;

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
