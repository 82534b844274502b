#include <cmath>

#include "figures/figures.h"

void EqualLengthTicks() {
  FigureMarksRecord& m = FigureMarks;
  if (m.TickSpacing == 0 || m.TickSpacing > 30) m.TickSpacing = 8;
  const float spacing = m.TickSpacing;
  const float count = (m.TickCount < 0 || m.TickCount > 6) ? 1 : m.TickCount;
  // Strokes 1, 2, ... up to the count: as many as whole numbers fit.
  const int strokes = std::isnan(count) ? 0 : static_cast<int>(std::floor(count));

  const double dx = static_cast<double>(m.TickEndX) - m.TickStartX;
  const double dy = static_cast<double>(m.TickEndY) - m.TickStartY;
  const double length = std::hypot(dx, dy);
  if (length > 0) {
    const double ux = dx / length, uy = dy / length;
    const double nx = uy, ny = -ux;
    const double midX = (static_cast<double>(m.TickStartX) + m.TickEndX) / 2;
    const double midY = (static_cast<double>(m.TickStartY) + m.TickEndY) / 2;
    const double half = m.TickHalfLength;
    for (int i = 1; i <= strokes; ++i) {
      DrillMemory.LoopIndex = static_cast<float>(i);
      const double along = m.TickOffset + i * static_cast<double>(spacing);
      const double cx = midX + along * ux, cy = midY + along * uy;
      PsLINE(static_cast<float>(cx + half * nx), static_cast<float>(cy + half * ny), 0,
             static_cast<float>(cx - half * nx), static_cast<float>(cy - half * ny), FramedBox.LineColour, 0);
    }
  }
  DrillMemory.LoopIndex = static_cast<float>(strokes + 1);
  m.TickSpacing = static_cast<float>(strokes + 1) * spacing;
}

void DrawArrow() {
  FigureMarksRecord& m = FigureMarks;
  const bool headAtStart = m.ArrowReverse == -1;
  const float tailX = headAtStart ? m.ArrowFromX : m.SegStartX;
  const float tailY = headAtStart ? m.ArrowFromY : m.SegStartY;
  const float tipX = headAtStart ? m.SegStartX : m.ArrowFromX;
  const float tipY = headAtStart ? m.SegStartY : m.ArrowFromY;
  m.ArrowReverse = 0;
  m.SegEndX = tipX;
  m.SegEndY = tipY;
  m.SegDX = tipX - tailX;
  m.SegDY = tipY - tailY;
  m.SegLength = std::hypot(m.SegDX, m.SegDY);
  if (!(m.SegLength > 0)) {
    // A point has no direction: nothing to draw.
    m.SegDX = m.SegDY = m.SegLength = 0;
    m.UnitDX = m.UnitDY = 0;
    m.MarkX = tipX;
    m.MarkY = tipY;
    return;
  }
  m.UnitDX = m.SegDX / m.SegLength;
  m.UnitDY = m.SegDY / m.SegLength;
  m.MarkX = tipX - m.MarkSize * m.UnitDX;
  m.MarkY = tipY - m.MarkSize * m.UnitDY;
  const float sideX = -m.UnitDY * m.MarkSize / 2;
  const float sideY = m.UnitDX * m.MarkSize / 2;
  const float colour = FramedBox.LineColour;  // the runtime rounds it to a palette number
  PsLINE(m.SegStartX, m.SegStartY, 0, m.ArrowFromX, m.ArrowFromY, colour, 0);
  PsLINE(m.MarkX + sideX, m.MarkY + sideY, 0, tipX, tipY, colour, 0);
  PsLINE(m.MarkX - sideX, m.MarkY - sideY, 0, tipX, tipY, colour, 0);
}
