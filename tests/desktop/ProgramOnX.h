#pragma once

#include "LayoutTable.h"
#include "XClient.h"

#include <chrono>
#include <string>

// What the checks of the real program under a window manager share: how long they wait for it,
// and where they click it.

namespace programOnX {

using namespace std::chrono_literals;

constexpr auto windowTimeout = 20s;
// Time for the window manager to finish placing and drawing a window it has just mapped.
constexpr auto settle = 300ms;

// A click in the middle of a control of the program's window of this name.
inline void clickControl(XClient& x, XClient::WindowId window, const std::string& name,
                         const std::string& control) {
    x.click(x.clientArea(window).topLeft() + layoutTable().centre(name, control));
}

} // namespace programOnX
