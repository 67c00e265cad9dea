#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct _XDisplay;

// A client of the X server named by DISPLAY that watches a program's top-level windows from
// outside, with or without a window manager, and gives them input as the player and the window
// system would: keys and the pointer through XTest, and the close box's WM_DELETE_WINDOW message.
// Xlib's headers stay out, since their macros (None, Bool, Status) break Qt's.
// What a drag holds: a button of the pointer (1 the left, 3 the right), and keys held down from
// before its press until after its release (a compositor's "Super_L" drags).
struct DragGrip {
    unsigned button = 1;
    std::string keys;
};

class XClient {
public:
    using Clock = std::chrono::steady_clock;
    // An X window, as Xlib's Window.
    using WindowId = unsigned long;
    static constexpr WindowId noWindow = 0;

    struct MappedWindow {
        WindowId window = noWindow;
        Clock::time_point at;
    };

    XClient();
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool isConnected() const { return m_display != nullptr; }

    // The next window created as a top-level and mapped before the deadline, also when a window
    // manager has put it in a frame; with a caption, the next one that carries it. The moment is
    // when this client learnt of the map. Only windows created after this client are seen.
    std::optional<MappedWindow> nextMapped(Clock::time_point deadline);
    std::optional<MappedWindow> nextMapped(const std::string& caption, Clock::time_point deadline);
    // Whether the window is unmapped or destroyed, and the window manager's frame around it
    // taken off the screen, before the deadline.
    bool waitUntilGone(WindowId window, Clock::time_point deadline);
    // When this client, waiting for any event, learnt that the window went (unmapped or
    // destroyed) after it was last mapped; none if it is still mapped or was never seen to go.
    std::optional<Clock::time_point> goneAt(WindowId window) const;
    // From now on every drawing on the screen is seen as the X server does it (its DAMAGE
    // extension), for nextDrawn() and waitUntilStill(); false where the server cannot tell.
    bool watchDrawing();
    // The next drawing into this area of the screen before the deadline, done after the server
    // took the last keys this client typed: when this client learnt of it. Drawings seen while
    // waiting for other events are passed over.
    std::optional<Clock::time_point> nextDrawn(const QRect& area, Clock::time_point deadline);
    // Whether nothing was drawn into the area for `still` before the deadline.
    bool waitUntilStill(const QRect& area, Clock::duration still, Clock::time_point deadline);
    // Whether the window has the keyboard focus before the deadline, so that keys reach it.
    bool waitForFocus(WindowId window, Clock::time_point deadline);

    QSize screenSize() const;
    // The top-level windows as the user sees them, bottom first: each frame of the window manager
    // stands for the client in it (the window with WM_STATE), and without a window manager each
    // child of the root stands for itself.
    std::vector<WindowId> topLevels() const;
    bool exists(WindowId window) const;
    // Mapped, and so are all its ancestors.
    bool isViewable(WindowId window) const;
    // Its title: _NET_WM_NAME, or WM_NAME where it has none.
    std::string caption(WindowId window) const;
    // The window's client area on the screen.
    QRect clientArea(WindowId window) const;
    // The frame the window manager put around the client area; the client area without one.
    QRect outerFrame(WindowId window) const;
    std::string atomName(unsigned long atom) const;
    // The names of the window's _NET_WM_STATE atoms.
    std::vector<std::string> states(WindowId window) const;
    WindowId transientFor(WindowId window) const;
    // The window manager's _NET_CLIENT_LIST_STACKING, bottom first.
    std::vector<WindowId> stacking() const;
    // The window a window manager names on the root to say it runs; noWindow before that.
    WindowId windowManagerCheck() const;
    // The 32-bit values of a property of any type (_MOTIF_WM_HINTS, _NET_WM_ICON); none when the
    // window lacks it.
    std::vector<unsigned long> property(WindowId window, const char* name) const;
    // The smallest and the largest size WM_NORMAL_HINTS allow, where they set one.
    struct SizeLimits {
        std::optional<QSize> minimum;
        std::optional<QSize> maximum;
    };
    std::optional<SizeLimits> sizeLimits(WindowId window) const;
    // WM_CLASS: the instance name and the class name.
    std::optional<std::pair<std::string, std::string>> windowClass(WindowId window) const;
    // The pixels of the window's client area.
    std::string grab(WindowId window) const;
    // The pixels of part of the screen as the user sees it, whatever window they belong to.
    std::string grabScreen(const QRect& area) const;

