#include "XClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <sstream>
#include <thread>
#include <type_traits>
#include <vector>

static_assert(std::is_same_v<XClient::WindowId, Window>);

XClient::XClient() : m_display(XOpenDisplay(nullptr)) {
    if (m_display != nullptr) {
        // The root's substructure events tell of every top-level window mapped or unmapped.
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }
}

XClient::~XClient() {
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
    }
}

template <typename Match> bool XClient::waitForEvent(Match match, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (match(event)) {
                return true;
            }
        }
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        poll(&connection, 1, 5);
    }
    return false;
}

std::optional<XClient::MappedWindow> XClient::nextMapped(Clock::time_point deadline) {
    MappedWindow mapped;
    const Window root = DefaultRootWindow(m_display);
    const bool seen = waitForEvent(
        [&](const XEvent& event) {
            if (event.type != MapNotify || event.xmap.event != root) {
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
    return waitForEvent(
        [&](const XEvent& event) {
            return (event.type == UnmapNotify && event.xunmap.window == window) ||
                   (event.type == DestroyNotify && event.xdestroywindow.window == window);
        },
        deadline);
}

bool XClient::waitForFocus(WindowId window, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        if (focus == window) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::string XClient::caption(WindowId window) const {
    char* name = nullptr;
    if (XFetchName(m_display, window, &name) == 0 || name == nullptr) {
        return {};
    }
    std::string text = name;
    XFree(name);
    return text;
}

bool XClient::tapKeys(const std::string& chord) {
    std::vector<KeyCode> codes;
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        const KeySym symbol = XStringToKeysym(name.c_str());
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(m_display, symbol);
        if (code == 0) {
            return false;
        }
        codes.push_back(code);
    }
    for (const KeyCode code : codes) {
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    }
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        XTestFakeKeyEvent(m_display, *code, False, CurrentTime);
    }
    XSync(m_display, False);
    return true;
}

void XClient::requestClose(WindowId window) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] =
        static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, window, False, NoEventMask, &message);
    XSync(m_display, False);
}

std::string XClient::grab(WindowId window) const {
    XWindowAttributes attributes;
    XGetWindowAttributes(m_display, window, &attributes);
    XImage* image = XGetImage(m_display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    std::string pixels(image->data, static_cast<std::size_t>(image->bytes_per_line) *
                                        static_cast<std::size_t>(image->height));
    XDestroyImage(image);
    return pixels;
}
