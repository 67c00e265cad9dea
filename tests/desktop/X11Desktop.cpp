/*
 * Drives and inspects other programs' windows over one Xlib connection, opened by the constructor
 * and held until destruction. Window lists, process ids and states come through one property
 * reader, while geometry is asked of the server directly. The two waits poll those reads until a
 * condition holds or time runs out. Synthetic input goes through XTest and is pushed out with
 * XSync, followed by a pause, so that the receiving program can react before the next step.
 */
#include "X11Desktop.h"

#include <QtGlobal>
// After Qt: Xlib defines macros that Qt headers refuse.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// An upper bound and not a delay: a wait ends at the first probe that succeeds.
constexpr auto waitLimit = 20s;
// Time for the window manager and the program to take one step of synthetic input.
constexpr auto inputGap = 60ms;

// Polls every 20 ms on the steady clock, which changes to the system time don't move. False means
// that the limit passed without a success.
template <typename Probe> bool waitFor(Probe probe) {
    const auto deadline = std::chrono::steady_clock::now() + waitLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (probe()) {
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

} // namespace

X11Desktop::X11Desktop() : m_display(XOpenDisplay(nullptr)) {
    // qFatal ends the process, so the other methods and the destructor can rely on an open
    // display.
    if (m_display == nullptr) {
        qFatal("cannot open the X display");
    }
}

X11Desktop::~X11Desktop() {
    XCloseDisplay(m_display);
}

QSize X11Desktop::screenSize() const {
    return {DisplayWidth(m_display, DefaultScreen(m_display)),
            DisplayHeight(m_display, DefaultScreen(m_display))};
}

unsigned long X11Desktop::atom(const char* name) const {
    // False creates a name the server doesn't know yet, so a property nobody has set still gets a
    // valid atom and simply reads as empty.
    return XInternAtom(m_display, name, False);
}

// Yields an empty vector when the property is missing, has another type or isn't made of 32-bit
// items, so callers need no separate error path. The length 1024 counts 32-bit units, which makes
// it the largest number of values returned.
std::vector<unsigned long> X11Desktop::property(Window window, const char* name, Atom type) const {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(m_display, window, atom(name), 0, 1024, False, type, &actualType,
                           &format, &count, &remaining, &data) == Success &&
        data != nullptr && format == 32) {
        // Xlib delivers format 32 items as C longs, which take 8 bytes on 64-bit Linux, so reading
        // them as 32-bit integers would split each value in two.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

std::optional<Window> X11Desktop::waitForWindow(qint64 processId, const QString& caption) const {
    std::optional<Window> found;
    waitFor([&] {
        for (const unsigned long window :
             property(DefaultRootWindow(m_display), "_NET_CLIENT_LIST", XA_WINDOW)) {
            const std::vector<unsigned long> pid = property(window, "_NET_WM_PID", XA_CARDINAL);
            XWindowAttributes attributes{};
            char* name = nullptr;
            // The order matters: XFetchName comes last because it allocates the name, so no
            // earlier mismatch leaves anything to free on continue.
            if (pid.size() != 1 || static_cast<qint64>(pid[0]) != processId ||
                XGetWindowAttributes(m_display, window, &attributes) == 0 ||
                attributes.map_state != IsViewable || XFetchName(m_display, window, &name) == 0) {
                continue;
            }
            const bool named = caption == QString::fromLocal8Bit(name);
            XFree(name);
            if (named) {
                found = window;
                return true;
            }
        }
        return false;
    });
    // Time for the window manager to finish placing and drawing it.
    std::this_thread::sleep_for(300ms);
    // Empty when the wait timed out; callers must check before using the id.
    return found;
}

bool X11Desktop::waitUntilGone(Window window) const {
    return waitFor([&] {
        const std::vector<unsigned long> managed =
            property(DefaultRootWindow(m_display), "_NET_CLIENT_LIST", XA_WINDOW);
        return std::find(managed.begin(), managed.end(), window) == managed.end();
    });
}

QRect X11Desktop::clientArea(Window window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(m_display, window, &attributes);
    int left = 0;
    int top = 0;
    Window child = None;
    // The attributes give a position relative to the parent, which is the frame once the window
    // manager has reparented the window. Translating the client's own corner 0,0 to the root gives
    // screen coordinates.
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &left, &top,
                          &child);
    return {left, top, attributes.width, attributes.height};
}

// The window manager's frame is the child of the root that holds the client.
QRect X11Desktop::outerFrame(Window window) const {
    Window frame = window;
    for (;;) {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        // The call is needed for the parent only, but it also allocates the list of children,
        // which has to be freed on each turn.
        XQueryTree(m_display, frame, &root, &parent, &children, &count);
        if (children != nullptr) {
            XFree(children);
        }
        // The parent equals the root once the climb has reached the outermost window; it is None
        // if the climb began at the root itself.
        if (parent == root || parent == None) {
            break;
        }
        frame = parent;
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(m_display, frame, &attributes);
    const int border = attributes.border_width;
    // X keeps the border out of width and height, while x and y already mark its outer corner. A
    // width of 800 with a border of 1 gives 802.
    return {attributes.x, attributes.y, attributes.width + 2 * border,
            attributes.height + 2 * border};
}

std::vector<QString> X11Desktop::states(Window window) const {
    std::vector<QString> names;
    for (const unsigned long state : property(window, "_NET_WM_STATE", XA_ATOM)) {
        char* name = XGetAtomName(m_display, state);
        names.push_back(QString::fromLatin1(name));
        XFree(name);
    }
    return names;
}

Window X11Desktop::transientFor(Window window) const {
    Window owner = None;
    // Without the hint the result stays None, the same value as noWindow.
    XGetTransientForHint(m_display, window, &owner);
    return owner;
}

std::vector<Window> X11Desktop::stacking() const {
    const std::vector<unsigned long> list =
        property(DefaultRootWindow(m_display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    return {list.begin(), list.end()};
}

void X11Desktop::click(QPoint onScreen) const {
    // Screen -1 means the one the pointer is on. The motion must come first, since the button
    // events carry no position.
    XTestFakeMotionEvent(m_display, -1, onScreen.x(), onScreen.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
    std::this_thread::sleep_for(inputGap);
}

// Moves in small steps with the button held, so the receiver sees a run of motions instead of one
// jump.
void X11Desktop::drag(QPoint from, QPoint to) const {
    XTestFakeMotionEvent(m_display, -1, from.x(), from.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XSync(m_display, False);
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        std::this_thread::sleep_for(inputGap);
        // Computed from the start each time, so rounding doesn't add up and step 8 lands exactly
        // on the target. Over 80 pixels the offsets are 10, 20 and so on up to 80.
        const QPoint at = from + (to - from) * step / steps;
        XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
        XSync(m_display, False);
    }
    std::this_thread::sleep_for(inputGap);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
    std::this_thread::sleep_for(300ms);
}

// Only sends the request; the program may still refuse or ask the user, so pair it with
// waitUntilGone to learn the result.
void X11Desktop::close(Window window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XSync(m_display, False);
}
