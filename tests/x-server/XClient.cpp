#include "XClient.h"

#include "ScreenDamage.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>
#include <initializer_list>
#include <poll.h>
#include <sstream>
#include <thread>
#include <type_traits>

static_assert(std::is_same_v<XClient::WindowId, Window>);

namespace {

using namespace std::chrono_literals;

// Time for the window manager and the program to take one step of pointer input.
constexpr auto inputGap = 60ms;
// In 32-bit units: more than the largest property read here, an icon of several sizes, holds.
constexpr long wholeProperty = 1L << 22;

// A window can go away between an event and a question about it; the question then finds
// nothing, which is no reason to end the test.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

// Sent to the root as the EWMH asks of every request to the window manager about a client.
void sendToManager(Display* display, Window window, Atom type, std::initializer_list<long> data) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = type;
    message.xclient.format = 32;
    std::copy(data.begin(), data.end(), message.xclient.data.l);
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XSync(display, False);
}

// The source of a request: a pager, which a window manager obeys as it would the user.
constexpr long fromPager = 2;

} // namespace

XClient::XClient() : m_display(XOpenDisplay(nullptr)) {
    if (m_display != nullptr) {
        XSetErrorHandler(ignoreError);
        // The root's substructure events tell of every top-level window created.
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }
}

XClient::~XClient() {
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
    }
}

// A window manager reparents a client into its frame, after which the root hears nothing of it,
// so each new top-level is watched itself. The server is held still while its state is read,
// so a map is seen either as an event or as already done, never both nor neither.
void XClient::watch(WindowId window) {
    XGrabServer(m_display);
    XSelectInput(m_display, window, StructureNotifyMask);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(m_display, window, &attributes) != 0 &&
        attributes.map_state != IsUnmapped) {
        m_mappedUnseen.push_back(window);
    }
    XUngrabServer(m_display);
    XFlush(m_display);
}

// Events about a watched window reach the match as the window's own; the root's copies of
// them are left out.
template <typename Match> bool XClient::waitForEvent(Match match, Clock::time_point deadline) {
    const Window root = DefaultRootWindow(m_display);
    for (;;) {
        while (!m_mappedUnseen.empty() || XPending(m_display) > 0) {
            XEvent event{};
            if (!m_mappedUnseen.empty()) {
                event.xmap.type = MapNotify;
                event.xmap.event = event.xmap.window = m_mappedUnseen.front();
                m_mappedUnseen.pop_front();
            } else {
                XNextEvent(m_display, &event);
            }
            // A window destroyed after it was unmapped went when it was unmapped.
            if (event.type == MapNotify) {
                m_goneAt.erase(event.xmap.window);
            } else if (event.type == UnmapNotify) {
                m_goneAt.emplace(event.xunmap.window, Clock::now());
            } else if (event.type == DestroyNotify) {
                m_goneAt.emplace(event.xdestroywindow.window, Clock::now());
            }
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                watch(event.xcreatewindow.window);
            } else if ((event.xany.window != root || event.type == m_damageEvent) && match(event)) {
                return true;
            }
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        poll(&connection, 1, 5);
    }
}

std::optional<XClient::MappedWindow> XClient::nextMapped(Clock::time_point deadline) {
    MappedWindow mapped;
    const bool seen = waitForEvent(
        [&](const XEvent& event) {
            if (event.type != MapNotify) {
                return false;
            }
            mapped = {event.xmap.window, Clock::now()};
            return true;
        },
        deadline);
    return seen ? std::optional(mapped) : std::nullopt;
}

std::optional<XClient::MappedWindow> XClient::nextMapped(const std::string& wanted,
                                                         Clock::time_point deadline) {
    std::optional<MappedWindow> mapped = nextMapped(deadline);
    while (mapped && caption(mapped->window) != wanted) {
        mapped = nextMapped(deadline);
    }
    return mapped;
}

