#include "ui/platform/WindowManager.h"

#include <QWidget>
#include <QWindow>

// The browser, where Qt is the window system: it draws the caption bars itself on the page and
// keeps a hidden window where it stood.

QMargins expectedFrame(QWidget* window) {
    window->winId();
    return window->windowHandle()->frameMargins();
}

// Qt's caption bar in the browser offers no sizing and no maximize button to a fixed-size window
// without the hint for one.
Qt::WindowFlags fixedBorderFlags() {
    return {};
}

void rememberHiddenWindow(QWidget*) {}

void putBackWhereHidden(QWidget*) {}

// A page has no taskbar.
void keepOffTaskbar(QWidget*) {}

// Qt for the browser shows any window that is not a dialog full screen, filling the page, unless
// it is made visible as it is.
void showPlaced(QWidget* window) {
    window->setVisible(true);
}

// The browser runs one script at a time and can set aside only one waiting event loop: a second
// one hangs the page. The first modal show, the table's, waits; the dialogs over it return at once
// and stay application-modal until they hide.
bool modalShowCanWait(int waiting) {
    return waiting == 0;
}
