#include "ui/platform/web/PageFit.h"

#include <QApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <emscripten.h>

namespace {

// The desktop, the program's container, is scaled down as one when the page is smaller than the
// largest window: laid out as large as it takes for that window to fit, then drawn smaller. Qt
// reads its screen's size from the canvas's box on the page, which the scale would shrink again:
// the canvas gives its box unscaled. Mouse events come in the canvas's own (unscaled) pixels.
// clang-format off
EM_JS(void, scaleDesktopFor, (int width, int height), {
    const container = Module["qtContainerElements"][0];
    const canvas = container.querySelector("canvas");
    if (!Module["zarvoDesktop"]) {
        const desktop = { width: 0, height: 0, scale: 1 };
        Module["zarvoDesktop"] = desktop;
        const measure = Element.prototype.getBoundingClientRect;
        canvas.getBoundingClientRect = function () {
            const box = measure.call(this);
            return new DOMRect(box.x, box.y, box.width / desktop.scale, box.height / desktop.scale);
        };
        desktop.fit = () => {
            desktop.scale = Math.min(1, innerWidth / desktop.width, innerHeight / desktop.height);
            const scaled = desktop.scale < 1;
            container.style.width = scaled ? innerWidth / desktop.scale + "px" : "";
            container.style.height = scaled ? innerHeight / desktop.scale + "px" : "";
            container.style.transformOrigin = "0 0";
            container.style.transform = scaled ? "scale(" + desktop.scale + ")" : "";
        };
        addEventListener("resize", desktop.fit);
    }
    const desktop = Module["zarvoDesktop"];
    desktop.width = Math.max(desktop.width, width);
    desktop.height = Math.max(desktop.height, height);
    desktop.fit();
});
// clang-format on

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

void keepWindowsOnPage(QWidget* window) {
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
    window->winId();
    const QSize frame = window->size().grownBy(window->windowHandle()->frameMargins());
    scaleDesktopFor(frame.width(), frame.height());
}
