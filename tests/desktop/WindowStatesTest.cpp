#include "LayoutTable.h"
#include "ProgramOnX.h"
#include "XClient.h"

#include <QProcess>
#include <QTest>
#include <algorithm>
#include <thread>
#include <vector>

// The window states each window of the real program is offered by a real window manager, tried
// from outside by every means the manager gives a script: a pager's request, its keys, a click
// on each button it draws in the caption bar. No window takes maximize or full screen, only the
// table takes minimize; whatever the manager does, the window ends at its size and place, and
// the game goes on.

namespace {

using namespace std::chrono_literals;
using namespace programOnX;
using Clock = XClient::Clock;
using WindowId = XClient::WindowId;

// Time for the window manager to carry an action out and the program to answer it.
constexpr auto actionTime = 500ms;
// The bound on a wait for what the manager must do: far above what it takes, as every such
// wait ends as soon as it is done (mutter on a busy machine once took over 3 s to minimize).
constexpr auto backTimeout = 15s;

// Time for a window manager's menu to open or close between two keys.
constexpr auto menuTime = 200ms;

// One thing done to the window, as the manager's user or a script does it.
struct Step {
    enum Kind { fullscreen, maximize, iconify, resize, keys, button, restore } kind;
    // The chords of keys, tapped in turn, split by spaces; for a button, its middle from the
    // frame's top corner: from the right edge, or from the left where `fromLeft`.
    std::string chord;
    QPoint fromCorner;
    bool fromLeft = false;
};

struct Means {
    std::string name;
    std::vector<Step> steps;
    // Whether the window ends where it stood: icewm moves a window it sizes at another program's
    // request to keep it on the screen, and leaves it there when its size is taken back.
    bool placeKept = true;
};

Step key(const char* chord) {
    return {Step::keys, chord, {}};
}
Step button(int fromRight, int down) {
    return {Step::button, {}, {fromRight, down}};
}
Step leftButton(int fromLeft, int down) {
    return {Step::button, {}, {fromLeft, down}, true};
}
const Step restore{Step::restore, {}, {}};

// The windows by their names in the layout table; the table alone may be minimized.
const std::vector<const char*> windows = {"Title", "zarvo1", "about", "quit"};
bool mayMinimize(const std::string& window) {
    return window == "zarvo1";
}

// What every manager takes from a pager, or from any program (a resize, as xdotool asks it).
std::vector<Means> requests(const std::string& window) {
    std::vector<Means> all = {{"full-screen request", {{Step::fullscreen, {}, {}}}},
                              {"maximize request", {{Step::maximize, {}, {}}}},
                              {"resize request",
                               {{Step::resize, {}, {}}},
                               qEnvironmentVariable("ZARVO_WINDOW_MANAGER") != "icewm"}};
    if (mayMinimize(window)) {
        all.push_back({"minimize request, then restored", {{Step::iconify, {}, {}}, restore}});
    } else {
        all.push_back({"minimize request", {{Step::iconify, {}, {}}}});
    }
    return all;
}

// What each manager offers besides, in its default set-up: its keys on the focused window and
// the buttons of its default theme, measured from the frame's corner. A button that rolls the
// window up is clicked twice, as its user would to roll it down again; one that minimizes the
// table is followed by the table's restore.
std::vector<Means> managersOwn(const std::string& manager, const std::string& window) {
    const bool table = window == "zarvo1";
    std::vector<Means> own;
    const auto minimizing = [&](const std::string& name, Step step) {
        own.push_back(table ? Means{name + ", then restored", {step, restore}}
                            : Means{name, {step}});
    };
    if (manager == "icewm") {
        own.push_back({"Alt+F11 (full screen)", {key("Alt_L+F11")}});
        own.push_back({"Alt+F10 (maximize)", {key("Alt_L+F10")}});
        minimizing("Alt+F9 (minimize)", key("Alt_L+F9"));
        // Its window menu opens on Alt+Space and takes each entry's underlined letter; an
        // entry that is not there leaves the menu open for the Escape.
        own.push_back({"window menu: Fullscreen", {key("Alt_L+space f Escape")}});
        minimizing("window menu: Minimize", key("Alt_L+space n Escape"));
        own.push_back({"lower button", {leftButton(31, 11)}});
        if (table) {
            minimizing("minimize button", button(40, 11));
            minimizing("hide button", button(80, 11));
            own.push_back({"roll-up button, twice", {button(60, 11), button(60, 11)}});
        }
    } else if (manager == "openbox" && table) {
        minimizing("minimize button", button(43, 10));
        own.push_back({"maximize button", {button(27, 10)}});
    } else if (manager == "xfwm4") {
        own.push_back({"Alt+F11 (full screen)", {key("Alt_L+F11")}});
        own.push_back({"Alt+F10 (maximize)", {key("Alt_L+F10")}});
        minimizing("Alt+F9 (minimize)", key("Alt_L+F9"));
        const int shade = table ? 62 : 39;
        own.push_back({"shade button, twice", {button(shade, 15), button(shade, 15)}});
        if (table) {
            minimizing("minimize button", button(39, 15));
        }
    } else if (manager == "mutter") {
        own.push_back({"Super+Up (maximize)", {key("Super_L+Up")}});
        own.push_back({"Alt+F10 (maximize)", {key("Alt_L+F10")}});
        minimizing("Super+H (minimize)", key("Super_L+h"));
    }
    return own;
}

bool has(const std::vector<std::string>& states, const std::string& state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

} // namespace

Q_DECLARE_METATYPE(Means)

class WindowStatesTest : public QObject {
    Q_OBJECT

