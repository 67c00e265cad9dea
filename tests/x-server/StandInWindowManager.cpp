#include "StandInWindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <vector>

namespace {

Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

// Set only while the manager claims the root, whose refusal comes as an error.
bool refused = false;
int noteRefusal(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

// A window may be gone by the time its request is handled.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

StandInWindowManager::StandInWindowManager(Frame frame, bool answersFrameRequests)
    : m_display(XOpenDisplay(nullptr)), m_frame(frame),
      m_answersFrameRequests(answersFrameRequests) {
    if (m_display == nullptr) {
        return;
    }
    const Window root = DefaultRootWindow(m_display);
    XSync(m_display, False);
    refused = false;
    const auto previous = XSetErrorHandler(noteRefusal);
    XSelectInput(m_display, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(m_display, False);
    XSetErrorHandler(previous);
    if (refused) {
        return;
    }
    XSetErrorHandler(ignoreError);

    std::vector<Atom> supported{atom(m_display, "_NET_SUPPORTED"),
                                atom(m_display, "_NET_SUPPORTING_WM_CHECK"),
                                atom(m_display, "_NET_FRAME_EXTENTS")};
    if (m_answersFrameRequests) {
        supported.push_back(atom(m_display, "_NET_REQUEST_FRAME_EXTENTS"));
    }
    XChangeProperty(m_display, root, atom(m_display, "_NET_SUPPORTED"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(supported.data()),
                    int(supported.size()));
    // The check window names itself and is named on the root: a new one for each manager. The
    // server hands a new connection the identifiers of the last one closed, so without the ones
    // skipped here each manager's check window would have the same identifier as the last's.
    static unsigned managersStarted = 0;
    for (unsigned skipped = 0; skipped < managersStarted; ++skipped) {
        XDestroyWindow(m_display, XCreateSimpleWindow(m_display, root, -1, -1, 1, 1, 0, 0, 0));
    }
    ++managersStarted;
    Window check = XCreateSimpleWindow(m_display, root, -1, -1, 1, 1, 0, 0, 0);
    for (const Window named : {root, check}) {
        XChangeProperty(m_display, named, atom(m_display, "_NET_SUPPORTING_WM_CHECK"), XA_WINDOW,
                        32, PropModeReplace, reinterpret_cast<const unsigned char*>(&check), 1);
    }
    XSync(m_display, False);
    m_running = true;
    m_thread = std::thread([this] { run(); });
}

StandInWindowManager::~StandInWindowManager() {
    m_stopping = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
    }
}

void StandInWindowManager::setFrame(Frame frame) {
    const std::lock_guard locked(m_frameLock);
    m_frame = frame;
}

void StandInWindowManager::tellFrame(unsigned long window) {
    const std::lock_guard locked(m_frameLock);
    const unsigned long extents[] = {m_frame.left, m_frame.right, m_frame.top, m_frame.bottom};
    XChangeProperty(m_display, window, atom(m_display, "_NET_FRAME_EXTENTS"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(extents), 4);
}

void StandInWindowManager::run() {
    const Atom frameRequest = atom(m_display, "_NET_REQUEST_FRAME_EXTENTS");
    pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
    while (!m_stopping) {
        if (XPending(m_display) == 0) {
            poll(&connection, 1, 20);
            continue;
        }
        XEvent event;
        XNextEvent(m_display, &event);
        switch (event.type) {
        case MapRequest:
            if (m_framing) {
                tellFrame(event.xmaprequest.window);
            }
            XMapWindow(m_display, event.xmaprequest.window);
            break;
        case ConfigureRequest: {
            const XConfigureRequestEvent& request = event.xconfigurerequest;
            XWindowChanges changes{
                request.x,     request.y,     request.width, request.height, request.border_width,
                request.above, request.detail};
            XConfigureWindow(m_display, request.window, unsigned(request.value_mask), &changes);
            break;
        }
        case ClientMessage:
            if (m_answersFrameRequests && event.xclient.message_type == frameRequest) {
                tellFrame(event.xclient.window);
            }
            break;
        default:
            break;
        }
        XFlush(m_display);
    }
}
