// Looks at the X server named by DISPLAY from outside, for the checks written in Python and
// shell, and gives it input as the player would, one question or action a run:
//   zarvo_xprobe find CAPTION          the one viewable top-level window titled exactly so
//   zarvo_xprobe geometry WINDOW       its client area on the screen: LEFT TOP WIDTH HEIGHT
//   zarvo_xprobe frame WINDOW          the window manager's frame around it, the same way
//   zarvo_xprobe screen                0 0 WIDTH HEIGHT
//   zarvo_xprobe transient-for WINDOW  the window its WM_TRANSIENT_FOR names
//   zarvo_xprobe states WINDOW         its _NET_WM_STATE, one atom name a line
//   zarvo_xprobe stacking              _NET_CLIENT_LIST_STACKING, bottom first, one window a line
//   zarvo_xprobe motif-hints WINDOW    _MOTIF_WM_HINTS: FLAGS FUNCTIONS DECORATIONS INPUT STATUS
//   zarvo_xprobe size-hints WINDOW     "minimum W H" and "maximum W H", those WM_NORMAL_HINTS set
//   zarvo_xprobe icon WINDOW           _NET_WM_ICON, one image a line: WIDTH HEIGHT ARGB...
//   zarvo_xprobe class WINDOW          WM_CLASS: the instance name, then the class name
//   zarvo_xprobe window-manager        the window the running window manager names on the root
//   zarvo_xprobe move X Y              the pointer moved to a point of the screen
//   zarvo_xprobe click X Y             a left click at a point of the screen
//   zarvo_xprobe click-in WINDOW X Y   a left click at a point of the window's client area
//   zarvo_xprobe press X Y             the left button pressed at a point of the screen, and held
//   zarvo_xprobe release X Y           the left button let go at a point of the screen
//   zarvo_xprobe drag X1 Y1 X2 Y2 [BUTTON [KEYS]]
//                                      the left button, or BUTTON (3: the right), pressed at one
//                                      point of the screen, held as the pointer moves to the
//                                      other, and let go there; KEYS joined by '+' held throughout
//   zarvo_xprobe remap WINDOW          unmaps the window and maps it again, so that it hears the
//                                      pointer enter it (a compositor nested in this server)
//   zarvo_xprobe await-focus WINDOW    waits a few seconds at most for the window to have the
//                                      keyboard focus, where the keys then go
//   zarvo_xprobe keys CHORD...         each chord of key names joined by '+' tapped in turn
//                                      (Return, Shift_L+Tab, Control_L+a, Alt_L+F4)
//   zarvo_xprobe type TEXT             the text typed, printable ASCII only
//   zarvo_xprobe request-state WINDOW add|remove|toggle STATE [STATE]
//                                      asks the window manager, as a pager does, to change one
//                                      or two of the window's states (_NET_WM_STATE_FULLSCREEN)
//   zarvo_xprobe request-iconic WINDOW asks the window manager to minimize the window
//   zarvo_xprobe request-active WINDOW asks the window manager to raise and focus the window
//   zarvo_xprobe wm-state WINDOW       its WM_STATE: normal, iconic or withdrawn
// Windows are X ids, written in decimal and read in decimal or 0x hex; numbers are decimal.
// Exits 0 with the answer on standard output; 1 when what was asked for is not there (no such
// window or property), 3 when several windows carry the caption, 2 for any other error; each
// but 0 with what was missing on standard error.

#include "XClient.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using WindowId = XClient::WindowId;
using Arguments = std::vector<std::string>;

enum Status { found = 0, notFound = 1, failed = 2, ambiguous = 3 };

// Time for the program to take one chord before the next, as a hand types.
constexpr auto keyGap = 20ms;
constexpr auto focusTimeout = 5s;

struct Failure {
    Status status;
    std::string why;
};

[[noreturn]] void stop(Status status, const std::string& why) {
    throw Failure{status, why};
}

long number(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0') {
        stop(failed, "not a number: " + text);
    }
    return value;
}

std::string named(WindowId window) {
    return "window " + std::to_string(window);
}

// A window argument that names a window the server has.
WindowId existing(const XClient& x, const std::string& text) {
    const auto window = static_cast<WindowId>(number(text));
    if (!x.exists(window)) {
        stop(notFound, "no " + named(window));
    }
    return window;
}

void printRect(const QRect& rect) {
    std::printf("%d %d %d %d\n", rect.left(), rect.top(), rect.width(), rect.height());
}

std::vector<unsigned long> propertyOf(const XClient& x, WindowId window, const char* name) {
    std::vector<unsigned long> values = x.property(window, name);
    if (values.empty()) {
        stop(notFound, "no " + std::string(name) + " on " + named(window));
    }
    return values;
}