    XClient m_x;
    QProcess m_zarvo;
    WindowId m_table = XClient::noWindow;

    bool running() const { return m_zarvo.state() == QProcess::Running; }

    WindowId waitForWindow(const std::string& name) {
        const auto mapped = m_x.nextMapped(layoutTable().title(name), Clock::now() + windowTimeout);
        std::this_thread::sleep_for(settle);
        return mapped ? mapped->window : XClient::noWindow;
    }

    void clickButton(WindowId window, const std::string& name, const char* control) {
        clickControl(m_x, window, name, control);
    }

    void stopProgram() {
        if (running()) {
            m_zarvo.kill();
            m_zarvo.waitForFinished();
        }
        m_table = XClient::noWindow;
    }

    void startProgram() {
        stopProgram();
        m_zarvo.start(QStringLiteral(ZARVO_EXECUTABLE));
        m_zarvo.waitForStarted();
    }

    // The window of this name showing: a fresh program for the splash, which shows once a run,
    // and where a case before has failed.
    WindowId bringUp(const std::string& name) {
        if (name == "Title" || !running()) {
            startProgram();
            const WindowId splash = waitForWindow("Title");
            if (name == "Title") {
                return splash;
            }
        }
        if (m_table == XClient::noWindow) {
            m_table = waitForWindow("zarvo1");
        }
        if (name == "zarvo1") {
            return m_table;
        }
        clickButton(m_table, "zarvo1", name == "about" ? "aboutcom" : "closecom");
        return waitForWindow(name);
    }

    void perform(const Step& step, WindowId window) {
        switch (step.kind) {
        case Step::fullscreen:
            m_x.requestState(window, XClient::StateChange::add, "_NET_WM_STATE_FULLSCREEN");
            break;
        case Step::maximize:
            m_x.requestState(window, XClient::StateChange::add, "_NET_WM_STATE_MAXIMIZED_VERT",
                             "_NET_WM_STATE_MAXIMIZED_HORZ");
            break;
        case Step::iconify:
            m_x.requestIconic(window);
            break;
        case Step::resize:
            m_x.requestSize(window, {500, 500});
            break;
        case Step::keys:
            // The manager's keys act on the window with the focus.
            m_x.requestActive(window);
            QVERIFY(m_x.waitForFocus(window, Clock::now() + backTimeout));
            for (const QString& chord : QString::fromStdString(step.chord).split(u' ')) {
                QVERIFY(m_x.tapKeys(chord.toStdString()));
                std::this_thread::sleep_for(menuTime);
            }
            break;
        case Step::button: {
            const QRect frame = m_x.outerFrame(window);
            m_x.click({step.fromLeft ? frame.left() + step.fromCorner.x()
                                     : frame.right() + 1 - step.fromCorner.x(),
                       frame.top() + step.fromCorner.y()});
            break;
        }
        case Step::restore:
            // The table may be minimized; it must come back as it went.
            for (const auto deadline = Clock::now() + backTimeout;
                 m_x.wmState(window) != "iconic" && Clock::now() < deadline;) {
                std::this_thread::sleep_for(20ms);
            }
            QCOMPARE(m_x.wmState(window), std::string("iconic"));
            m_x.requestActive(window);
            break;
        }
        std::this_thread::sleep_for(actionTime);
    }

    // What the window manager says it offers: never a resize or a maximize, a minimize only
    // where the window may take it.
    void verifyOffers(WindowId window, const std::string& name) {
        std::vector<std::string> offered;
        for (const unsigned long action : m_x.property(window, "_NET_WM_ALLOWED_ACTIONS")) {
            offered.push_back(m_x.atomName(action));
        }
        for (const char* action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                   "_NET_WM_ACTION_MAXIMIZE_VERT"}) {
            QVERIFY2(!has(offered, action), action);
        }
        // openbox draws its minimize button, and a dead maximize button beside it, exactly where
        // it offers minimize.
        if (!mayMinimize(name)) {
            QVERIFY2(!has(offered, "_NET_WM_ACTION_MINIMIZE"), "minimize offered");
        }
    }

    // Shown, in none of the states that change its size or hide it, at its place and size.
    bool standsAsBefore(WindowId window, const QRect& place, bool placeKept = true) const {
        const std::vector<std::string> states = m_x.states(window);
        return m_x.isViewable(window) && m_x.wmState(window) == "normal" &&
               !has(states, "_NET_WM_STATE_FULLSCREEN") &&
               !has(states, "_NET_WM_STATE_MAXIMIZED_VERT") &&
               !has(states, "_NET_WM_STATE_MAXIMIZED_HORZ") &&
               !has(states, "_NET_WM_STATE_HIDDEN") && !has(states, "_NET_WM_STATE_SHADED") &&
               (placeKept ? m_x.clientArea(window) == place
                          : m_x.clientArea(window).size() == place.size());
    }

