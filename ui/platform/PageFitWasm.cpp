#include "ui/platform/PageFitWasm.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Where an outer frame `length` long, `start` from the page's edge, stands on a page that has
// grown by `growth` to `page` pixels along that edge.
int fittedStart(int start, int length, int growth, int page) {
    const int moved = start + static_cast<int>(std::lround(growth / 2.0));
    return std::max(std::min(moved, page - length), 0);
}

void fitWindows(QRect before, QRect page) {
    const QSize growth = page.size() - before.size();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->testAttribute(Qt::WA_WState_Created)) {
            continue;
        }
        const QRect frame = window->frameGeometry().translated(-before.topLeft());
        const int left = fittedStart(frame.left(), frame.width(), growth.width(), page.width());
        const int top = fittedStart(frame.top(), frame.height(), growth.height(), page.height());
        window->move(page.topLeft() + QPoint(left, top));
    }
}

} // namespace

void keepWindowsOnPage() {
    static QScreen* const page = [] {
        QScreen* screen = QGuiApplication::primaryScreen();
        static QRect before = screen->geometry();
        QObject::connect(screen, &QScreen::geometryChanged, screen, [](QRect now) {
            fitWindows(before, now);
            before = now;
        });
        return screen;
    }();
    Q_UNUSED(page);
}
