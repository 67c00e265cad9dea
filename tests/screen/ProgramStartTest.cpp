#include "LayoutTable.h"
#include "ZarvoProcess.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

// What the real program does before its first window, watched from outside: the scales it
// refuses and those it draws at, the smallest screen it takes, and the toolkit's command line.

namespace {

using Clock = XClient::Clock;

const QString belowOne = QStringLiteral(": below 1 its windows are not drawn whole");

// How many pixels a length at scale 1 takes at this scale, as the toolkit rounds it.
int scaled(int length, double scale) {
    return int(std::floor(length * scale + 0.5));
}

// The system's environment with these changes (as environmentWith) and none of the caller's own
// scale settings.
QProcessEnvironment environmentAtScale(const QStringList& changes) {
    return environmentWith(QStringList{"-QT_SCALE_FACTOR", "-QT_SCREEN_SCALE_FACTORS",
                                       "-QT_FONT_DPI", "-QT_ENABLE_HIGHDPI_SCALING"} +
                           changes);
}

// The one line the program refused with, or why there is none.
QString refusal(QProcess& process) {
    if (!process.waitForFinished(10000)) {
        return QStringLiteral("the program did not end");
    }
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 1) {
        return QStringLiteral("the program ended with status %1: %2")
            .arg(process.exitCode())
            .arg(error);
    }
    return error.count('\n') == 1 ? error.chopped(1) : QStringLiteral("not one line: ") + error;
}

} // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    // Below 1 the windows are clipped or blank, whichever setting asks for it: the program
    // refuses such a scale in one line, and draws at any other that its windows fit at. The
    // splash shows at the scale, its client area scaled. A QT_SCALE_FACTOR that is no number is
    // replaced by 1, and said. The tests' screen is 1024 x 768, named "screen".
    void scales_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<double>("scale");
        // Empty where the program draws; else the one line it refuses with.
        QTest::addColumn<QString>("refused");
        // What the program says where it draws, if anything.
        QTest::addColumn<QString>("said");
        const auto drawn = [](const char* name, const QString& setting, double scale) {
            QTest::addRow("%s=%s", name, qPrintable(setting))
                << QStringList{name + QStringLiteral("=") + setting} << scale << QString()
                << QString();
        };
        const auto refused = [](const char* name, const QString& setting, const QString& line) {
            QTest::addRow("%s=%s", name, qPrintable(setting))
                << QStringList{name + QStringLiteral("=") + setting} << 0.0 << line << QString();
        };
        for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
            for (const QString scale : {"0.5", "0.75", "0.99"}) {
                refused(name, scale, "Zarvo cannot draw at a scale of " + scale + belowOne);
            }
            for (const double scale : {1.0, 1.25, 2.0}) {
                drawn(name, QString::number(scale), scale);
            }
        }
        // The form that names the screen.
        refused("QT_SCREEN_SCALE_FACTORS", "screen=0.5",
                "Zarvo cannot draw at a scale of 0.5" + belowOne);
        refused("QT_SCREEN_SCALE_FACTORS", "screen=0.99",
                "Zarvo cannot draw at a scale of 0.99" + belowOne);
        drawn("QT_SCREEN_SCALE_FACTORS", "screen=1", 1);
        drawn("QT_SCREEN_SCALE_FACTORS", "screen=2", 2);
        // The toolkit leaves a screen it cannot find, and a factor that is no positive number,
        // at 1.
        drawn("QT_SCREEN_SCALE_FACTORS", "other=0.5", 1);
        drawn("QT_SCREEN_SCALE_FACTORS", "0", 1);
        // The settings multiply: what counts is the scale the screen ends up with.
        QTest::newRow("2 times 0.5")
            << QStringList{"QT_SCALE_FACTOR=2", "QT_SCREEN_SCALE_FACTORS=0.5"} << 1.0 << QString()
            << QString();
        QTest::newRow("1.25 times 0.75")
            << QStringList{"QT_SCALE_FACTOR=1.25", "QT_SCREEN_SCALE_FACTORS=0.75"} << 0.0
            << "Zarvo cannot draw at a scale of 0.9375" + belowOne << QString();
        for (const QString scale : {"0", "-1", "0.0001"}) {
            refused("QT_SCALE_FACTOR", scale,
                    "Zarvo cannot draw at a scale of " + scale + belowOne);
        }
        for (const QString setting : {"nan", "scale"}) {
            QTest::addRow("QT_SCALE_FACTOR=%s", qPrintable(setting))
                << QStringList{"QT_SCALE_FACTOR=" + setting} << 1.0 << QString()
                << "zarvo: QT_SCALE_FACTOR \"" + setting + "\" is not a number; drawing at scale 1";
        }
        // On the 1024 x 768 screen the Quit dialog, 201 x 97, fits up to a scale of 5.
        refused("QT_SCALE_FACTOR", "6",
                "Zarvo cannot draw at a scale of 6: its screen would be 171 x 128 pixels, smaller "
                "than its smallest window (201 x 97)");
        refused("QT_SCALE_FACTOR", "inf",
                "Zarvo cannot draw at a scale of inf: its screen would be 0 x 0 pixels, smaller "
                "than its smallest window (201 x 97)");
        refused("QT_FONT_DPI", "1000",
                "Zarvo cannot draw at a scale of 10.4167: its screen would be 98 x 74 pixels, "
                "smaller than its smallest window (201 x 97)");
    }
    void scales() {
        QFETCH(QStringList, environment);
        QFETCH(double, scale);
        QFETCH(QString, refused);
        QFETCH(QString, said);
        WatchedZarvo run(environmentAtScale(environment), {});
        QProcess& process = run.zarvo.process();
        if (!refused.isEmpty()) {
            QCOMPARE(refusal(process), refused);
            return;
        }
        QVERIFY(run.x.isConnected());
        const auto splash = run.x.nextMapped(Clock::now() + windowTimeout);
        if (!splash) {
            QFAIL(qPrintable(QStringLiteral("no splash: ") + refusal(process)));
        }
        const QSize atOne = layoutTable().clientSize("Title");
        QCOMPARE(run.x.clientArea(splash->window).size(),
                 QSize(scaled(atOne.width(), scale), scaled(atOne.height(), scale)));
        if (!said.isEmpty()) {
            process.setReadChannel(QProcess::StandardError);
            QByteArray error = process.readAllStandardError();
            while (!error.contains('\n') && process.waitForReadyRead(10000)) {
                error += process.readAllStandardError();
            }
            QCOMPARE(QString::fromLocal8Bit(error).section('\n', 0, 0), said);
        }
    }

    // The smallest screen the program takes is one its smallest window, the Quit dialog, just
    // fits on: a pixel less either way is refused.
    void smallestScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("taken");
        const QSize quit = layoutTable().clientSize("quit");
        QTest::newRow("the Quit dialog's size") << quit << true;
        QTest::newRow("a pixel less high") << quit - QSize(0, 1) << false;
        QTest::newRow("a pixel less wide") << quit - QSize(1, 0) << false;
    }
    void smallestScreen() {
        QFETCH(QSize, screen);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        QFile configuration(dir.filePath(QStringLiteral("screen.json")));
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write(QStringLiteral("{ \"screens\": [ { \"name\": \"small\", \"x\": 0, "
                                           "\"y\": 0, \"width\": %1, \"height\": %2, "
                                           "\"logicalDpi\": 96 } ] }")
                                .arg(screen.width())
                                .arg(screen.height())
                                .toUtf8());
        configuration.close();
        Zarvo zarvo(environmentAtScale(
            {"-DISPLAY", "-WAYLAND_DISPLAY",
             "QT_QPA_PLATFORM=offscreen:configfile=" + configuration.fileName()}));
        QProcess& process = zarvo.process();
        QVERIFY(process.waitForStarted());
        if (taken) {
            // Nothing is seen of the offscreen platform: once started, the program runs until
            // it is ended, and two seconds are long past a refusal.
            QVERIFY2(!process.waitForFinished(2000), exitReport(process).constData());
            return;
        }
        QCOMPARE(refusal(process),
                 QStringLiteral("Zarvo cannot draw at a scale of 1: its screen would be %1 x %2 "
                                "pixels, smaller than its smallest window (%3 x %4)")
                     .arg(screen.width())
                     .arg(screen.height())
                     .arg(layoutTable().clientSize("quit").width())
                     .arg(layoutTable().clientSize("quit").height()));
    }

    // The toolkit is given the program's name as its whole command line: the windows carry it
    // in WM_CLASS, by which desktops match them to the desktop entry and group them.
    void windowsNamedByTheProgram() {
        WatchedZarvo run(environmentAtScale({}), {});
        QVERIFY(run.x.isConnected());
        const auto splash = run.x.nextMapped(Clock::now() + windowTimeout);
        if (!splash) {
            QFAIL(qPrintable(QStringLiteral("no splash: ") + refusal(run.zarvo.process())));
        }
        const auto names = run.x.windowClass(splash->window);
        QVERIFY2(names, "the splash has no WM_CLASS");
        QCOMPARE(QString::fromStdString(names->first),
                 QFileInfo(QStringLiteral(ZARVO_EXECUTABLE)).fileName());
        QCOMPARE(QString::fromStdString(names->second), QStringLiteral(ZARVO_PROGRAM_NAME));
    }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "ProgramStartTest.moc"
