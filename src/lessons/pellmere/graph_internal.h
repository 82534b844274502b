// What the plotter's files share: counting the lines of a range, the heavy
// fifth lines, and the screen place of a graph point.
#pragma once

#include <cmath>

#include "lessons/pellmere/graph_plotter.h"
#include "records/records.h"

namespace graph {

// Calls line(i) for i = low, low + 1, ... while i does not pass high, and for
// the low end always (also when low is above high); kMostGridLines at most.
// The count is a whole number, so a single-precision i cannot stop advancing.
template <typename Line>
void ForEachLine(float low, float high, Line line) {
  for (int k = 0; k < kMostGridLines; ++k) {
    const float i = low + static_cast<float>(k);
    if (k > 0 && !(i <= high)) return;
    line(i);
  }
}

// Line i is heavy when i, rounded to the nearest whole number with halves
// away from zero, is a multiple of 5 (0 and negative multiples too).
inline bool IsHeavyLine(float i) { return std::fmod(std::round(i), 5.0f) == 0; }

// The scale of a plot: 0 is taken as 1, in the field.
inline void MakeZeroScalesOne() {
  if (GraphFrame.GraphScaleX == 0) GraphFrame.GraphScaleX = 1;
  if (GraphFrame.GraphScaleY == 0) GraphFrame.GraphScaleY = 1;
}
inline float ScreenX(float x) { return GridFrame.OriginX + GridFrame.GridCell * x / GraphFrame.GraphScaleX; }
inline float ScreenY(float y) { return GridFrame.OriginY - GridFrame.GridCell * y / GraphFrame.GraphScaleY; }

}  // namespace graph
