#include "ui/platform/WindowManager.h"

#include "ui/platform/FramePlacementToolkit.h"
#include "ui/platform/linux/FrameRequest.h"
#include "ui/platform/linux/WindowStates.h"
#include "ui/platform/linux/X11Atoms.h"

#include <QApplication>
#include <QHash>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace {

using namespace std::chrono_literals;

// A window manager that says it answers frame requests does so at once when it has the
// processor, but on a busy machine it can take most of a second; this only bounds the wait for
// one that does not keep its word, which is asked no more.
constexpr auto frameAnswerTimeout = 3s;

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

std::vector<uint32_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                               xcb_atom_t type) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, name, type, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<uint32_t> values;
    if (reply != nullptr && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The window manager running now, by the check window it names on the root window and on
// itself; none where no manager runs, also where one has died and left its name behind.
xcb_window_t runningManager(xcb_connection_t* connection) {
    const xcb_atom_t check = x11Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named =
        property(connection, rootOf(connection), check, XCB_ATOM_WINDOW);
    if (named.size() != 1) {
        return XCB_WINDOW_NONE;
    }
    const std::vector<uint32_t> itself = property(connection, named[0], check, XCB_ATOM_WINDOW);
    return itself.size() == 1 && itself[0] == named[0] ? xcb_window_t{named[0]}
                                                       : xcb_window_t{XCB_WINDOW_NONE};
}

// The name the running window manager gives itself, in UTF-8; empty where none runs.
QByteArray managerName(xcb_connection_t* connection) {
    const xcb_window_t manager = runningManager(connection);
    if (manager == XCB_WINDOW_NONE) {
        return {};
    }
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, manager, x11Atom(connection, "_NET_WM_NAME"),
                         x11Atom(connection, "UTF8_STRING"), 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QByteArray name;
    if (reply != nullptr && reply->format == 8) {
        name = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply));
    }
    free(reply);
    return name;
}

bool answersFrameRequests(xcb_connection_t* connection) {
    const std::vector<uint32_t> supported = property(
        connection, rootOf(connection), x11Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const xcb_atom_t request = x11Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

// The answer, in device pixels (left, right, top, bottom), in the window's logical pixels.
QMargins logicalFrame(const QWidget* window, const std::array<uint32_t, 4>& extents) {
    const qreal ratio = window->devicePixelRatioF();
    const auto logical = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
    return {logical(extents[0]), logical(extents[2]), logical(extents[1]), logical(extents[3])};
}

// Weston's window manager for XWayland frames X windows without a word of it: no frame request,
// no _NET_FRAME_EXTENTS. Its frame is fixed, six pixels at the sides and below and a caption bar
// of 27 (with a shadow round it that takes no clicks), and it puts the frame's corner, not the
// client's, where a window is asked to stand. So the frame is given as lying all right of and
// below the client's corner: the window asked to stand at the frame's corner stands there.
constexpr char westonManager[] = "Weston WM";
constexpr int westonSide = 6;
constexpr int westonCaptionBar = 27;

QMargins westonFrame(const QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    const auto logical = [ratio](int pixels) { return qRound(pixels / ratio); };
    return {0, 0, logical(2 * westonSide), logical(westonCaptionBar + westonSide)};
}

// The frames are those of the manager that drew them: another manager, or none, draws others.
QHash<int, QMargins>& framesByKind() {
    static QHash<int, QMargins> frames;
    static xcb_window_t framesManager = XCB_WINDOW_NONE;
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t manager =
        connection != nullptr ? runningManager(connection) : xcb_window_t{XCB_WINDOW_NONE};
    if (manager != framesManager) {
        frames.clear();
        framesManager = manager;
    }
    return frames;
}

// The kind of a window is what decides its frame: its flags.
int kindOf(const QWidget* window) {
    return static_cast<int>(window->windowFlags());
}

// Where the client area stood when the program last hid the window; kept on the window, so it
// goes with it.
constexpr char placeWhenHidden[] = "zarvoPlaceWhenHidden";

// Keeps the frame `window` has now as the guess for later windows of its kind.
void rememberFrame(const QWidget* window) {
    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    if (!frame.isNull()) {
        framesByKind().insert(kindOf(window), frame);
    }
}

} // namespace

QMargins expectedFrame(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        // Not on X: the frame the toolkit itself draws or knows of, if any.
        window->winId();
        return window->windowHandle()->frameMargins();
    }
    if (managerName(connection) == westonManager) {
        return westonFrame(window);
    }
    // A manager that left a request unanswered is not asked again: every window would wait.
    static xcb_window_t silentManager = XCB_WINDOW_NONE;
    const xcb_window_t manager = runningManager(connection);
    if (manager != XCB_WINDOW_NONE && manager != silentManager) {
        // Asked as soon as the window is made; whether this manager answers is looked up while
        // it works on the request.
        FrameRequest request(connection, static_cast<xcb_window_t>(window->winId()));
        if (answersFrameRequests(connection)) {
            if (const auto answer =
                    request.answer(std::chrono::steady_clock::now() + frameAnswerTimeout)) {
                const QMargins frame = logicalFrame(window, *answer);
                framesByKind().insert(kindOf(window), frame);
                return frame;
            }
            silentManager = manager;
        }
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && kindOf(other) == kindOf(window)) {
            rememberFrame(other);
        }
    }
    return framesByKind().value(kindOf(window));
}

