// Closed polygons, for shapes, masks and invisible buttons.
#pragma once

#include <span>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

std::vector<Point> CircleOutline(Point center, double radius);

Rect OutlineBounds(std::span<const Point> outline);
bool OutlineContains(std::span<const Point> outline, Point point);

}  // namespace platform