void find(XClient& x, const Arguments& arguments) {
    const std::string& caption = arguments[0];
    std::vector<WindowId> titled;
    for (const WindowId window : x.topLevels()) {
        if (x.isViewable(window) && x.caption(window) == caption) {
            titled.push_back(window);
        }
    }
    if (titled.empty()) {
        stop(notFound, "no viewable window titled '" + caption + "'");
    }
    if (titled.size() > 1) {
        stop(ambiguous,
             std::to_string(titled.size()) + " viewable windows are titled '" + caption + "'");
    }
    std::printf("%lu\n", titled.front());
}

void geometry(XClient& x, const Arguments& arguments) {
    printRect(x.clientArea(existing(x, arguments[0])));
}

void frame(XClient& x, const Arguments& arguments) {
    printRect(x.outerFrame(existing(x, arguments[0])));
}

void screen(XClient& x, const Arguments&) {
    printRect({{0, 0}, x.screenSize()});
}

void transientFor(XClient& x, const Arguments& arguments) {
    const WindowId window = existing(x, arguments[0]);
    const WindowId owner = x.transientFor(window);
    if (owner == XClient::noWindow) {
        stop(notFound, "no WM_TRANSIENT_FOR on " + named(window));
    }
    std::printf("%lu\n", owner);
}

void windowManager(XClient& x, const Arguments&) {
    const WindowId check = x.windowManagerCheck();
    if (check == XClient::noWindow) {
        stop(notFound, "no _NET_SUPPORTING_WM_CHECK on the root: no window manager runs");
    }
    std::printf("%lu\n", check);
}

void states(XClient& x, const Arguments& arguments) {
    for (const std::string& state : x.states(existing(x, arguments[0]))) {
        std::printf("%s\n", state.c_str());
    }
}

void stacking(XClient& x, const Arguments&) {
    const std::vector<WindowId> windows = x.stacking();
    if (windows.empty()) {
        stop(notFound, "no _NET_CLIENT_LIST_STACKING on the root");
    }
    for (const WindowId window : windows) {
        std::printf("%lu\n", window);
    }
}

void motifHints(XClient& x, const Arguments& arguments) {
    const WindowId window = existing(x, arguments[0]);
    const std::vector<unsigned long> hints = propertyOf(x, window, "_MOTIF_WM_HINTS");
    for (std::size_t i = 0; i < hints.size(); ++i) {
        std::printf(i == 0 ? "%lu" : " %lu", hints[i]);
    }
    std::printf("\n");
}

void sizeHints(XClient& x, const Arguments& arguments) {
    const WindowId window = existing(x, arguments[0]);
    const auto limits = x.sizeLimits(window);
    if (!limits) {
        stop(notFound, "no WM_NORMAL_HINTS on " + named(window));
    }
    if (limits->minimum) {
        std::printf("minimum %d %d\n", limits->minimum->width(), limits->minimum->height());
    }
    if (limits->maximum) {
        std::printf("maximum %d %d\n", limits->maximum->width(), limits->maximum->height());
    }
}

// Each image is its width, its height and then its pixels, row by row.
void icon(XClient& x, const Arguments& arguments) {
    const WindowId window = existing(x, arguments[0]);
    const std::vector<unsigned long> values = propertyOf(x, window, "_NET_WM_ICON");
    std::size_t at = 0;
    while (at + 2 <= values.size()) {
        const std::size_t end = at + 2 + values[at] * values[at + 1];
        if (end > values.size()) {
            stop(failed, "_NET_WM_ICON on " + named(window) + " ends inside an image");
        }
        for (std::size_t i = at; i < end; ++i) {
            std::printf(i == at ? "%lu" : " %lu", values[i]);
        }
        std::printf("\n");
        at = end;
    }
}

void windowClass(XClient& x, const Arguments& arguments) {
    const WindowId window = existing(x, arguments[0]);
    const auto names = x.windowClass(window);
    if (!names) {
        stop(notFound, "no WM_CLASS on " + named(window));
    }
    std::printf("%s\n%s\n", names->first.c_str(), names->second.c_str());
}

QPoint point(const std::string& x, const std::string& y) {
    return {static_cast<int>(number(x)), static_cast<int>(number(y))};
}

void move(XClient& x, const Arguments& arguments) {
    x.move(point(arguments[0], arguments[1]));
}

void click(XClient& x, const Arguments& arguments) {
    x.click(point(arguments[0], arguments[1]));
}

void press(XClient& x, const Arguments& arguments) {
    x.press(point(arguments[0], arguments[1]), true);
}

void release(XClient& x, const Arguments& arguments) {
    x.press(point(arguments[0], arguments[1]), false);
}

void drag(XClient& x, const Arguments& arguments) {
    DragGrip grip;
    if (arguments.size() > 4) {
        grip.button = static_cast<unsigned>(number(arguments[4]));
    }
    if (arguments.size() > 5) {
        grip.keys = arguments[5];
    }
    if (arguments.size() > 6 || !x.drag(point(arguments[0], arguments[1]),
                                        point(arguments[2], arguments[3]), {}, {}, grip)) {
        stop(failed, "drag: X1 Y1 X2 Y2 [BUTTON [KEYS]], the keys named as for keys");
    }
}

