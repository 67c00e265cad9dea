#include "ui/platform/FramePlacementToolkit.h"

#include "ui/platform/WindowManager.h"

#include <QScreen>
#include <QWidget>

// Where the toolkit places the windows, in its logical pixels by the frame the window manager
// will add.

FramePlacement framePlacement(QWidget* window) {
    const QMargins frame = expectedFrame(window);
    return {window->screen()->geometry(),
            QRect(QPoint(-frame.left(), -frame.top()), window->size().grownBy(frame)), 1.0};
}

void placeClientArea(QWidget* window, QPoint corner) {
    window->setGeometry(QRect(corner, window->size()));
}
