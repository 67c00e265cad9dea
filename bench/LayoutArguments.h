#pragma once

#include <QRect>
#include <QSize>
#include <cstdio>
#include <optional>

// The yardsticks' sizes and places, given on their command lines from the layout table in the
// form its shell helpers write them (tests/support/layout-table.sh), so that they stand as the
// game's windows and controls do.

// "WIDTHxHEIGHT", a window's client size.
inline std::optional<QSize> sizeArgument(const char* text) {
    int width = 0;
    int height = 0;
    char end = 0;
    if (std::sscanf(text, "%dx%d%c", &width, &height, &end) != 2) {
        return std::nullopt;
    }
    return QSize(width, height);
}

// "WIDTHxHEIGHT+LEFT+TOP", a control's place in the client area.
inline std::optional<QRect> boxArgument(const char* text) {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    char end = 0;
    if (std::sscanf(text, "%dx%d+%d+%d%c", &width, &height, &left, &top, &end) != 4) {
        return std::nullopt;
    }
    return QRect(left, top, width, height);
}
