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

QColor edgeColour(const QPalette& palette, QPalette::ColorRole background) {
    constexpr double wanted = 3.5;
    const QColor ground = palette.color(background);
    const QColor text = palette.color(textRoleOn(background));
    if (contrastRatio(text, ground) <= wanted) {
        return text;
    }
    // Contrast grows steadily on the way from the background to its text colour.
    double near = 0;
    double far = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (near + far) / 2;
        (contrastRatio(mixed(ground, text, middle), ground) < wanted ? near : far) = middle;
    }
    return mixed(ground, text, far);
}

QColor focusColour(const QPalette& palette, QPalette::ColorRole background) {
    return palette.color(textRoleOn(background));
}