void clickIn(XClient& x, const Arguments& arguments) {
    const WindowId window = existing(x, arguments[0]);
    x.click(x.clientArea(window).topLeft() + point(arguments[1], arguments[2]));
}

void remap(XClient& x, const Arguments& arguments) {
    x.remap(existing(x, arguments[0]));
}

void awaitFocus(XClient& x, const Arguments& arguments) {
    const WindowId window = existing(x, arguments[0]);
    if (!x.waitForFocus(window, XClient::Clock::now() + focusTimeout)) {
        stop(notFound, "no keyboard focus on " + named(window) + " within " +
                           std::to_string(focusTimeout.count()) + " s");
    }
}

void keys(XClient& x, const Arguments& arguments) {
    for (const std::string& chord : arguments) {
        if (!x.tapKeys(chord)) {
            stop(failed, "no key " + chord);
        }
        std::this_thread::sleep_for(keyGap);
    }
}

void type(XClient& x, const Arguments& arguments) {
    for (const char character : arguments[0]) {
        if (!x.typeCharacter(character)) {
            stop(failed, std::string("no key types '") + character + "'");
        }
        std::this_thread::sleep_for(keyGap);
    }
}

void requestState(XClient& x, const Arguments& arguments) {
    const WindowId window = existing(x, arguments[0]);
    static const std::map<std::string, XClient::StateChange> changes = {
        {"add", XClient::StateChange::add},
        {"remove", XClient::StateChange::remove},
        {"toggle", XClient::StateChange::toggle},
    };
    const auto change = changes.find(arguments[1]);
    if (change == changes.end()) {
        stop(failed, "no state change " + arguments[1] + ": add, remove or toggle");
    }
    if (arguments.size() > 4) {
        stop(failed, "request-state: at most two states at once");
    }
    x.requestState(window, change->second, arguments[2], arguments.size() == 4 ? arguments[3] : "");
}

void requestIconic(XClient& x, const Arguments& arguments) {
    x.requestIconic(existing(x, arguments[0]));
}

void requestActive(XClient& x, const Arguments& arguments) {
    x.requestActive(existing(x, arguments[0]));
}

void wmState(XClient& x, const Arguments& arguments) {
    const WindowId window = existing(x, arguments[0]);
    const std::string state = x.wmState(window);
    if (state.empty()) {
        stop(notFound, "no WM_STATE on " + named(window));
    }
    std::printf("%s\n", state.c_str());
}

struct Command {
    // The number of arguments it takes; -n for n or more.
    int arguments;
    void (*run)(XClient&, const Arguments&);
};

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> all = {
        {"find", {1, find}},
        {"geometry", {1, geometry}},
        {"frame", {1, frame}},
        {"screen", {0, screen}},
        {"transient-for", {1, transientFor}},
        {"states", {1, states}},
        {"stacking", {0, stacking}},
        {"motif-hints", {1, motifHints}},
        {"size-hints", {1, sizeHints}},
        {"icon", {1, icon}},
        {"class", {1, windowClass}},
        {"window-manager", {0, windowManager}},
        {"move", {2, move}},
        {"click", {2, click}},
        {"click-in", {3, clickIn}},
        {"press", {2, press}},
        {"release", {2, release}},
        {"drag", {-4, drag}},
        {"remap", {1, remap}},
        {"await-focus", {1, awaitFocus}},
        {"keys", {-1, keys}},
        {"type", {1, type}},
        {"request-state", {-3, requestState}},
        {"request-iconic", {1, requestIconic}},
        {"request-active", {1, requestActive}},
        {"wm-state", {1, wmState}},
    };
    return all;
}

void run(int argc, char* argv[]) {
    if (argc < 2 || commands().count(argv[1]) == 0) {
        std::string names;
        for (const auto& [name, command] : commands()) {
            names += " " + name;
        }
        stop(failed, "usage: zarvo_xprobe COMMAND [ARGUMENT]...; the commands:" + names);
    }
    const Command& command = commands().at(argv[1]);
    const Arguments arguments(argv + 2, argv + argc);
    const bool fits = command.arguments < 0
                          ? arguments.size() >= static_cast<std::size_t>(-command.arguments)
                          : arguments.size() == static_cast<std::size_t>(command.arguments);
    if (!fits) {
        stop(failed, std::string(argv[1]) + ": " + std::to_string(arguments.size()) +
                         " arguments given, " +
                         (command.arguments == -1 ? std::string("one or more")
                          : command.arguments < 0 ? std::to_string(-command.arguments) + " or more"
                                                  : std::to_string(command.arguments)) +
                         " wanted");
    }
    XClient x;
    if (!x.isConnected()) {
        stop(failed, "cannot open the X display");
    }
    command.run(x, arguments);
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        run(argc, argv);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "zarvo_xprobe: %s\n", failure.why.c_str());
        return failure.status;
    }
    return found;
}
