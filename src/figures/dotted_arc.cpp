#include <algorithm>
#include <cmath>
#include <numbers>

#include "figures/figures.h"
#include "typeset/typeset.h"

namespace {

// More dots than this along half a turn would only repaint a solid line.
constexpr double kMostDots = 36001;

}  // namespace

void DottedArc() {
  FigureMarksRecord& m = FigureMarks;

  // A shallow bulge is given in sixteenths; a negative one by its size.
  if (m.ArcBulge > 0 && m.ArcBulge < 16) m.ArcBulge *= 16;
  if (m.ArcBulge < 0) m.ArcBulge = -m.ArcBulge;
  const double bulge = m.ArcBulge;

  const double sx = m.SegStartX, sy = m.SegStartY;
  const double ex = m.SegEndX, ey = m.SegEndY;
  const double dx = ex - sx, dy = ey - sy;
  const double length = std::hypot(dx, dy);
  const bool rightSide = m.ArcSide > 0;

  // n: the unit normal from the chord towards the arc, in screen coordinates
  // (y downwards). Right of the direction (ux, uy) is (-uy, ux).
  double nx = 0, ny = 0;
  if (length > 0) {
    const double ux = dx / length, uy = dy / length;
    nx = rightSide ? -uy : uy;
    ny = rightSide ? ux : -ux;
  }
  const double midX = (sx + ex) / 2, midY = (sy + ey) / 2;
  const double topX = midX + bulge * nx, topY = midY + bulge * ny;  // M, the arc's middle point

  const double step = FramedBox.BoxWidth;
  const double firstAngle = rightSide ? 180 : 0;
  const bool drawn = length > 0 && step > 0;
  double dots = 0;
  if (drawn) {
    // Angles firstAngle + k * step that do not pass the end of the half-turn
    // (with a little room for steps that are not whole numbers).
    dots = std::min(std::floor(180 / step + 1e-6) + 1, kMostDots);
    const double toRadians = std::numbers::pi / 180;
    for (long k = 0; k < static_cast<long>(dots); ++k) {
      const double t = (firstAngle + k * step) * toRadians;
      const double along = (1 + std::cos(t)) / 2;
      const double off = bulge * std::fabs(std::sin(t));
      PsCIRCLE(static_cast<float>(sx + along * dx + off * nx), static_cast<float>(sy + along * dy + off * ny), 0.5f,
               FramedBox.LineColour, 0, 0, 1, FramedBox.LineColour);
    }
  }
  DrillMemory.LoopIndex = static_cast<float>(firstAngle + (step > 0 ? dots * step : 0));

  const std::string label = m.FigureLabel;
  const double labelHeight = label.find("ﾀ") != std::string::npos ? 80 : 44;
  if (drawn && !label.empty()) {
    TextPen.WorkText = label;
    MeasureFormula();
    const double width = TextPen.MeasuredWidth;
    TextPen.PenX = static_cast<float>(topX + width * (nx - 1) / 2 + FramedBox.BoxTextOffsetX);
    TextPen.PenY = static_cast<float>(topY - labelHeight * (1 - ny) / 2 + FramedBox.BoxTextOffsetY);
    TextPen.MarkupText = label;
    DrawMarkup();
  }

  m.FigureLabel.clear();
  FramedBox.BoxTextOffsetX = 0;
  FramedBox.BoxTextOffsetY = 0;
  m.MarkSize = 0;
  m.MarkOffset = 0;
  m.LabelDistance = static_cast<float>(labelHeight);
  m.ArrowFromX = static_cast<float>(ex);
  m.ArrowFromY = static_cast<float>(ey);
  m.SegEndX = static_cast<float>(sx);
  m.SegEndY = static_cast<float>(sy);
  m.SegStartX = static_cast<float>(topX);
  m.SegStartY = static_cast<float>(topY);
}
