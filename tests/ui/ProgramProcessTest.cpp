#include "XClient.h"

#include <QProcess>
#include <QTest>

// The real executable, started as the player starts it and watched from outside through the X
// server: what main and the program's defaults do, which no test that builds its own windows sees.

namespace {

using namespace std::chrono_literals;
using Clock = XClient::Clock;

constexpr auto windowTimeout = 20s;
const std::string splashCaption = "Zarvo";
const std::string tableCaption = "Zarvo v. 1.0";
const std::string quitCaption = "Quit?";
const char* const refusal = "graphical display";

// The executable under test; killed at the end of the test if it still runs.
class Zarvo {
public:
    explicit Zarvo(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(ZARVO_EXECUTABLE));
    }
    ~Zarvo() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

// The program started under the eyes of an X client, which then sees every window it maps.
struct WatchedZarvo {
    XClient x;
    Zarvo zarvo;

    std::optional<XClient::MappedWindow> nextMapped(const std::string& caption) {
        return x.nextMapped(caption, Clock::now() + windowTimeout);
    }
    bool waitForFocus(XClient::WindowId window) {
        return x.waitForFocus(window, Clock::now() + windowTimeout);
    }
};

QByteArray exitReport(QProcess& process) {
    return "the program ended with status " + QByteArray::number(process.exitCode()) + ": " +
           process.readAllStandardError();
}

long long msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

} // namespace

class ProgramProcessTest : public QObject {
    Q_OBJECT

private slots:
    // Without DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM Qt would abort with a backtrace, so
    // the program refuses in one line; any one of them is somewhere to show, and it starts.
    void startsOnlyWithSomewhereToShow_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("starts");
        QTest::newRow("none of the three") << QStringList() << false;
        QTest::newRow("only the offscreen platform")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")} << true;
        QTest::newRow("only DISPLAY")
            << QStringList{QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY")} << true;
    }
    void startsOnlyWithSomewhereToShow() {
        QFETCH(QStringList, environment);
        QFETCH(bool, starts);
        QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            settings.remove(QLatin1String(name));
        }
        for (const QString& setting : environment) {
            settings.insert(setting.section('=', 0, 0), setting.section('=', 1));
        }
        Zarvo zarvo(settings);
        QProcess& process = zarvo.process();
        QVERIFY(process.waitForStarted());
        if (starts) {
            // Once started it runs until it is ended; a second is long past any refusal.
            QVERIFY2(!process.waitForFinished(1000), exitReport(process).constData());
            QVERIFY2(!process.readAllStandardError().contains(refusal), "it printed the refusal");
            return;
        }
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QByteArray message = process.readAllStandardError();
        QCOMPARE(message.count('\n'), 1);
        QVERIFY2(message.contains(refusal), message.constData());
    }

    // The splash's timer is 2000 ms and precise: no table before 1900 ms. How close to 2000 ms
    // it comes is a figure of the benchmark.
    void tableMapsNoSoonerThanTwoSecondsAfterTheSplash() {
        WatchedZarvo run;
        QVERIFY(run.x.isConnected());
        const auto splash = run.x.nextMapped(Clock::now() + windowTimeout);
        QVERIFY2(splash, "no window mapped");
        QCOMPARE(run.x.caption(splash->window), splashCaption);
        const auto table = run.nextMapped(tableCaption);
        QVERIFY2(table, "no table window mapped");
        const long long gap = msBetween(splash->at, table->at);
        QVERIFY2(gap >= 1900,
                 qPrintable(QStringLiteral("the table mapped %1 ms after the splash").arg(gap)));
    }

    // The hidden splash keeps the program alive: the close box drops the table, and the next
    // tick brings a fresh one.
    void closeBoxBringsAFreshTable() {
        WatchedZarvo run;
        QVERIFY(run.x.isConnected());
        const auto table = run.nextMapped(tableCaption);
        QVERIFY2(table, "no table window mapped");
        run.x.requestClose(table->window);
        QVERIFY2(run.x.waitUntilGone(table->window, Clock::now() + windowTimeout),
                 "the close box left the table showing");
        // Longer than a tick, so a program that quits has done so by then.
        QProcess& process = run.zarvo.process();
        QVERIFY2(!process.waitForFinished(2500), exitReport(process).constData());
        QVERIFY2(run.nextMapped(tableCaption), "no fresh table after the close box");
    }

    // Close, then Yes, by keyboard: the program is gone at once, with exit status 0.
    void yesEndsTheProgramWithStatusZero() {
        WatchedZarvo run;
        QVERIFY(run.x.isConnected());
        const auto table = run.nextMapped(tableCaption);
        QVERIFY2(table && run.waitForFocus(table->window), "no table took the keyboard focus");
        // The focus starts in the bet box; one step back in the tab order is Close.
        QVERIFY(run.x.tapKeys("Shift_L+Tab"));
        QVERIFY(run.x.tapKeys("space"));
        const auto quit = run.nextMapped(quitCaption);
        QVERIFY2(quit && run.waitForFocus(quit->window),
                 "Close brought no Quit dialog to the keys");
        // The focus starts on Yes.
        QVERIFY(run.x.tapKeys("space"));
        QProcess& process = run.zarvo.process();
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(ProgramProcessTest)
#include "ProgramProcessTest.moc"
