#include "ui/WindowManager.h"

#include <QWidget>
#include <QWindow>

// Window systems without a window manager to ask: the frame the toolkit knows is all there is.

QMargins expectedFrame(QWidget* window) {
    window->winId();
    return window->windowHandle()->frameMargins();
}

void rememberFrame(const QWidget*) {}

void keepOffTaskbar(QWidget*) {}
