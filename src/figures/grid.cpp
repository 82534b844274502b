#include <cmath>

#include "figures/figures.h"

namespace {

// The highest count of a FOR loop from 0 to `limit`: -1 when it runs no pass.
long LastCount(float limit) {
  if (std::isnan(limit) || limit < 0) return -1;
  if (!std::isfinite(limit)) RaiseRuntimeError(kErrOverflow);
  return static_cast<long>(std::floor(limit));
}

}  // namespace

void DrawGrid() {
  GridFrameRecord& g = GridFrame;
  const float rows = FramedBox.BoxHeight;
  g.GridLeft = g.GridX0;
  g.GridTop = g.GridY0;
  g.GridRight = g.GridX0 + g.GridCell * g.GridColumns;
  g.GridBottom = g.GridY0 + g.GridCell * rows;
  g.OriginX = g.GridLeft;
  g.OriginY = g.GridBottom;
  FigureMarks.PI = 3.14159f;

  // Colour 15 is the background: an invisible frame only lays out a figure.
  if (std::isfinite(FramedBox.LineColour) && std::lround(FramedBox.LineColour) == 15) return;

  const long lastColumn = LastCount(g.GridColumns);
  const long lastRow = LastCount(rows);
  const int savedWidth = FE_GETDRAWWIDTH();

  // Thin lines first, then every fifth line heavy on top of them.
  for (int heavy = 0; heavy <= 1; ++heavy) {
    FE_SETDRAWWIDTH(heavy ? 3 : 1);
    const float colour = heavy ? 14 : FramedBox.LineColour;
    for (long k = 0; k <= lastColumn; ++k) {
      if ((k % 5 == 0) != (heavy == 1)) continue;
      DrillMemory.LoopIndex = static_cast<float>(k);
      const float x = g.GridLeft + g.GridCell * static_cast<float>(k);
      PsLINE(x, g.GridTop, 0, x, g.GridBottom, colour, 0);
    }
    for (long k = 0; k <= lastRow; ++k) {
      if ((k % 5 == 0) != (heavy == 1)) continue;
      DrillMemory.LoopIndex = static_cast<float>(k);
      const float y = g.GridBottom - g.GridCell * static_cast<float>(k);
      PsLINE(g.GridLeft, y, 0, g.GridRight, y, colour, 0);
    }
  }
  FramedBox.FillColour = 14;
  FE_SETDRAWWIDTH(static_cast<float>(savedWidth));
}
