#pragma once

#include <atomic>
#include <mutex>
#include <thread>

struct _XDisplay;

// A window manager of the tests' own on the X server named by DISPLAY, run on a thread of its
// own: it maps and places windows as they ask and gives each the frame the test chose last, which
// it draws nowhere but tells through _NET_FRAME_EXTENTS once the window maps. Whether it answers
// _NET_REQUEST_FRAME_EXTENTS, as most managers do, is the test's choice; a manager that does
// not leaves the program to guess a window's frame before it shows. Xlib's headers stay out, as
// in XClient.
class StandInWindowManager {
public:
    // In device pixels, as the window system counts them.
    struct Frame {
        unsigned long left, right, top, bottom;
    };

    StandInWindowManager(Frame frame, bool answersFrameRequests);
    // The manager ends: the window naming it goes with its connection.
    ~StandInWindowManager();
    StandInWindowManager(const StandInWindowManager&) = delete;
    StandInWindowManager& operator=(const StandInWindowManager&) = delete;

    // Whether it took the window manager's place on the server.
    bool isRunning() const { return m_running; }

    // Whether windows mapped from now on get their frame: off, it is a manager too busy to
    // frame a window before the program hides it again.
    void setFraming(bool framing) { m_framing = framing; }

    // The frame it answers and gives from now on, as a manager does whose frames differ from one
    // window to another (by its kind, or by a rule of the user's for that window).
    void setFrame(Frame frame);

private:
    void run();
    void tellFrame(unsigned long window);

    _XDisplay* m_display = nullptr;
    std::mutex m_frameLock;
    Frame m_frame;
    const bool m_answersFrameRequests;
    std::atomic<bool> m_framing{true};
    std::atomic<bool> m_stopping{false};
    bool m_running = false;
    std::thread m_thread;
};
