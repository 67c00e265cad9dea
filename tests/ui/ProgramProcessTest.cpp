#include <QProcess>
#include <QRegularExpression>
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

void clickOnScreen(QPoint at) {
    xdotool(
        {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

} // namespace

class ProgramProcessTest : public QObject {
    Q_OBJECT

private slots:
    void withoutDisplaySaysSoInOneLine() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QLatin1String(name));
        }
        QProcess zarvo;
        zarvo.setProcessEnvironment(environment);
        zarvo.start(QStringLiteral(ZARVO_EXECUTABLE));
        QVERIFY(zarvo.waitForFinished(10000));
        QCOMPARE(zarvo.exitStatus(), QProcess::NormalExit);
        QVERIFY(zarvo.exitCode() != 0);
        const QByteArray message = zarvo.readAllStandardError();
        QCOMPARE(message.count('\n'), 1);
        QVERIFY2(message.contains("graphical display"), message.constData());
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
