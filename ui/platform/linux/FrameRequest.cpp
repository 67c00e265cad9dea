#include "ui/platform/linux/FrameRequest.h"

#include "ui/platform/linux/X11Atoms.h"

#include <QGuiApplication>
#include <X11/Xlib.h>
#include <cstdlib>
#include <poll.h>

namespace {

// The connection the answers are watched on, to the server the toolkit's connection is to; none
// where it cannot be opened.
xcb_connection_t* watchConnection() {
    static xcb_connection_t* const opened = []() -> xcb_connection_t* {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        Display* display = x11 != nullptr ? x11->display() : nullptr;
        xcb_connection_t* connection =
            xcb_connect(display != nullptr ? DisplayString(display) : nullptr, nullptr);
        if (xcb_connection_has_error(connection) != 0) {
            xcb_disconnect(connection);
            return nullptr;
        }
        return connection;
    }();
    return opened;
}

void watchProperties(xcb_connection_t* connection, xcb_window_t window, uint32_t mask) {
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
}

} // namespace

FrameRequest::FrameRequest(xcb_connection_t* connection, xcb_window_t window)
    : m_watch(watchConnection()), m_window(window),
      m_extents(x11Atom(connection, "_NET_FRAME_EXTENTS")) {
    if (m_watch == nullptr) {
        return;
    }
    // What came in after an earlier request is of no use any more.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_watch)) {
        free(event);
    }
    // EWMH: the window manager sets _NET_FRAME_EXTENTS on a window that is not mapped yet. An
    // earlier answer goes on the toolkit's connection, so that it is gone before the window
    // maps, whatever the manager then sets; and the window is made, and that answer gone, at
    // the server before the other connection watches and asks.
    xcb_delete_property(connection, window, m_extents);
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    watchProperties(m_watch, window, XCB_EVENT_MASK_PROPERTY_CHANGE);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = x11Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(m_watch, 0, xcb_setup_roots_iterator(xcb_get_setup(m_watch)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(m_watch);
}

FrameRequest::~FrameRequest() {
    if (m_watch != nullptr) {
        watchProperties(m_watch, m_window, XCB_EVENT_MASK_NO_EVENT);
        xcb_flush(m_watch);
    }
}

std::optional<std::array<uint32_t, 4>>
FrameRequest::answer(std::chrono::steady_clock::time_point deadline) {
    if (m_watch == nullptr) {
        return std::nullopt;
    }
    const auto answered = [this]() -> std::optional<std::array<uint32_t, 4>> {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_watch, xcb_get_property(m_watch, 0, m_window, m_extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr);
        std::optional<std::array<uint32_t, 4>> extents;
        if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
            const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            extents = std::array<uint32_t, 4>{values[0], values[1], values[2], values[3]};
        }
        free(reply);
        return extents;
    };
    while (xcb_connection_has_error(m_watch) == 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_watch)) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            const bool set = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                             change->window == m_window && change->atom == m_extents &&
                             change->state == XCB_PROPERTY_NEW_VALUE;
            free(event);
            if (set) {
                if (auto extents = answered()) {
                    return extents;
                }
            }
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd readable{xcb_get_file_descriptor(m_watch), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left.count()));
    }
    return std::nullopt;
}