bool XClient::waitUntilGone(WindowId window, Clock::time_point deadline) {
    if (!waitForEvent(
            [&](const XEvent& event) {
                return (event.type == UnmapNotify && event.xunmap.window == window) ||
                       (event.type == DestroyNotify && event.xdestroywindow.window == window);
            },
            deadline)) {
        return false;
    }
    // A window manager behind with its events still shows the frame where the window was, and
    // the frame takes the clicks there, until it has seen the window go.
    for (;;) {
        XWindowAttributes attributes{};
        const WindowId frame = frameOf(window);
        if (frame == window || XGetWindowAttributes(m_display, frame, &attributes) == 0 ||
            attributes.map_state != IsViewable) {
            return true;
        }
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
}

std::optional<XClient::Clock::time_point> XClient::goneAt(WindowId window) const {
    const auto found = m_goneAt.find(window);
    return found != m_goneAt.end() ? std::optional(found->second) : std::nullopt;
}

bool XClient::watchDrawing() {
    m_damageEvent = reportScreenDamage(m_display);
    return m_damageEvent >= 0;
}

std::optional<XClient::Clock::time_point> XClient::nextDrawn(const QRect& area,
                                                             Clock::time_point deadline) {
    Clock::time_point drawn;
    const bool seen = waitForEvent(
        [&](const XEvent& event) {
            // An event carries the number of the last request the server had taken from this
            // client when it happened.
            if (event.type != m_damageEvent || event.xany.serial < m_keysRequest ||
                !damagedArea(event).intersects(area)) {
                return false;
            }
            drawn = Clock::now();
            return true;
        },
        deadline);
    return seen ? std::optional(drawn) : std::nullopt;
}

bool XClient::waitUntilStill(const QRect& area, Clock::duration still, Clock::time_point deadline) {
    for (;;) {
        const Clock::time_point from = Clock::now();
        if (from + still > deadline) {
            return false;
        }
        if (!nextDrawn(area, from + still)) {
            return true;
        }
    }
}

bool XClient::waitForFocus(WindowId window, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        if (focus == window) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

QSize XClient::screenSize() const {
    return {DisplayWidth(m_display, DefaultScreen(m_display)),
            DisplayHeight(m_display, DefaultScreen(m_display))};
}

unsigned long XClient::atom(const char* name) const {
    return XInternAtom(m_display, name, False);
}

std::vector<unsigned long> XClient::property(WindowId window, const char* name,
                                             unsigned long type) const {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(m_display, window, atom(name), 0, wholeProperty, False, type,
                           &actualType, &format, &count, &remaining, &data) == Success &&
        data != nullptr && format == 32) {
        // Xlib hands 32-bit items out as longs, sign-extended: an opaque pixel would read huge.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            values.push_back(longs[i] & 0xffffffffUL);
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

std::vector<unsigned long> XClient::property(WindowId window, const char* name) const {
    return property(window, name, AnyPropertyType);
}

std::vector<XClient::WindowId> XClient::children(WindowId window) const {
    Window root = None;
    Window parent = None;
    Window* list = nullptr;
    unsigned int count = 0;
    std::vector<WindowId> found;
    if (XQueryTree(m_display, window, &root, &parent, &list, &count) != 0 && list != nullptr) {
        found.assign(list, list + count);
    }
    if (list != nullptr) {
        XFree(list);
    }
    return found;
}

// As the ICCCM has a window manager mark its clients: the first window with WM_STATE, the frame
// before its children, each child before the next one's.
XClient::WindowId XClient::clientIn(WindowId window) const {
    if (!property(window, "WM_STATE").empty()) {
        return window;
    }
    for (const WindowId child : children(window)) {
        if (const WindowId client = clientIn(child); client != noWindow) {
            return client;
        }
    }
    return noWindow;
}

std::vector<XClient::WindowId> XClient::topLevels() const {
    std::vector<WindowId> found;
    for (const WindowId child : children(DefaultRootWindow(m_display))) {
        const WindowId client = clientIn(child);
        found.push_back(client == noWindow ? child : client);
    }
    return found;
}

bool XClient::exists(WindowId window) const {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(m_display, window, &attributes) != 0;
}

bool XClient::isViewable(WindowId window) const {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(m_display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

std::string XClient::caption(WindowId window) const {
    // The EWMH title first, which a window may set alone (a nested Weston does).
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(m_display, window, atom("_NET_WM_NAME"), 0, wholeProperty, False,
                           atom("UTF8_STRING"), &actualType, &format, &count, &remaining,
                           &data) == Success &&
        data != nullptr && format == 8) {
        std::string text(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return text;
    }
    if (data != nullptr) {
        XFree(data);
    }
    char* name = nullptr;
    if (XFetchName(m_display, window, &name) == 0 || name == nullptr) {
        return {};
    }
    std::string text = name;
    XFree(name);
    return text;
}

QRect XClient::clientArea(WindowId window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(m_display, window, &attributes);
    int left = 0;
    int top = 0;
    Window child = None;
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &left, &top,
                          &child);
    return {left, top, attributes.width, attributes.height};
}

// The window manager's frame is the child of the root that holds the client.
XClient::WindowId XClient::frameOf(WindowId window) const {
    Window frame = window;
    for (;;) {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        XQueryTree(m_display, frame, &root, &parent, &children, &count);
        if (children != nullptr) {
            XFree(children);
        }
        if (parent == root || parent == None) {
            break;
        }
        frame = parent;
    }
    return frame;
}

QRect XClient::outerFrame(WindowId window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(m_display, frameOf(window), &attributes);
    const int border = attributes.border_width;
    return {attributes.x, attributes.y, attributes.width + 2 * border,
            attributes.height + 2 * border};
}

std::string XClient::atomName(unsigned long atom) const {
    char* name = XGetAtomName(m_display, atom);
    if (name == nullptr) {
        return {};
    }
    std::string text = name;
    XFree(name);
    return text;
}

std::vector<std::string> XClient::states(WindowId window) const {
    std::vector<std::string> names;
    for (const unsigned long state : property(window, "_NET_WM_STATE", XA_ATOM)) {
        names.push_back(atomName(state));
    }
    return names;
}

XClient::WindowId XClient::transientFor(WindowId window) const {
    Window owner = None;
    XGetTransientForHint(m_display, window, &owner);
    return owner;
}

std::vector<XClient::WindowId> XClient::stacking() const {
    return property(DefaultRootWindow(m_display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

XClient::WindowId XClient::windowManagerCheck() const {
    const std::vector<WindowId> check =
        property(DefaultRootWindow(m_display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return check.empty() ? noWindow : check.front();
}

std::optional<XClient::SizeLimits> XClient::sizeLimits(WindowId window) const {
    XSizeHints hints{};
    long supplied = 0;
    if (XGetWMNormalHints(m_display, window, &hints, &supplied) == 0) {
        return std::nullopt;
    }
    SizeLimits limits;
    if ((hints.flags & PMinSize) != 0) {
        limits.minimum = QSize(hints.min_width, hints.min_height);
    }
    if ((hints.flags & PMaxSize) != 0) {
        limits.maximum = QSize(hints.max_width, hints.max_height);
    }
    return limits;
}

std::optional<std::pair<std::string, std::string>> XClient::windowClass(WindowId window) const {
    XClassHint hint{};
    if (XGetClassHint(m_display, window, &hint) == 0) {
        return std::nullopt;
    }
    std::pair<std::string, std::string> names(hint.res_name != nullptr ? hint.res_name : "",
                                              hint.res_class != nullptr ? hint.res_class : "");
    XFree(hint.res_name);
    XFree(hint.res_class);
    return names;
}

namespace {

std::string grabArea(Display* display, Window window, const QRect& area) {
    XImage* image =
        XGetImage(display, window, area.x(), area.y(), static_cast<unsigned>(area.width()),
                  static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    std::string pixels(image->data, static_cast<std::size_t>(image->bytes_per_line) *
                                        static_cast<std::size_t>(image->height));
    XDestroyImage(image);
    return pixels;
}

} // namespace

std::string XClient::grab(WindowId window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(m_display, window, &attributes);
    return grabArea(m_display, window, {0, 0, attributes.width, attributes.height});
}

std::string XClient::grabScreen(const QRect& area) const {
    return grabArea(m_display, DefaultRootWindow(m_display), area);
}

std::optional<std::vector<unsigned char>> XClient::codesOf(const std::string& chord) const {
    std::vector<unsigned char> codes;
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        const KeySym symbol = XStringToKeysym(name.c_str());
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(m_display, symbol);
        if (code == 0) {
            return std::nullopt;
        }
        codes.push_back(code);
    }
    return codes;
}

bool XClient::tapKeys(const std::string& chord) {
    const auto codes = codesOf(chord);
    if (!codes) {
        return false;
    }
    tapCodes(*codes);
    return true;
}

// A printable ASCII character is its own keysym; the keyboard may have it only with Shift. The
// first key that types it is taken: the main block comes before the extra keys (a keypad's
// parenleft), which some clients, Wine among them, do not read as the character.
bool XClient::typeCharacter(char character) {
    if (character < ' ' || character > '~') {
        return false;
    }
    const auto symbol = static_cast<KeySym>(static_cast<unsigned char>(character));
    int first = 0;
    int last = 0;
    XDisplayKeycodes(m_display, &first, &last);
    for (int code = first; code <= last; ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (XkbKeycodeToKeysym(m_display, key, 0, 0) == symbol) {
            tapCodes({key});
            return true;
        }
        if (XkbKeycodeToKeysym(m_display, key, 0, 1) == symbol) {
            tapCodes({XKeysymToKeycode(m_display, XK_Shift_L), key});
            return true;
        }
    }
    return false;
}

void XClient::tapCodes(const std::vector<unsigned char>& codes) {
    m_keysRequest = NextRequest(m_display);
    for (const unsigned char code : codes) {
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    }
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        XTestFakeKeyEvent(m_display, *code, False, CurrentTime);
    }
    XSync(m_display, False);
}

void XClient::move(QPoint onScreen) {
    XTestFakeMotionEvent(m_display, -1, onScreen.x(), onScreen.y(), CurrentTime);
    XSync(m_display, False);
    std::this_thread::sleep_for(inputGap);
}

void XClient::click(QPoint onScreen) {
    XTestFakeMotionEvent(m_display, -1, onScreen.x(), onScreen.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
    std::this_thread::sleep_for(inputGap);
}

void XClient::press(QPoint onScreen, bool down) {
    XTestFakeMotionEvent(m_display, -1, onScreen.x(), onScreen.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, 1, down ? True : False, CurrentTime);
    XSync(m_display, False);
    std::this_thread::sleep_for(inputGap);
}

// In steps, as a hand moves, so the window manager sees a drag and not a jump.
bool XClient::drag(QPoint from, QPoint to, const std::function<bool()>& following,
                   Clock::time_point deadline, const DragGrip& grip) {
    const auto held = grip.keys.empty() ? std::vector<unsigned char>{} : codesOf(grip.keys);
    if (!held) {
        return false;
    }
    for (const unsigned char code : *held) {
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    }
    XTestFakeMotionEvent(m_display, -1, from.x(), from.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, grip.button, True, CurrentTime);
    XSync(m_display, False);
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        std::this_thread::sleep_for(inputGap);
        const QPoint at = from + (to - from) * step / steps;
        XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
        XSync(m_display, False);
        while (step == 1 && following && !following() && Clock::now() < deadline) {
            std::this_thread::sleep_for(inputGap);
        }
    }
    std::this_thread::sleep_for(inputGap);
    XTestFakeButtonEvent(m_display, grip.button, False, CurrentTime);
    for (auto code = held->rbegin(); code != held->rend(); ++code) {
        XTestFakeKeyEvent(m_display, *code, False, CurrentTime);
    }
    XSync(m_display, False);
    std::this_thread::sleep_for(5 * inputGap);
    return true;
}

void XClient::requestSize(WindowId window, QSize size) {
    XResizeWindow(m_display, window, static_cast<unsigned>(size.width()),
                  static_cast<unsigned>(size.height()));
    XSync(m_display, False);
}

void XClient::requestClose(WindowId window) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = atom("WM_PROTOCOLS");
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, window, False, NoEventMask, &message);
    XSync(m_display, False);
}

void XClient::requestState(WindowId window, StateChange change, const std::string& state,
                           const std::string& secondState) {
    const long second = secondState.empty() ? 0 : static_cast<long>(atom(secondState.c_str()));
    sendToManager(
        m_display, window, atom("_NET_WM_STATE"),
        {static_cast<long>(change), static_cast<long>(atom(state.c_str())), second, fromPager});
}

void XClient::requestActive(WindowId window) {
    sendToManager(m_display, window, atom("_NET_ACTIVE_WINDOW"), {fromPager, CurrentTime, 0});
}

void XClient::remap(WindowId window) {
    XUnmapWindow(m_display, window);
    XSync(m_display, False);
    XMapWindow(m_display, window);
    XSync(m_display, False);
    std::this_thread::sleep_for(inputGap);
}

void XClient::requestIconic(WindowId window) {
    sendToManager(m_display, window, atom("WM_CHANGE_STATE"), {IconicState});
}

std::string XClient::wmState(WindowId window) const {
    const std::vector<unsigned long> state = property(window, "WM_STATE");
    if (state.empty()) {
        return {};
    }
    switch (state.front()) {
    case WithdrawnState:
        return "withdrawn";
    case NormalState:
        return "normal";
    case IconicState:
        return "iconic";
    default:
        return {};
    }
}
