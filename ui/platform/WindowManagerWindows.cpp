#include "ui/platform/WindowManager.h"

#include <QWidget>
#include <QWindow>

// Window systems without a window manager to ask, such as Windows: the frame the toolkit knows
// is all there is.

QMargins expectedFrame(QWidget* window) {
    window->winId();
    return window->windowHandle()->frameMargins();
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

bool modalShowCanWait(int) {
    return true;
}
