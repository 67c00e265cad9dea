#include "ui/platform/web/PageFit.h"

#include <QApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Where a window stands for the page: its frame's centre from the page's centre, and the corner
// it was last put at here. A window found elsewhere has been placed since, by the program or by
// the player's drag, and where it stands then counts instead.
struct PagePlace {
    QPoint corner;
    QPointF fromCentre;
};

QHash<QWidget*, PagePlace>& pagePlaces() {
    static QHash<QWidget*, PagePlace> places;
    return places;
}

// The start of an outer frame `length` long meant to start at `start`, moved as little as it
// takes onto the page along one edge; one longer than the page starts where the page does.
int fittedStart(double start, int length, int pageStart, int pageLength) {
    const int rounded = static_cast<int>(std::lround(start));
    return std::max(std::min(rounded, pageStart + pageLength - length), pageStart);
}

void fitWindows(QRect before, QRect page) {
    auto& places = pagePlaces();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->testAttribute(Qt::WA_WState_Created)) {
            continue;
        }
        const QRect frame = window->frameGeometry();
        auto place = places.find(window);
        if (place == places.end()) {
            QObject::connect(window, &QObject::destroyed,
                             [window] { pagePlaces().remove(window); });
        }
        if (place == places.end() || place->corner != frame.topLeft()) {
            place = places.insert(
                window, {frame.topLeft(), QRectF(frame).center() - QRectF(before).center()});
        }
        const QPointF centre = QRectF(page).center() + place->fromCentre;
        const QPoint corner(
            fittedStart(centre.x() - frame.width() / 2.0, frame.width(), page.left(), page.width()),
            fittedStart(centre.y() - frame.height() / 2.0, frame.height(), page.top(),
                        page.height()));
        window->move(corner);
        place->corner = corner;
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
