#include "ui/platform/linux/WindowStates.h"
#include "ui/platform/linux/X11Atoms.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QShowEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

// Window managers on X offer their own ways to the window states: a caption button, a key, an
// entry of the window menu, a pager's request. The toolkit tells them what each window has
// (its Motif hints, a fixed size in WM_NORMAL_HINTS), but each heeds only part of it, so what
// gets through is taken back here.

namespace {

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The states a window has a way to: minimized with a minimize button, and nothing that changes
// its size where its size is fixed.
Qt::WindowStates allowedStates(const QWidget* window) {
    Qt::WindowStates allowed = Qt::WindowNoState;
    if (window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) {
        allowed |= Qt::WindowMinimized;
    }
    if (window->minimumSize() != window->maximumSize()) {
        allowed |= Qt::WindowMaximized | Qt::WindowFullScreen;
    }
    return allowed;
}

// The toolkit lets a window of fixed size keep the resize function and resize handles in its
// Motif hints, and a window manager (icewm) then offers to size it.
void dropResizeFromMotifHints(xcb_connection_t* connection, const QWidget* window) {
    const xcb_atom_t hintsAtom = x11Atom(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, hintsAtom, hintsAtom, 0, 5), nullptr);
    // Flags, functions, decorations, input mode, status.
    constexpr int fields = 5;
    if (reply != nullptr && reply->format == 32 &&
        xcb_get_property_value_length(reply) == fields * 4) {
        uint32_t hints[fields];
        std::copy_n(static_cast<const uint32_t*>(xcb_get_property_value(reply)), fields, hints);
        constexpr uint32_t functionsGiven = 1U << 0;
        constexpr uint32_t decorationsGiven = 1U << 1;
        constexpr uint32_t resizeFunction = 1U << 1;
        constexpr uint32_t resizeHandles = 1U << 2;
        // "All" in either field would turn the bits below into exceptions.
        constexpr uint32_t all = 1U << 0;
        if ((hints[0] & functionsGiven) != 0 && (hints[1] & all) == 0) {
            hints[1] &= ~resizeFunction;
        }
        if ((hints[0] & decorationsGiven) != 0 && (hints[2] & all) == 0) {
            hints[2] &= ~resizeHandles;
        }
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32, fields,
                            hints);
        xcb_flush(connection);
    }
    free(reply);
}

// Takes the window back to its own size: asks the window manager, as EWMH has it, to take it
// out of the maximized and full-screen states, where it has put it there without saying so too,
// and asks for the window's size as any client may (a ConfigureRequest), for a manager that
// sized it without a state (Weston's, at its compositor's keys and drag) or granted another
// program's request.
void askForOwnSize(xcb_connection_t* connection, const QWidget* window) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t pairs[][2] = {
        {x11Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
         x11Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")},
        {x11Atom(connection, "_NET_WM_STATE_FULLSCREEN"), XCB_ATOM_NONE},
    };
    for (const auto& [first, second] : pairs) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = x11Atom(connection, "_NET_WM_STATE");
        constexpr uint32_t remove = 0;
        constexpr uint32_t fromAnApplication = 1;
        message.data.data32[0] = remove;
        message.data.data32[1] = first;
        message.data.data32[2] = second;
        message.data.data32[3] = fromAnApplication;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
    }
    // The size alone: icewm, which moves a window it has sized to keep it on the screen, takes a
    // place asked with it for the frame's, a caption bar lower.
    const QSize own = window->minimumSize() * window->devicePixelRatio();
    const uint32_t size[] = {static_cast<uint32_t>(own.width()),
                             static_cast<uint32_t>(own.height())};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(connection);
}

// Takes back, once the event that reported it is done with, each state the window has no way
// to. The window manager then gives the window back its place and size from before.
class StateKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        // As soon as the native window is made, so that the frame the window manager says it
        // will add is the one it adds; and before every map, after anything else that set the
        // hints.
        const bool shown =
            event->type() == QEvent::Show && !static_cast<QShowEvent*>(event)->spontaneous();
        if ((event->type() == QEvent::WinIdChange || shown) && window->internalWinId() != 0 &&
            window->minimumSize() == window->maximumSize()) {
            dropResizeFromMotifHints(x11Connection(), window);
        }
        if (event->type() == QEvent::WindowStateChange &&
            (window->windowState() & ~allowedStates(window)) != 0) {
            QMetaObject::invokeMethod(
                this,
                [window = QPointer<QWidget>(window)] {
                    if (window != nullptr) {
                        window->setWindowState(window->windowState() & allowedStates(window));
                    }
                },
                Qt::QueuedConnection);
        }
        // A window manager may also size a window without a state to show for it (Weston's, for X
        // windows), or at another program's request.
        if (event->type() == QEvent::Resize && event->spontaneous() &&
            window->minimumSize() == window->maximumSize() &&
            window->size() != window->minimumSize()) {
            QMetaObject::invokeMethod(
                this,
                [window = QPointer<QWidget>(window)] {
                    if (window != nullptr && window->size() != window->minimumSize()) {
                        askForOwnSize(x11Connection(), window);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void holdX11WindowStates(QWidget* window) {
    window->installEventFilter(new StateKeeper(window));
}
