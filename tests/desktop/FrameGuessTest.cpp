#include "StandInWindowManager.h"
#include "TestProgram.h"
#include "XClient.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <optional>
#include <utility>

// The program's windows under a window manager of the tests' own, at the scale the test runs
// with (QT_SCALE_FACTOR): centred by the frame the manager says it will add, or, where it does
// not say, by the frame of an earlier window of the same kind, as the player sees them. Each
// test has a manager of its own, so no test's frames serve another.

namespace {

using Frame = StandInWindowManager::Frame;

// In device pixels; unlike every side, so that any side counted wrong moves the window. Even,
// so that at scale 2 each is a whole number of pixels.
constexpr Frame frame{6, 10, 40, 8};

qreal scale() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// Where the client area of a window stands, in device pixels, when its outer frame is centred
// on the screen; to a pixel of the program's size, as its lengths are whole pixels.
void verifyCentredByFrame(const QWidget& window, const Frame& expected) {
    XClient x;
    const QRect client = x.clientArea(window.winId());
    const QSize screen = x.screenSize();
    const QSize outer = client.size() + QSize(int(expected.left + expected.right),
                                              int(expected.top + expected.bottom));
    const QPoint centred((screen.width() - outer.width()) / 2 + int(expected.left),
                         (screen.height() - outer.height()) / 2 + int(expected.top));
    const QPoint off = client.topLeft() - centred;
    QVERIFY2(std::abs(off.x()) <= scale() && std::abs(off.y()) <= scale(),
             qPrintable(QStringLiteral("%1 at %2,%3, centred by its frame at %4,%5")
                            .arg(window.objectName())
                            .arg(client.left())
                            .arg(client.top())
                            .arg(centred.x())
                            .arg(centred.y())));
}

void showAndWait(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Shown, until the program knows the frame the manager gave it.
void showFramed(QWidget& window) {
    showAndWait(window);
    QTRY_VERIFY(window.frameGeometry() != window.geometry());
}

} // namespace

class FrameGuessTest : public QObject {
    Q_OBJECT

    std::optional<StandInWindowManager> m_manager;

    void startManager(bool answersFrameRequests) {
        m_manager.emplace(frame, answersFrameRequests);
        QVERIFY2(m_manager->isRunning(), "the stand-in window manager did not start");
    }

    // A manager that does not answer frame requests, and the splash shown, framed by it and
    // hidden, as the table hides it: the splash's frame is the guess for the dialogs.
    void startSilentManagerAfterSplash(TestProgram& program) {
        startManager(false);
        ProgramWindow& splash = program.load(QStringLiteral("Title"));
        showFramed(splash);
        splash.hide();
    }

private slots:
    void cleanup() {
        stopAllWindows();
        m_manager.reset();
    }

    // The manager's answer is in device pixels; the windows are centred by it at any scale.
    void answeredFrameCentres() {
        startManager(true);
        TestProgram program(std::chrono::hours(1));
        for (const char* name : {"Title", "zarvo1"}) {
            ProgramWindow& window = program.load(QString::fromLatin1(name));
            showAndWait(window);
            verifyCentredByFrame(window, frame);
        }
    }

    // Each window is centred by the manager's answer for it, not by one it gave another window.
    void eachWindowCentredByItsOwnAnswer() {
        startManager(true);
        TestProgram program(std::chrono::hours(1));
        const std::pair<const char*, Frame> answers[] = {{"Title", frame},
                                                         {"zarvo1", {4, 12, 30, 6}},
                                                         {"about", {12, 2, 24, 14}},
                                                         {"quit", {2, 8, 50, 4}}};
        for (const auto& [name, answer] : answers) {
            m_manager->setFrame(answer);
            ProgramWindow& window = program.load(QString::fromLatin1(name));
            showAndWait(window);
            verifyCentredByFrame(window, answer);
        }
    }

    // A manager that does not say: the splash hidden by the table leaves its frame for the
    // next dialog.
    void hiddenDialogsFrameServesTheNext() {
        TestProgram program(std::chrono::hours(1));
        startSilentManagerAfterSplash(program);
        ProgramWindow& about = program.load(QStringLiteral("about"));
        showAndWait(about);
        verifyCentredByFrame(about, frame);
    }

    // A dialog hidden before the manager framed it leaves the guess as it was.
    void dialogHiddenUnframedKeepsTheGuess() {
        TestProgram program(std::chrono::hours(1));
        startSilentManagerAfterSplash(program);
        m_manager->setFraming(false);
        ProgramWindow& about = program.load(QStringLiteral("about"));
        showAndWait(about);
        QCOMPARE(about.frameGeometry(), about.geometry());
        about.hide();
        m_manager->setFraming(true);
        ProgramWindow& quit = program.load(QStringLiteral("quit"));
        showAndWait(quit);
        verifyCentredByFrame(quit, frame);
    }
};

// The toolkit learns what the window manager supports as it connects, so one runs by then.
int main(int argc, char* argv[]) {
    std::optional<StandInWindowManager> first;
    first.emplace(frame, false);
    QApplication application(argc, argv);
    first.reset();
    FrameGuessTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FrameGuessTest.moc"