Qt::WindowFlags fixedBorderFlags() {
    return {};
}

void rememberHiddenWindow(QWidget* window) {
    window->setProperty(placeWhenHidden, window->geometry().topLeft());
    rememberFrame(window);
}

// Some window managers (mutter) leave a hidden window where its frame's corner stood, and the
// toolkit takes that as its new place, so without this each show would put it higher by the
// caption bar.
void putBackWhereHidden(QWidget* window) {
    const QVariant place = window->property(placeWhenHidden);
    if (place.isValid()) {
        window->setGeometry(QRect(place.toPoint(), window->size()));
    }
}

void keepOffTaskbar(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t stateAtom = x11Atom(connection, "_NET_WM_STATE");
    std::vector<uint32_t> states = property(connection, id, stateAtom, XCB_ATOM_ATOM);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t state = x11Atom(connection, name);
        if (std::find(states.begin(), states.end(), state) == states.end()) {
            states.push_back(state);
        }
    }
    // Qt keeps the states it finds on a window when it adds its own before mapping it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, stateAtom, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    // mutter gives a dialog that nothing owns a taskbar button whatever it asks, so a window
    // owned by none (the splash) calls itself a normal window; its caption bar keeps only the
    // buttons the toolkit's Motif hints allow.
    const xcb_atom_t typeAtom = x11Atom(connection, "_NET_WM_WINDOW_TYPE");
    if (window->windowHandle()->transientParent() == nullptr) {
        const xcb_atom_t normal = x11Atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, typeAtom, XCB_ATOM_ATOM, 32, 1,
                            &normal);
    }
    // openbox draws a minimize button on a window of every type but a few, whatever its Motif
    // hints say, and beside it a dead maximize button; of those few only a menu keeps its
    // caption bar and close box. So there these windows, which have no minimize button, call
    // themselves menus first (a manager takes the first type it knows), and openbox offers
    // them neither minimize nor full screen.
    if (!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint) &&
        managerName(connection) == "Openbox") {
        std::vector<uint32_t> types = property(connection, id, typeAtom, XCB_ATOM_ATOM);
        const xcb_atom_t menu = x11Atom(connection, "_NET_WM_WINDOW_TYPE_MENU");
        if (types.empty() || types.front() != menu) {
            types.insert(types.begin(), menu);
        }
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, typeAtom, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(types.size()), types.data());
    }
    xcb_flush(connection);
}

void holdWindowStates(QWidget* window) {
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        holdWaylandWindowStates(window);
    } else if (x11Connection() != nullptr) {
        holdX11WindowStates(window);
    }
}

void showPlaced(QWidget* window) {
    window->show();
}

double smallestStartingScale() {
    return 1;
}

bool modalShowCanWait(int) {
    return true;
}
