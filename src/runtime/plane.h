// The logical plane that the window shows, and rectangles on it.
#pragma once

#include <algorithm>

constexpr float kPlaneWidth = 1440;
constexpr float kPlaneHeight = 720;

struct Rect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, top, right, bottom
  bool Intersects(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Contains(const Rect& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
  Rect Union(const Rect& o) const {
    return Rect{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  Rect Intersection(const Rect& o) const {
    return Rect{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

constexpr Rect kPlaneRect{0, 0, kPlaneWidth, kPlaneHeight};