    // Presses and releases a chord of key names joined by '+' ("Return", "Shift_L+Tab") and
    // returns once the server has sent them on; false if a name is no key.
    bool tapKeys(const std::string& chord);
    // Presses and releases the key of a printable ASCII character, with Shift where the keyboard
    // needs it; false if no key gives it.
    bool typeCharacter(char character);
    // The pointer moved, a click and a drag of the first button, each given time to take
    // effect.
    void move(QPoint onScreen);
    void click(QPoint onScreen);
    // The first button pressed, or let go, at a point; held between the two, also between two
    // connections.
    void press(QPoint onScreen, bool down);
    // A hand holds the button until what it drags follows: given `following`, which says whether
    // it does, the drag keeps the button down after its first step until it does or the deadline
    // passes (a window manager behind with its events ignores a drag whose button is already up).
    // False if a key of the grip is no key.
    bool drag(QPoint from, QPoint to, const std::function<bool()>& following = {},
              Clock::time_point deadline = {}, const DragGrip& grip = {});
    // Asks for the window's size as another program may (a ConfigureRequest), in pixels.
    void requestSize(WindowId window, QSize size);
    // The window unmapped and mapped again where it stands, so that the X server tells it the
    // pointer has entered it: a window mapped under the pointer before it listened for pointer
    // events (a nested compositor's) otherwise takes no pointer input until the pointer
    // leaves it and comes back, which it cannot where the window fills the screen.
    void remap(WindowId window);
    // What a window manager sends when the user clicks a window's close box.
    void requestClose(WindowId window);

    // What a pager or a script asks of the window manager (EWMH): to add, remove or toggle one
    // or two of a window's _NET_WM_STATE atoms (_NET_WM_STATE_FULLSCREEN; the two maximized
    // ones together), to raise and focus it (_NET_ACTIVE_WINDOW), and, as the ICCCM has it, to
    // iconify it (WM_CHANGE_STATE).
    enum class StateChange { remove = 0, add = 1, toggle = 2 };
    void requestState(WindowId window, StateChange change, const std::string& state,
                      const std::string& secondState = {});
    void requestActive(WindowId window);
    void requestIconic(WindowId window);
    // WM_STATE, which the window manager keeps, by its ICCCM name: "normal", "iconic" while
    // the window is minimized, "withdrawn"; empty where the window has none.
    std::string wmState(WindowId window) const;

private:
    template <typename Match> bool waitForEvent(Match match, Clock::time_point deadline);
    void watch(WindowId window);
    void tapCodes(const std::vector<unsigned char>& codes);
    // The key codes of a chord of key names joined by '+'; none if a name is no key.
    std::optional<std::vector<unsigned char>> codesOf(const std::string& chord) const;
    WindowId clientIn(WindowId window) const;
    // The window's ancestor just below the root: the window manager's frame, or the window.
    WindowId frameOf(WindowId window) const;
    std::vector<WindowId> children(WindowId window) const;
    std::vector<unsigned long> property(WindowId window, const char* name,
                                        unsigned long type) const;
    unsigned long atom(const char* name) const;

    _XDisplay* m_display = nullptr;
    // Maps that happened before this client watched the window, handed out as events.
    std::deque<WindowId> m_mappedUnseen;
    std::map<WindowId, Clock::time_point> m_goneAt;
    // The event type of the DAMAGE extension's reports, once watchDrawing() has asked for them.
    int m_damageEvent = -1;
    // The number of the request that typed the last keys.
    unsigned long m_keysRequest = 0;
};
