#pragma once

#include <vector>

// Point-in-shape tests for the banner's letters, in pixels with y growing downwards.
// A pixel is inked when its centre lies inside.

struct Point {
    double x;
    double y;
};

bool inRect(Point p, double left, double top, double right, double bottom);

// A rectangle whose corners are quarter circles of the given radius.
bool inRoundRect(Point p, double left, double top, double right, double bottom, double radius);

// Even-odd rule, so a polygon may be concave.
bool inPolygon(Point p, const std::vector<Point>& corners);
