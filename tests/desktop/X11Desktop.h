#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

struct _XDisplay;

// An X window id; Xlib's own headers stay out of the tests, their macros clash with Qt's.
using Window = unsigned long;
inline constexpr Window noWindow = 0;

// The X server as a test sees it from outside the program: the windows the window manager
// manages, their properties and frames, and input made with XTest.
class X11Desktop {
public:
    X11Desktop();
    ~X11Desktop();

    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    QSize screenSize() const;

    // The managed, viewable window of this process with this caption, waited for.
    std::optional<Window> waitForWindow(qint64 processId, const QString& caption) const;
    // The window becomes unmapped or goes away, waited for.
    bool waitUntilGone(Window window) const;

    // The client area and the outer frame the window manager put around it, on the screen.
    QRect clientArea(Window window) const;
    QRect outerFrame(Window window) const;

    std::vector<QString> states(Window window) const;
    Window transientFor(Window window) const;
    // _NET_CLIENT_LIST_STACKING, bottom first.
    std::vector<Window> stacking() const;

    void click(QPoint onScreen) const;
    void drag(QPoint from, QPoint to) const;
    // What a close box does: asks the program to close the window.
    void close(Window window) const;

private:
    std::vector<unsigned long> property(Window window, const char* name, unsigned long type) const;
    unsigned long atom(const char* name) const;

    _XDisplay* m_display;
};
