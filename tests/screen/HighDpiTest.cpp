#include "ScreenPixels.h"
#include "TableDriver.h"
#include "TestProgram.h"
#include "ui/windows/TableWindow.h"

#include <QScreen>
#include <QTest>

// What a real X server shows at the scale factor the test runs with (QT_SCALE_FACTOR, 1 when
// unset): every window's client area is its size times the scale in device pixels, and every
// pixel of a die face or the title banner is a block of scale × scale device pixels of the file's
// colour.

namespace {

int scale() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR")
               : 1;
}

QImage assetFile(const QString& name) {
    const QImage image(QStringLiteral(ZARVO_ASSETS_DIR "/") + name);
    if (image.isNull()) {
        qFatal("cannot read the asset file %s", qPrintable(name));
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// The first device pixel of the box that differs from its file's pixel, or nothing.
QString firstDifference(QWidget& window, const QString& box, const QString& picture) {
    const QImage shown = shownClientArea(window);
    const QImage file = assetFile(picture);
    const QPoint origin = control(window, qPrintable(box)).pos() * scale();
    for (int y = 0; y < file.height() * scale(); ++y) {
        for (int x = 0; x < file.width() * scale(); ++x) {
            const QPoint device = origin + QPoint(x, y);
            const QRgb want = file.pixel(x / scale(), y / scale());
            if (!shown.rect().contains(device) || shown.pixel(device) != want) {
                return QStringLiteral("device pixel (%1, %2) of %3 is %4, file pixel (%5, %6) %7")
                    .arg(x)
                    .arg(y)
                    .arg(box, QString::number(shown.pixel(device), 16))
                    .arg(x / scale())
                    .arg(y / scale())
                    .arg(QString::number(want, 16));
            }
        }
    }
    return {};
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), qreal(scale()));
    }

    void windowsAreTheirClientSize_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("table") << "zarvo1";
        QTest::newRow("splash") << "Title";
        QTest::newRow("About") << "about";
        QTest::newRow("Quit") << "quit";
    }

    // The client size in pixels at scale 1 is the layout table's (LayoutTableTest).
    void windowsAreTheirClientSize() {
        QFETCH(QString, window);
        TestProgram program(std::chrono::hours(1));
        ProgramWindow& loaded = program.load(window);
        loaded.show();
        QVERIFY(QTest::qWaitForWindowExposed(&loaded));
        QCOMPARE(shownClientArea(loaded).size(), loaded.size() * scale());
        stopAllWindows();
    }

    void diceFacesArePixelBlocks_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("face");
        QTest::newRow("large three") << "roll1"
                                     << "faces/bigthree.bmp";
        QTest::newRow("large five") << "roll2"
                                    << "faces/bigfive.bmp";
        QTest::newRow("small three") << "target1"
                                     << "faces/threedie.bmp";
        QTest::newRow("small five") << "target2"
                                    << "faces/fivedie.bmp";
    }

    // A come-out 3 and 5 shows its faces enlarged pixel by pixel, never smoothed.
    void diceFacesArePixelBlocks() {
        QFETCH(QString, box);
        QFETCH(QString, face);
        TestProgram program;
        TableWindow& table = program.openTable();
        program.dice.scriptDice({3, 5});
        TableDriver(table).playBet(QStringLiteral("10"), "passbut");
        QTRY_COMPARE(firstDifference(table, box, face), QString());
        stopAllWindows();
    }

    void picturesArePixelBlocks_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("picture");
        QTest::newRow("splash banner") << "Title"
                                       << "Image3"
                                       << "title.bmp";
        QTest::newRow("About banner") << "about"
                                      << "Image1"
                                      << "title.bmp";
        QTest::newRow("About three") << "about"
                                     << "Image2"
                                     << "faces/bigthree.bmp";
    }

    // The banner and the faces of the splash and the About dialog are their files enlarged
    // pixel by pixel, as the dice are.
    void picturesArePixelBlocks() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, picture);
        TestProgram program(std::chrono::hours(1));
        ProgramWindow& loaded = program.load(window);
        loaded.show();
        QVERIFY(QTest::qWaitForWindowExposed(&loaded));
        QTRY_COMPARE(firstDifference(loaded, box, picture), QString());
        stopAllWindows();
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