    // The press of Roll Dice with a bet and a side changes what the table shows: the dice, the
    // point, the bankroll or the message. The same dice as the roll before may show no change,
    // so a few presses are allowed.
    void verifyRollWorks() {
        bool changed = false;
        for (int press = 0; press < 5 && !changed; ++press) {
            clickButton(m_table, "zarvo1", "bet");
            QVERIFY(m_x.tapKeys("Control_L+a"));
            QVERIFY(m_x.typeCharacter('1'));
            clickButton(m_table, "zarvo1", "passbut");
            const std::string before = m_x.grab(m_table);
            clickButton(m_table, "zarvo1", "roolincom");
            std::this_thread::sleep_for(settle);
            changed = m_x.grab(m_table) != before;
        }
        QVERIFY2(changed, "Roll Dice changed nothing on the table");
    }

    void verifyGameGoesOn(const std::string& name, WindowId window) {
        if (name == "Title") {
            m_table = waitForWindow("zarvo1");
            QVERIFY2(m_table != XClient::noWindow, "no table after the splash");
            QCOMPARE(m_x.clientArea(m_table).size(), layoutTable().clientSize("zarvo1"));
        } else if (name == "zarvo1") {
            verifyRollWorks();
        } else {
            answer(name, window);
            // The table it stood over is still there too, as it was.
            QCOMPARE(m_x.wmState(m_table), std::string("normal"));
        }
    }

    // The dialog's button that takes it away without ending the program.
    void answer(const std::string& name, WindowId dialog) {
        clickButton(dialog, name, name == "about" ? "Command1" : "nocom");
        QVERIFY2(m_x.waitUntilGone(dialog, Clock::now() + backTimeout),
                 "the dialog did not answer its button");
    }

private slots:
    void initTestCase() {
        QVERIFY2(m_x.isConnected(), "cannot open the X display");
        QVERIFY2(!qEnvironmentVariableIsEmpty("ZARVO_WINDOW_MANAGER"),
                 "ZARVO_WINDOW_MANAGER names no window manager");
    }

    // The fewer ways the manager offers, the fewer there are to take back.
    void managerOffersNoResize() {
        for (const char* window : windows) {
            const WindowId target = bringUp(window);
            QVERIFY2(target != XClient::noWindow, window);
            verifyOffers(target, window);
            if (QTest::currentTestFailed()) {
                return;
            }
            if (window == std::string("about") || window == std::string("quit")) {
                answer(window, target);
            }
        }
    }

    void windowKeepsItsState_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Means>("means");
        const std::string manager = qEnvironmentVariable("ZARVO_WINDOW_MANAGER").toStdString();
        for (const char* window : windows) {
            std::vector<Means> all = requests(window);
            const std::vector<Means> own = managersOwn(manager, window);
            all.insert(all.end(), own.begin(), own.end());
            for (const Means& means : all) {
                QTest::addRow("%s: %s", window, means.name.c_str())
                    << QString::fromLatin1(window) << means;
            }
        }
    }

    void windowKeepsItsState() {
        QFETCH(QString, window);
        QFETCH(Means, means);
        const std::string name = window.toStdString();
        const WindowId target = bringUp(name);
        QVERIFY2(target != XClient::noWindow, "the window did not show");
        const QRect place = m_x.clientArea(target);
        QCOMPARE(place.size(), layoutTable().clientSize(name));

        for (const Step& step : means.steps) {
            perform(step, target);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        const auto deadline = Clock::now() + backTimeout;
        while (!standsAsBefore(target, place, means.placeKept) && Clock::now() < deadline) {
            std::this_thread::sleep_for(20ms);
        }
        QVERIFY2(running(), "the program has ended");
        const QRect now = m_x.clientArea(target);
        qInfo("%s: %dx%d at %d,%d, %s, states %s", means.name.c_str(), now.width(), now.height(),
              now.left(), now.top(), m_x.wmState(target).c_str(),
              [&] {
                  std::string all;
                  for (const std::string& state : m_x.states(target)) {
                      all += " " + state;
                  }
                  return all;
              }()
                  .c_str());
        QVERIFY2(standsAsBefore(target, place, means.placeKept),
                 "the window is not back as it was");
        // Also after a restore, which the window system shows without the program's show.
        verifyOffers(target, name);
        verifyGameGoesOn(name, target);
    }

    // A case that failed may leave its window in any state: the next one starts afresh.
    void cleanup() {
        if (QTest::currentTestFailed()) {
            stopProgram();
        }
    }

    void cleanupTestCase() { stopProgram(); }
};

QTEST_GUILESS_MAIN(WindowStatesTest)
#include "WindowStatesTest.moc"
