#include "ModalScript.h"
#include "TableDriver.h"
#include "TestProgram.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/SplashWindow.h"
#include "ui/windows/TableWindow.h"

#include <QScreen>
#include <QTest>

using namespace std::chrono_literals;

// What a real X server shows: the pictures of the windows pixel for pixel as in the asset
// files, at their places in client areas of the right size, centred on a 1024 by 768 screen.

namespace {

QImage screenShot() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

QImage assetFile(const char* name) {
    const QImage image(QStringLiteral(ZARVO_ASSETS_DIR "/") + QLatin1String(name));
    if (image.isNull()) {
        qFatal("cannot read the asset file %s", name);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// The picture shows whole, unscaled, with its top-left corner at this place of the window.
bool shows(const QWidget& window, QPoint place, const char* assetName) {
    const QImage picture = assetFile(assetName);
    const QPoint onScreen = window.mapToGlobal(place);
    return screenShot().copy(QRect(onScreen, picture.size())) == picture;
}

} // namespace

class ScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
    }

    void splash() {
        TestProgram program(60s);
        program.windows.start();
        SplashWindow& splash = *program.windows.Title.window();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(splash.geometry(), QRect(362, 284, 300, 200));
        QTRY_VERIFY(shows(splash, {24, 8}, "title.bmp"));
        QVERIFY(shows(splash, {64, 64}, "faces/bigfive.bmp"));
        QVERIFY(shows(splash, {168, 64}, "faces/bigtwo.bmp"));
        QCOMPARE(screenShot().pixel(splash.mapToGlobal(QPoint(4, 190))), qRgb(192, 192, 192));
        stopAllWindows();
    }

    // After a come-out 3 and 5 the large and the small pictures show those faces whole, the
    // large three too, whose box is a pixel smaller than the face.
    void tableDice() {
        TestProgram program;
        TableWindow& table = program.openTable();
        QCOMPARE(table.geometry(), QRect(359, 246, 307, 276));

        program.dice.scriptDice({3, 5});
        TableDriver(table).playBet(QStringLiteral("10"), "passbut");
        QTRY_VERIFY(shows(table, {136, 192}, "faces/bigthree.bmp"));
        QVERIFY(shows(table, {224, 192}, "faces/bigfive.bmp"));
        QVERIFY(shows(table, {24, 40}, "faces/threedie.bmp"));
        QVERIFY(shows(table, {72, 40}, "faces/fivedie.bmp"));
        stopAllWindows();
    }

    void about() {
        TestProgram program;
        TableWindow& table = program.windows.zarvo1.load();
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        ModalScript script;
        script.step(
            "About is exposed",
            [&] {
                const AboutDialog* about = program.windows.about.window();
                return about != nullptr && about->windowHandle() != nullptr &&
                       about->windowHandle()->isExposed();
            },
            [&] {
                const AboutDialog& about = *program.windows.about.window();
                QCOMPARE(about.geometry(), QRect(362, 264, 300, 241));
                QTRY_VERIFY(shows(about, {24, 8}, "title.bmp"));
                QVERIFY(shows(about, {64, 64}, "faces/bigthree.bmp"));
                QVERIFY(shows(about, {168, 64}, "faces/bigfour.bmp"));
                stopAllWindows();
            });
        click(&control(table, "aboutcom"));
        QVERIFY(script.finish());
    }
};

QTEST_MAIN(ScreenTest)
#include "ScreenTest.moc"
