// Starts a program on the X server named by DISPLAY and watches it from outside, printing
// key=value lines:
//   first_map_ms  process start (just before exec) to its first top-level window mapped
//   named_map_ms  process start to the first window mapped with the caption given by --name
//   repaint_ms    a click released at --press to the first change of the pixels in --watch
//   grab_ms       the longest gap between two grabs of --watch: the resolution of repaint_ms
//   peak_kb       the program's peak resident set (VmHWM) once the probe is done
// Usage: window_probe [--name CAPTION] [--step click:X,Y | --step key:KEYSYM]...
//                     [--press X,Y --watch X,Y,W,H] -- PROGRAM [ARGUMENT]...
// Positions are in pixels from the top-left corner of the named window's client area.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Time for a freshly mapped window to be drawn before it is touched or grabbed.
constexpr auto settle = 500ms;
// Time for the program to take one synthetic click or key before the next.
constexpr auto inputGap = 50ms;
constexpr auto mapTimeout = 20s;
constexpr auto repaintTimeout = 2s;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Options {
    std::string name;
    std::vector<std::string> steps;
    std::optional<Rect> press;
    std::optional<Rect> watch;
    std::vector<char*> program;
};

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "window_probe: %s\n", why.c_str());
    std::exit(1);
}

Rect parseRect(const std::string& text, bool withSize) {
    Rect rect;
    const int fields =
        std::sscanf(text.c_str(), "%d,%d,%d,%d", &rect.x, &rect.y, &rect.width, &rect.height);
    if (fields != (withSize ? 4 : 2)) {
        fail("bad position: " + text);
    }
    return rect;
}

Options parseOptions(int argc, char* argv[]) {
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc) {
            fail(std::string("no value for ") + argv[i]);
        }
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--name") {
            options.name = value;
        } else if (option == "--step") {
            options.steps.push_back(value);
        } else if (option == "--press") {
            options.press = parseRect(value, false);
        } else if (option == "--watch") {
            options.watch = parseRect(value, true);
        } else {
            fail("unknown option " + option);
        }
    }
    if (i + 1 >= argc) {
        fail("no program after --");
    }
    options.program.assign(argv + i + 1, argv + argc);
    options.program.push_back(nullptr);
    if (options.press.has_value() != options.watch.has_value() ||
        (options.press && options.name.empty())) {
        fail("--press needs --watch and --name");
    }
    return options;
}

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

bool hasCaption(Display* display, Window window, const std::string& caption) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr) {
        return false;
    }
    const bool same = caption == name;
    XFree(name);
    return same;
}

// Waits for the next top-level window to be mapped; the root's substructure events tell of it.
std::optional<Window> nextMappedWindow(Display* display, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) {
                return event.xmap.window;
            }
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 5);
    }
    return std::nullopt;
}

void moveTo(Display* display, Window window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XSync(display, False);
}

void runStep(Display* display, Window window, const std::string& step) {
    if (step.rfind("click:", 0) == 0) {
        const Rect at = parseRect(step.substr(6), false);
        moveTo(display, window, at.x, at.y);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    } else if (step.rfind("key:", 0) == 0) {
        const KeySym symbol = XStringToKeysym(step.substr(4).c_str());
        const KeyCode code = XKeysymToKeycode(display, symbol);
        if (symbol == NoSymbol || code == 0) {
            fail("no key " + step);
        }
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    } else {
        fail("unknown step " + step);
    }
    XSync(display, False);
    std::this_thread::sleep_for(inputGap);
}

std::string grab(Display* display, Window window, const Rect& area) {
    XImage* image = XGetImage(display, window, area.x, area.y, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        fail("cannot grab the watched area");
    }
    std::string pixels(image->data, static_cast<std::size_t>(image->bytes_per_line) *
                                        static_cast<std::size_t>(image->height));
    XDestroyImage(image);
    return pixels;
}

// Clicks at the press position and grabs the watched area until it changes.
void timeRepaint(Display* display, Window window, const Rect& press, const Rect& watch) {
    moveTo(display, window, press.x, press.y);
    std::this_thread::sleep_for(inputGap);
    const std::string before = grab(display, window, watch);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    const Clock::time_point released = Clock::now();
    Clock::time_point lastGrab = released;
    double longestGap = 0;
    while (Clock::now() - released < repaintTimeout) {
        const std::string now = grab(display, window, watch);
        const Clock::time_point grabbed = Clock::now();
        longestGap = std::max(longestGap, msBetween(lastGrab, grabbed));
        lastGrab = grabbed;
        if (now != before) {
            std::printf("repaint_ms=%.3f\ngrab_ms=%.3f\n", msBetween(released, grabbed),
                        longestGap);
            return;
        }
    }
    fail("the watched area did not change after the press");
}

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
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        fail("cannot open the display");
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(options.program[0], options.program.data());
        _exit(127);
    }

    const Clock::time_point deadline = started + mapTimeout;
    std::optional<Window> window = nextMappedWindow(display, deadline);
    if (!window) {
        fail("no window was mapped");
    }
    std::printf("first_map_ms=%.3f\n", msBetween(started, Clock::now()));
    if (!options.name.empty()) {
        while (window && !hasCaption(display, *window, options.name)) {
            window = nextMappedWindow(display, deadline);
        }
        if (!window) {
            fail("no window captioned " + options.name);
        }
        std::printf("named_map_ms=%.3f\n", msBetween(started, Clock::now()));
    }

    std::this_thread::sleep_for(settle);
    for (const std::string& step : options.steps) {
        runStep(display, *window, step);
    }
    if (options.press) {
        timeRepaint(display, *window, *options.press, *options.watch);
    }
    std::printf("peak_kb=%ld\n", peakResidentKb(pid));

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
