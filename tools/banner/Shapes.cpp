/*
 * Answers whether a point lies in a shape, without any drawing, so that letters can combine the
 * answers with "and", "or" and "not".
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

// Left and top are inside, right and bottom are not, so rectangles that share an edge never both
// claim a point.
bool inRect(Point p, double left, double top, double right, double bottom) {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
}

bool inRoundRect(Point p, double left, double top, double right, double bottom, double radius) {
    if (!inRect(p, left, top, right, bottom)) {
        return false;
    }
    // Clamping finds the nearest point of the inner box; away from the corners the distance stays
    // within the radius. With box 0, 7, 44, 27 and radius 9, point (0.5, 7.5) clamps to (9, 16),
    // about 12 away, so it is outside. The radius may be at most half the shorter side, or the
    // clamp bounds cross.
    const double cornerX = std::clamp(p.x, left + radius, right - radius);
    const double cornerY = std::clamp(p.y, top + radius, bottom - radius);
    return std::hypot(p.x - cornerX, p.y - cornerY) <= radius;
}

bool inPolygon(Point p, const std::vector<Point>& corners) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point a = corners[i];
        const Point b = corners[j];
        // An edge counts when it crosses the point's row to the right of the point. A horizontal
        // edge fails the first test, so the division never sees a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}
