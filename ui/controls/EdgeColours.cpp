#include "ui/controls/EdgeColours.h"

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

QPalette::ColorRole textRoleOn(QPalette::ColorRole background) {
    switch (background) {
    case QPalette::Base:
        return QPalette::Text;
    case QPalette::Button:
        return QPalette::ButtonText;
    default:
        return QPalette::WindowText;
    }
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor nearestStandingOut(const QColor& from, const QColor& toward, const QColor& against,
                          double wanted) {
    if (contrastRatio(from, against) >= wanted) {
        return from;
    }
    if (contrastRatio(toward, against) <= wanted) {
        return toward;
    }
    // Contrast grows steadily on the way, which leads away from `against`.
    double near = 0;
    double far = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (near + far) / 2;
        (contrastRatio(mixed(from, toward, middle), against) < wanted ? near : far) = middle;
    }
    return mixed(from, toward, far);
}

QColor edgeColour(const QPalette& palette, QPalette::ColorRole background) {
    const QColor ground = palette.color(background);
    return nearestStandingOut(ground, palette.color(textRoleOn(background)), ground, 3.5);
}

QColor focusColour(const QPalette& palette, QPalette::ColorRole background) {
    return palette.color(textRoleOn(background));
}
