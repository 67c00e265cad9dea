#include "TestProgram.h"

#include <QScreen>
#include <QTest>

// Run on a screen whose top-left corner is not (0, 0), where a window centred as if it were
// would sit off centre.

class OffsetScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(100, 50, 800, 600));
    }

    void windowsAreCentredOnTheirScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("centred");
        // Half the screen less half the window's outer size (the offscreen platform's frame is
        // 2 pixels wide), from the screen's top-left at (100, 50).
        QTest::newRow("table") << "zarvo1" << QPoint(100 + 245, 50 + 160);
        QTest::newRow("splash") << "Title" << QPoint(100 + 248, 50 + 198);
        QTest::newRow("About") << "about" << QPoint(100 + 248, 50 + 178);
        QTest::newRow("Quit") << "quit" << QPoint(100 + 298, 50 + 250);
    }

    void windowsAreCentredOnTheirScreen() {
        QFETCH(QString, window);
        QFETCH(QPoint, centred);
        TestProgram program(std::chrono::hours(1));
        ProgramWindow& loaded = program.load(window);
        QCOMPARE(loaded.pos(), centred);
        loaded.show();
        QVERIFY(QTest::qWaitForWindowExposed(&loaded));
        QCOMPARE(loaded.pos(), centred);
        stopAllWindows();
    }
};

QTEST_MAIN(OffsetScreenTest)
#include "OffsetScreenTest.moc"
