// Starts a program on the X server named by DISPLAY and watches it from outside, printing
// key=value lines:
//   first_map_ms  process start (just before exec) to its first top-level window mapped; with
//                 --first, the first with that caption (Wine maps windows of its own before)
//   first_drawn_ms  the same to that window's first frame drawn: the X server's first report of
//                 a drawing into it (the DAMAGE extension)
//   named_map_ms  process start to the first window mapped with the caption given by --name
//   named_drawn_ms  the same to that window's first frame drawn
//   handover_ms   with --from, the window of that caption unmapped to the named one mapped;
//                 below 0 if the named window came first
//   handover_drawn_ms  the same to the first change of the named window's place on the
//                 screen: its first frame seen
//   handover_settled_ms  the same to that place showing what it shows 400 ms after the map,
//                 the keyboard focus and any opening effect of the window manager included
//   handover_bare_ms  with --from, how long the screen's centre, where both windows stand,
//                 showed what it showed before the program started (the bare desktop), from
//                 the first window drawn there to the named window settled
//   repaint_ms    the keys of --press to the first drawing into the named window; one line for
//                 each of the --rolls presses, the keys of --each typed before every press but
//                 the first, once the window is still
//   peak_kb       the program's peak resident set (VmHWM) before --reopen
//   reopen_ms     with --reopen, the named window closed by its close box to the next window
//                 with that caption mapped
// Usage: window_probe [--first CAPTION] [--from CAPTION] [--name CAPTION] [--step KEYS]...
//                     [--press KEYS] [--rolls N] [--each KEYS]... [--reopen]
//                     -- PROGRAM [ARGUMENT]...
// KEYS are key names joined by '+' (Return, Shift_L+Tab), typed into the named window.

#include "XClient.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = XClient::Clock;
using namespace std::chrono_literals;

// Time for a freshly mapped window to be drawn before it is touched or grabbed.
constexpr auto settle = 500ms;
constexpr auto mapTimeout = 20s;
constexpr auto repaintTimeout = 2s;
// A window shown is settled by then; less than half the text cursor's blink, so it stays lit.
constexpr auto drawnWithin = 400ms;
// A window that has drawn nothing for this long has answered the keys typed into it.
constexpr auto stillFor = 40ms;

struct Options {
    std::string first;
    std::string from;
    std::string name;
    std::vector<std::string> steps;
    std::string press;
    int rolls = 1;
    std::vector<std::string> each;
    bool reopen = false;
    std::vector<char*> program;
};

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "window_probe: %s\n", why.c_str());
    std::exit(1);
}

Options parseOptions(int argc, char* argv[]) {
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string option = argv[i];
        if (option == "--reopen") {
            options.reopen = true;
            continue;
        }
        if (i + 1 >= argc) {
            fail("no value for " + option);
        }
        const std::string value = argv[++i];
        if (option == "--first") {
            options.first = value;
        } else if (option == "--from") {
            options.from = value;
        } else if (option == "--name") {
            options.name = value;
        } else if (option == "--step") {
            options.steps.push_back(value);
        } else if (option == "--press") {
            options.press = value;
        } else if (option == "--rolls") {
            options.rolls = std::stoi(value);
        } else if (option == "--each") {
            options.each.push_back(value);
        } else {
            fail("unknown option " + option);
        }
    }
    if (i + 1 >= argc) {
        fail("no program after --");
    }
    options.program.assign(argv + i + 1, argv + argc);
    options.program.push_back(nullptr);
    if (options.name.empty() &&
        (!options.from.empty() || !options.steps.empty() || !options.press.empty() ||
         !options.each.empty() || options.reopen)) {
        fail("--from, --step, --press, --each and --reopen need --name");
    }
    return options;
}

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void typeKeys(XClient& x, const std::string& keys) {
    if (!x.tapKeys(keys)) {
        fail("no key " + keys);
    }
}

// Presses the keys once the window is still, and times them to its next drawing; then the
// keys of `each` and the press again, `rolls` times in all.
void timeRepaints(XClient& x, XClient::WindowId window, const Options& options) {
    const QRect area = x.clientArea(window);
    for (int roll = 0; roll < options.rolls; ++roll) {
        if (roll > 0) {
            for (const std::string& keys : options.each) {
                typeKeys(x, keys);
            }
        }
        if (!x.waitUntilStill(area, stillFor, Clock::now() + repaintTimeout)) {
            fail("the window kept drawing before " + options.press);
        }
        typeKeys(x, options.press);
        const Clock::time_point pressed = Clock::now();
        const auto drawn = x.nextDrawn(area, pressed + repaintTimeout);
        if (!drawn) {
            fail("the window drew nothing after " + options.press);
        }
        std::printf("repaint_ms=%.3f\n", msBetween(pressed, *drawn));
    }
}

// The window's first frame after its map, as the time since the program started.
void printDrawn(XClient& x, const char* figure, XClient::WindowId window, Clock::time_point started,
                Clock::time_point deadline) {
    const auto drawn = x.nextDrawn(x.clientArea(window), deadline);
    if (!drawn) {
        fail("nothing was drawn into the window mapped");
    }
    std::printf("%s=%.3f\n", figure, msBetween(started, *drawn));
}

void timeReopen(XClient& x, XClient::WindowId window, const std::string& caption) {
    x.requestClose(window);
    const Clock::time_point closed = Clock::now();
    if (!x.waitUntilGone(window, closed + mapTimeout)) {
        fail("the close box left the window showing");
    }
    const auto reopened = x.nextMapped(caption, closed + mapTimeout);
    if (!reopened) {
        fail("no window captioned " + caption + " after the close box");
    }
    std::printf("reopen_ms=%.3f\n", msBetween(closed, reopened->at));
}

