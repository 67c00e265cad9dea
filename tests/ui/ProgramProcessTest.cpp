#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The real executable, started as the player starts it.

namespace {

QString xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0) {
        QTest::qFail(qPrintable("xdotool " + arguments.join(' ') + " failed"), __FILE__, __LINE__);
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// The top-left corner of the client area of the visible window with this caption.
QPoint waitForWindow(const QString& captionPattern) {
    const QString id = xdotool({"search", "--sync", "--onlyvisible", "--name", captionPattern})
                           .split('\n')
                           .first();
    const QString geometry = xdotool({"getwindowgeometry", "--shell", id});
    const auto value = [&](const char* name) {
        return QRegularExpression(QStringLiteral("%1=(\\d+)").arg(QLatin1String(name)))
            .match(geometry)
            .captured(1)
            .toInt();
    };
    return {value("X"), value("Y")};
}

// The caption of the first window the process with this id shows.
QString firstWindowCaption(qint64 processId) {
    const QString id =
        xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(processId)})
            .split('\n')
            .first();
    return xdotool({"getwindowname", id}).trimmed();
}

void clickOnScreen(QPoint at) {
    xdotool(
        {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

} // namespace

class ProgramProcessTest : public QObject {
    Q_OBJECT

private slots:
    // What the program answers to its command line and to a display it cannot open. A row that
    // plays names the caption of the first window it shows; the game is then ended with Close
    // and Yes. The others name their first line of output.
    void commandLineAndDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstLine");
        const QString noDisplay = QStringLiteral("Zarvo could not open a graphical display: ");
        const QStringList noPlatform = {"-QT_QPA_PLATFORM", "-WAYLAND_DISPLAY"};
        QTest::newRow("no display")
            << QStringList() << QStringList{"-DISPLAY"} + noPlatform << false << 1
            << noDisplay + "an X display (DISPLAY is not set)";
        QTest::newRow("empty DISPLAY") << QStringList() << QStringList{"DISPLAY="} + noPlatform
                                       << false << 1 << noDisplay + "the X display \"\"";
        QTest::newRow("blank DISPLAY") << QStringList() << QStringList{"DISPLAY= "} + noPlatform
                                       << false << 1 << noDisplay + "the X display \" \"";
        QTest::newRow("no server at DISPLAY")
            << QStringList() << QStringList{"DISPLAY=:199"} + noPlatform << false << 1
            << noDisplay + "the X display \":199\"";
        QTest::newRow("dead Wayland socket")
            << QStringList()
            << QStringList{"-DISPLAY", "-QT_QPA_PLATFORM", "WAYLAND_DISPLAY=zarvo-no-such-socket"}
            << false << 1
            << noDisplay + "the Wayland display \"zarvo-no-such-socket\", nor an X display "
                           "(DISPLAY is not set)";
        QTest::newRow("--version without display")
            << QStringList{"--version"} << QStringList{"-DISPLAY"} + noPlatform << false << 0
            << "Zarvo 1.0";
        QTest::newRow("--help without display")
            << QStringList{"--help"} << QStringList{"-DISPLAY"} + noPlatform << false << 0
            << "Usage: zarvo [--version | --help]";
        QTest::newRow("toolkit's title and geometry")
            << QStringList{"-qwindowtitle", "X", "-geometry", "400x400+0+0"} << QStringList()
            << true << 0 << "Zarvo";
        QTest::newRow("toolkit's platform")
            << QStringList{"-platform", "offscreen"} << QStringList() << true << 0 << "Zarvo";
        QTest::newRow("unknown argument")
            << QStringList{"--frobnicate"} << QStringList() << true << 0 << "Zarvo";
    }

    void commandLineAndDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, plays);
        QFETCH(int, status);
        QFETCH(QString, firstLine);
        QTemporaryDir runtimeDir;
        QProcessEnvironment changed = QProcessEnvironment::systemEnvironment();
        // A Wayland socket is looked for here, so the dead one is dead for sure.
        changed.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        for (const QString& change : environment) {
            if (change.startsWith('-')) {
                changed.remove(change.mid(1));
            } else {
                changed.insert(change.section('=', 0, 0), change.section('=', 1));
            }
        }
        QProcess zarvo;
        zarvo.setProcessEnvironment(changed);
        zarvo.start(QStringLiteral(ZARVO_EXECUTABLE), arguments);
        QVERIFY(zarvo.waitForStarted());
        if (plays) {
            QCOMPARE(firstWindowCaption(zarvo.processId()), firstLine);
            const QPoint table = waitForWindow(QStringLiteral("^Zarvo v\\. 1\\.0$"));
            QCOMPARE(table, QPoint(359, 246));
            clickOnScreen(table + QPoint(64, 168));
            const QPoint quit = waitForWindow(QStringLiteral("^Quit\\?$"));
            clickOnScreen(quit + QPoint(48, 76));
        }
        QVERIFY(zarvo.waitForFinished(10000));
        QCOMPARE(zarvo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zarvo.exitCode(), status);
        if (!plays) {
            const QByteArray output =
                status == 0 ? zarvo.readAllStandardOutput() : zarvo.readAllStandardError();
            QCOMPARE(QString::fromLocal8Bit(output).section('\n', 0, 0), firstLine);
            if (status != 0) {
                QCOMPARE(output.count('\n'), 1);
            }
        }
    }

    // Close, then Yes: the program is gone at once, with exit status 0.
    void yesEndsTheProgramWithStatusZero() {
        QProcess zarvo;
        zarvo.start(QStringLiteral(ZARVO_EXECUTABLE));
        QVERIFY(zarvo.waitForStarted());
        const QPoint table = waitForWindow(QStringLiteral("^Zarvo v\\. 1\\.0$"));
        clickOnScreen(table + QPoint(64, 168));
        const QPoint quit = waitForWindow(QStringLiteral("^Quit\\?$"));
        clickOnScreen(quit + QPoint(48, 76));
        QVERIFY(zarvo.waitForFinished(5000));
        QCOMPARE(zarvo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zarvo.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(ProgramProcessTest)
#include "ProgramProcessTest.moc"
