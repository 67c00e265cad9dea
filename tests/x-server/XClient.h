#pragma once

#include <chrono>
#include <optional>
#include <string>

struct _XDisplay;

// A client of the X server named by DISPLAY that watches a program's top-level windows from
// outside and gives them input as the player and the window system would: keys through XTest
// to the window with the keyboard focus, and the close box's WM_DELETE_WINDOW message.
// Xlib's headers stay out, since their macros (None, Bool, Status) break Qt's.
class XClient {
public:
    using Clock = std::chrono::steady_clock;
    // An X window, as Xlib's Window.
    using WindowId = unsigned long;

    struct MappedWindow {
        WindowId window = 0;
        Clock::time_point at;
    };

    XClient();
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool isConnected() const { return m_display != nullptr; }

    // The next top-level window mapped before the deadline; with a caption, the next one that
    // carries it. The moment is when this client learnt of the map.
    std::optional<MappedWindow> nextMapped(Clock::time_point deadline);
    std::optional<MappedWindow> nextMapped(const std::string& caption, Clock::time_point deadline);
    // Whether the window is unmapped or destroyed before the deadline.
    bool waitUntilGone(WindowId window, Clock::time_point deadline);
    // Whether the window has the keyboard focus before the deadline, so that keys reach it.
    bool waitForFocus(WindowId window, Clock::time_point deadline);

    std::string caption(WindowId window) const;

    // Presses and releases a chord of key names joined by '+' ("Return", "Shift_L+Tab") and
    // returns once the server has sent them on; false if a name is no key.
    bool tapKeys(const std::string& chord);
    // What a window manager sends when the user clicks a window's close box.
    void requestClose(WindowId window);
    // The pixels of the window's client area.
    std::string grab(WindowId window) const;

private:
    template <typename Match> bool waitForEvent(Match match, Clock::time_point deadline);

    _XDisplay* m_display = nullptr;
};