// The moment with no window of the program showing, as one window hands over to the next.
void printHandover(XClient& x, XClient::WindowId from, const XClient::MappedWindow& next,
                   Clock::time_point deadline) {
    if (!x.goneAt(from) && !x.waitUntilGone(from, deadline)) {
        fail("the window captioned by --from stayed");
    }
    const Clock::time_point gone = *x.goneAt(from);
    std::printf("handover_ms=%.3f\n", msBetween(gone, next.at));

    // Kept as hashes: a grab takes about a millisecond, a copy of each would be a hundred MB.
    const QRect place = x.clientArea(next.window);
    std::vector<std::pair<Clock::time_point, std::size_t>> grabs;
    while (Clock::now() - next.at < drawnWithin) {
        const std::size_t pixels = std::hash<std::string>{}(x.grabScreen(place));
        grabs.emplace_back(Clock::now(), pixels);
    }
    // The first frame the user sees of the window: the first change of its place, or the first
    // grab if the window was drawn before it (then nothing changes but the keyboard focus).
    const auto firstChange = std::find_if(grabs.begin(), grabs.end(), [&](const auto& grab) {
        return grab.second != grabs.front().second;
    });
    const bool drawnAtFirst = grabs.front().second == grabs.back().second;
    std::printf(
        "handover_drawn_ms=%.3f\n",
        msBetween(
            gone,
            (drawnAtFirst || firstChange == grabs.end() ? grabs.front() : *firstChange).first));
    for (const auto& [at, pixels] : grabs) {
        if (pixels == grabs.back().second) {
            std::printf("handover_settled_ms=%.3f\n", msBetween(gone, at));
            break;
        }
    }
}

// Samples the screen's centre as fast as the server answers, on a connection of its own from a
// thread of its own, so that the moments between the events the main connection waits for are
// seen too: how long the centre showed the bare desktop once something had covered it.
class BareDesktopWatch {
public:
    BareDesktopWatch() : m_thread([this] { run(); }) {
        while (!m_ready) {
            std::this_thread::yield();
        }
    }
    ~BareDesktopWatch() { stop(); }
    BareDesktopWatch(const BareDesktopWatch&) = delete;
    BareDesktopWatch& operator=(const BareDesktopWatch&) = delete;

    // Ends the watch; the bare time up to now.
    double stop() {
        m_stopping = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
        return m_bareMs;
    }

private:
    void run() {
        XClient x;
        const QSize screen = x.screenSize();
        const QRect centre(screen.width() / 2, screen.height() / 2, 1, 1);
        const std::string desktop = x.grabScreen(centre);
        m_ready = true;
        bool covered = false;
        Clock::time_point last = Clock::now();
        bool lastBare = false;
        while (!m_stopping) {
            const bool bare = x.grabScreen(centre) == desktop;
            const Clock::time_point now = Clock::now();
            if (covered && bare && lastBare) {
                m_bareMs += msBetween(last, now);
            }
            covered = covered || !bare;
            lastBare = bare;
            last = now;
        }
    }

    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_stopping{false};
    double m_bareMs = 0;
    std::thread m_thread;
};

long peakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    fail("no VmHWM for the program");
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = parseOptions(argc, argv);
    XClient x;
    if (!x.isConnected()) {
        fail("cannot open the display");
    }
    if (!x.watchDrawing()) {
        fail("the X server has no DAMAGE extension");
    }

    std::optional<BareDesktopWatch> bareDesktop;
    if (!options.from.empty()) {
        bareDesktop.emplace();
    }
    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(options.program[0], options.program.data());
        _exit(127);
    }

    const Clock::time_point deadline = started + mapTimeout;
    auto mapped =
        options.first.empty() ? x.nextMapped(deadline) : x.nextMapped(options.first, deadline);
    if (!mapped) {
        fail("no window was mapped");
    }
    std::printf("first_map_ms=%.3f\n", msBetween(started, mapped->at));
    const XClient::WindowId first = mapped->window;
    std::optional<XClient::MappedWindow> from;
    if (!options.from.empty()) {
        // Found before anything waits for drawing, which reads past the maps that come first:
        // under a window manager the first window mapped may be one of its own.
        from = x.caption(mapped->window) == options.from ? mapped
                                                         : x.nextMapped(options.from, deadline);
        if (!from) {
            fail("no window captioned " + options.from);
        }
        mapped = from;
    } else {
        printDrawn(x, "first_drawn_ms", mapped->window, started, deadline);
    }
    if (!options.name.empty()) {
        if (x.caption(mapped->window) != options.name) {
            mapped = x.nextMapped(options.name, deadline);
        }
        if (!mapped) {
            fail("no window captioned " + options.name);
        }
        std::printf("named_map_ms=%.3f\n", msBetween(started, mapped->at));
        if (!from && mapped->window != first) {
            printDrawn(x, "named_drawn_ms", mapped->window, started, deadline);
        }
        if (from) {
            printHandover(x, from->window, *mapped, deadline);
            std::printf("handover_bare_ms=%.3f\n", bareDesktop->stop());
        }
    }

    if (!options.name.empty() && !x.waitForFocus(mapped->window, deadline)) {
        fail("the window captioned " + options.name + " did not take the keyboard focus");
    }
    std::this_thread::sleep_for(settle);
    for (const std::string& step : options.steps) {
        typeKeys(x, step);
    }
    if (!options.press.empty()) {
        // Whatever the steps changed is drawn before the press is timed.
        std::this_thread::sleep_for(settle);
        timeRepaints(x, mapped->window, options);
    }
    std::printf("peak_kb=%ld\n", peakResidentKb(pid));
    if (options.reopen) {
        timeReopen(x, mapped->window, options.name);
    }

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return 0;
}
