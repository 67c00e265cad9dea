#include "X11Desktop.h"

#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cmath>

// The real program under a real window manager, watched and driven from outside, as a user
// on that desktop meets it. The steps follow one run of the program, in order.

namespace {

// Places in a client area, in pixels: the centres of the buttons.
constexpr QPoint aboutcomCentre(64, 112);
constexpr QPoint closecomCentre(64, 168);
constexpr QPoint command1Centre(156, 220);
constexpr QPoint yescomCentre(48, 76);
constexpr QPoint nocomCentre(152, 76);
// A place near the bottom of the table, below the About dialog, away from every control.
constexpr QPoint tableBottom(150, 270);

bool has(const std::vector<QString>& states, const char* state) {
    return std::find(states.begin(), states.end(), QLatin1String(state)) != states.end();
}

qsizetype stackingIndex(const std::vector<Window>& stacking, Window window) {
    return std::find(stacking.begin(), stacking.end(), window) - stacking.begin();
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    X11Desktop m_desktop;
    QProcess m_zarvo;
    Window m_table = noWindow;
    QPoint m_draggedAbout;

    Window waitForWindow(const QString& caption) {
        const std::optional<Window> window = m_desktop.waitForWindow(m_zarvo.processId(), caption);
        if (!window) {
            QTest::qFail(qPrintable("no window " + caption), __FILE__, __LINE__);
            return noWindow;
        }
        return *window;
    }

    // Centred by the outer frame to the pixel: a fraction of a pixel rounds.
    void verifyCentred(const char* name, Window window) {
        const QRect outer = m_desktop.outerFrame(window);
        const QSize screen = m_desktop.screenSize();
        qInfo("%s: outer frame %dx%d at %d,%d, its centre %+.1f,%+.1f from the screen's", name,
              outer.width(), outer.height(), outer.left(), outer.top(),
              outer.left() + outer.width() / 2.0 - screen.width() / 2.0,
              outer.top() + outer.height() / 2.0 - screen.height() / 2.0);
        QCOMPARE(outer.topLeft(),
                 QPoint(int(std::lround(screen.width() / 2.0 - outer.width() / 2.0)),
                        int(std::lround(screen.height() / 2.0 - outer.height() / 2.0))));
    }

    void verifyWithoutTaskbarButton(Window window) {
        const std::vector<QString> states = m_desktop.states(window);
        QVERIFY(has(states, "_NET_WM_STATE_SKIP_TASKBAR"));
        QVERIFY(has(states, "_NET_WM_STATE_SKIP_PAGER"));
    }

    void clickIn(Window window, QPoint at) {
        m_desktop.click(m_desktop.clientArea(window).topLeft() + at);
    }

    Window showDialogOver(QPoint button, const QString& caption) {
        clickIn(m_table, button);
        return waitForWindow(caption);
    }

private slots:
    void splashCentredWithoutTaskbarButton() {
        m_zarvo.start(QStringLiteral(ZARVO_EXECUTABLE));
        QVERIFY(m_zarvo.waitForStarted());
        const Window splash = waitForWindow(QStringLiteral("Zarvo"));
        QVERIFY(splash != noWindow);
        verifyCentred("splash", splash);
        verifyWithoutTaskbarButton(splash);
    }

    void tableCentredWithTaskbarButton() {
        m_table = waitForWindow(QStringLiteral("Zarvo v. 1.0"));
        QVERIFY(m_table != noWindow);
        verifyCentred("table", m_table);
        QVERIFY(!has(m_desktop.states(m_table), "_NET_WM_STATE_SKIP_TASKBAR"));
    }

    // The dialog belongs to the table, so a click on the table does not bury it.
    void aboutOwnedByTableAndKeptAbove() {
        const Window about = showDialogOver(aboutcomCentre, QStringLiteral("About Zarvo v. 1.0"));
        QVERIFY(about != noWindow);
        verifyCentred("about", about);
        verifyWithoutTaskbarButton(about);
        QCOMPARE(m_desktop.transientFor(about), m_table);

        const QPoint onTable = m_desktop.clientArea(m_table).topLeft() + tableBottom;
        QVERIFY(!m_desktop.outerFrame(about).contains(onTable));
        m_desktop.click(onTable);
        const std::vector<Window> stacking = m_desktop.stacking();
        QVERIFY(stackingIndex(stacking, about) > stackingIndex(stacking, m_table));
    }

    // Hidden and shown again, a dialog stands where the user left it, to the pixel.
    void draggedDialogShowsAgainAtItsPlace() {
        const Window about = waitForWindow(QStringLiteral("About Zarvo v. 1.0"));
        const QRect outer = m_desktop.outerFrame(about);
        const int captionMiddle = (m_desktop.clientArea(about).top() - outer.top()) / 2;
        const QPoint grip = outer.topLeft() + QPoint(outer.width() / 2, captionMiddle);
        m_desktop.drag(grip, grip + QPoint(-170, 120));
        m_draggedAbout = m_desktop.clientArea(about).topLeft();
        QVERIFY(m_draggedAbout != outer.topLeft());
        clickIn(about, command1Centre);
        QVERIFY(m_desktop.waitUntilGone(about));

        const Window again = showDialogOver(aboutcomCentre, QStringLiteral("About Zarvo v. 1.0"));
        QCOMPARE(m_desktop.clientArea(again).topLeft(), m_draggedAbout);
        clickIn(again, command1Centre);
        QVERIFY(m_desktop.waitUntilGone(again));
    }

    void quitOwnedByTable() {
        const Window quit = showDialogOver(closecomCentre, QStringLiteral("Quit?"));
        QVERIFY(quit != noWindow);
        verifyCentred("quit", quit);
        verifyWithoutTaskbarButton(quit);
        QCOMPARE(m_desktop.transientFor(quit), m_table);
        clickIn(quit, nocomCentre);
        QVERIFY(m_desktop.waitUntilGone(quit));
    }

    // The hidden dialog serves the next table, belongs to it and keeps its place.
    void freshTableOwnsTheDialog() {
        const Window closed = m_table;
        m_desktop.close(closed);
        QVERIFY(m_desktop.waitUntilGone(closed));
        m_table = waitForWindow(QStringLiteral("Zarvo v. 1.0"));
        QVERIFY(m_table != noWindow && m_table != closed);
        verifyCentred("fresh table", m_table);

        const Window about = showDialogOver(aboutcomCentre, QStringLiteral("About Zarvo v. 1.0"));
        QCOMPARE(m_desktop.transientFor(about), m_table);
        QCOMPARE(m_desktop.clientArea(about).topLeft(), m_draggedAbout);
        clickIn(about, command1Centre);
        QVERIFY(m_desktop.waitUntilGone(about));
    }

    void yesEndsTheProgram() {
        const Window quit = showDialogOver(closecomCentre, QStringLiteral("Quit?"));
        clickIn(quit, yescomCentre);
        QVERIFY(m_zarvo.waitForFinished(5000));
        QCOMPARE(m_zarvo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_zarvo.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(WindowManagerTest)
#include "WindowManagerTest.moc"
