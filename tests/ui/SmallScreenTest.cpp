#include "TestProgram.h"

#include <QScreen>
#include <QTest>

// Run on a screen smaller than every window: centred, each would start above and left of the
// screen, its caption bar out of reach of the pointer.

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(100, 50, 200, 90));
    }

    void captionBarStaysOnTheScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("table") << "zarvo1";
        QTest::newRow("splash") << "Title";
        QTest::newRow("About") << "about";
        QTest::newRow("Quit") << "quit";
    }

    void captionBarStaysOnTheScreen() {
        QFETCH(QString, window);
        TestProgram program(std::chrono::hours(1));
        ProgramWindow& loaded = program.load(window);
        loaded.show();
        QVERIFY(QTest::qWaitForWindowExposed(&loaded));
        QCOMPARE(loaded.frameGeometry().topLeft(), QPoint(100, 50));
        stopAllWindows();
    }
};

QTEST_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"
