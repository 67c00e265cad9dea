#pragma once

#include <QMargins>
#include <QRect>
#include <Qt>
#include <vector>

// The caption bar and frame the program draws round its windows where the desktop leaves that
// to the program: on Wayland compositors that draw no decorations of their own (Weston,
// mutter). It offers only what a window can do: every window has its close box, and only a
// window that may be minimized (the table) has a minimize button. None has a maximize button,
// as no window can change its size.
namespace CaptionBar {

// The frame's width on each side of the client area, the caption bar making the top, at scale
// 1: it is drawn at the window's scale, as are the buttons' places.
inline constexpr QMargins frame{3, 30, 3, 3};

// Where a window that has an icon shows it, from the top-left of the client area (so above it),
// left of its title, in the middle of the bar's height.
inline constexpr QRect iconPlace{4, -23, 16, 16};

enum class Button { Minimize, Close };

struct PlacedButton {
    Button button;
    QRect place; // from the top-left of the client area, so above it
};

// The buttons of a window with these flags and this client width, from left to right.
std::vector<PlacedButton> buttons(Qt::WindowFlags flags, int clientWidth);

// How the checks from outside name the button.
const char* name(Button button);

} // namespace CaptionBar
