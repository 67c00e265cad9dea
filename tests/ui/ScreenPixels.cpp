#include "ScreenPixels.h"

#include <QHash>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <queue>
#include <vector>

QImage shownClientArea(QWidget& window) {
    window.repaint();
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QRect devicePixelsOf(const QWidget& control, const QWidget& window) {
    const qreal scale = window.devicePixelRatioF();
    const QRectF logical(control.mapTo(&window, QPoint(0, 0)), control.size());
    const QPoint topLeft(int(std::ceil(logical.left() * scale - 1e-6)),
                         int(std::ceil(logical.top() * scale - 1e-6)));
    const QPoint beyond(int(std::floor(logical.right() * scale + 1e-6)),
                        int(std::floor(logical.bottom() * scale + 1e-6)));
    return QRect(topLeft, beyond - QPoint(1, 1));
}

QRect inkBox(const QImage& shot, QRect area, QRgb background) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shot.pixel(x, y) != background) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

namespace {

double luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

} // namespace

double contrastRatio(QRgb first, QRgb second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QRgb commonestColour(const QImage& shot, QRect area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[shot.pixel(x, y)];
        }
    }
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return commonest;
}

double weakestCrossing(const QImage& shot, QRect area, QPoint inside, QRgb background) {
    // Paths grow from the edge, cheapest first, the cost of a path being its highest contrast.
    using Step = std::pair<double, QPoint>;
    const auto later = [](const Step& a, const Step& b) { return a.first > b.first; };
    std::priority_queue<Step, std::vector<Step>, decltype(later)> front(later);
    std::vector<bool> reached(std::size_t(area.width()) * std::size_t(area.height()));
    const auto index = [&](QPoint p) {
        return std::size_t(p.y() - area.top()) * std::size_t(area.width()) +
               std::size_t(p.x() - area.left());
    };
    const auto reach = [&](QPoint p, double cost) {
        if (area.contains(p) && !reached[index(p)]) {
            reached[index(p)] = true;
            front.emplace(std::max(cost, contrastRatio(shot.pixel(p), background)), p);
        }
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        reach(QPoint(x, area.top()), 1);
        reach(QPoint(x, area.bottom()), 1);
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        reach(QPoint(area.left(), y), 1);
        reach(QPoint(area.right(), y), 1);
    }
    while (!front.empty()) {
        const auto [cost, p] = front.top();
        front.pop();
        if (p == inside) {
            return cost;
        }
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            reach(p + step, cost);
        }
    }
    return 1;
}

int pixelsChangedBy(const QImage& first, const QImage& second, QRect area, double ratio) {
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            changed += contrastRatio(first.pixel(x, y), second.pixel(x, y)) >= ratio ? 1 : 0;
        }
    }
    return changed;
}
