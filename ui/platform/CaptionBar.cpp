#include "ui/platform/CaptionBar.h"

namespace CaptionBar {

namespace {

constexpr int buttonSize = 22;
constexpr int buttonGap = 4;
// From the frame's outer right edge to the close box.
constexpr int rightInset = 6;

} // namespace

std::vector<PlacedButton> buttons(Qt::WindowFlags flags, int clientWidth) {
    const int top = (frame.top() - buttonSize) / 2 - frame.top();
    const int closeLeft = clientWidth + frame.right() - rightInset - buttonSize;
    std::vector<PlacedButton> placed;
    if (flags.testFlag(Qt::WindowMinimizeButtonHint)) {
        placed.push_back({Button::Minimize,
                          QRect(closeLeft - buttonGap - buttonSize, top, buttonSize, buttonSize)});
    }
    placed.push_back({Button::Close, QRect(closeLeft, top, buttonSize, buttonSize)});
    return placed;
}

const char* name(Button button) {
    return button == Button::Minimize ? "minimize" : "close";
}

} // namespace CaptionBar
