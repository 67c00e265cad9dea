#include "ui/platform/WindowManager.h"

#include <QWidget>
#include <QWindow>
#include <windows.h>

// Windows itself frames the windows, a window that has not shown yet too, as soon as it is made,
// and places them by its own pixels, which need not be whole logical pixels.

namespace {

HWND handleOf(QWidget* window) {
    return reinterpret_cast<HWND>(window->winId());
}

// The window's outer rectangle as Windows keeps it, from its client area's top-left corner.
// Not Qt's frame margins: Qt leaves out of them, at the left, right and bottom, the invisible
// sizing border that a sizable window has on Windows 10, and takes a fixed dialog border to
// have one too, though it has none; centred by them, a window stood half that border too low.
QRect outerFromClientCorner(HWND handle) {
    RECT outer{};
    GetWindowRect(handle, &outer);
    POINT client{0, 0};
    ClientToScreen(handle, &client);
    return {QPoint(outer.left - client.x, outer.top - client.y),
            QPoint(outer.right - client.x - 1, outer.bottom - client.y - 1)};
}

} // namespace

FramePlacement framePlacement(QWidget* window) {
    const HWND handle = handleOf(window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcMonitor;
    return {QRect(QPoint(screen.left, screen.top), QPoint(screen.right - 1, screen.bottom - 1)),
            outerFromClientCorner(handle),
            GetDpiForWindow(handle) / double(USER_DEFAULT_SCREEN_DPI)};
}

void placeClientArea(QWidget* window, QPoint corner) {
    const HWND handle = handleOf(window);
    const QPoint outerCorner = corner + outerFromClientCorner(handle).topLeft();
    SetWindowPos(handle, nullptr, outerCorner.x(), outerCorner.y(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Qt places a window again as it shows where the widget's place differs from the window's:
    // the widget takes the window's, as near as logical pixels come to it.
    window->setGeometry(window->windowHandle()->geometry());
}

// Without this Windows gives every window a sizing frame that merely refuses to size, and Wine
// tells the window manager the window can be resized and maximized.
Qt::WindowFlags fixedBorderFlags() {
    return Qt::MSWindowsFixedSizeDialogHint;
}

// Left to Windows, which goes by the fixed dialog border and the buttons a window has; checked
// under X window managers only.
void holdWindowStates(QWidget*) {}

// Windows keeps a hidden window where it stood and has one frame for each kind of window, which
// the toolkit knows before the window shows.
void rememberHiddenWindow(QWidget*) {}

void putBackWhereHidden(QWidget*) {}

// Windows gives every top-level window without an owner a taskbar button, and none to an owned
// one. The dialogs are owned by the table they show over; a window owned by nothing else, the
// splash, gets a hidden owner that lives as long as the program.
void keepOffTaskbar(QWidget* window) {
    window->winId();
    QWindow* handle = window->windowHandle();
    if (handle->transientParent() == nullptr) {
        static QWindow* const hiddenOwner = [] {
            auto* owner = new QWindow;
            owner->create();
            return owner;
        }();
        handle->setTransientParent(hiddenOwner);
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
