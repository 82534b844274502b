// The plotter's points and graphs: a labelled point, and the graphs of
// y = a/x, y = ax², y = ax + b and ax + by = c as rows of dots across the
// frame (a vertical line for ax = c).
#include <cmath>

#include "lessons/pellmere/graph_internal.h"
#include "lessons/pellmere/graph_plotter.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "typeset/typeset.h"

namespace {

GraphPlotRecord& P = GraphPlot;

constexpr int kSteps = 5000;
// Where a graph that is not a line starts when its range starts at 0.
constexpr float kNudge = 0.002f;

float ValueAt(float x) {
  if (P.FunctionKind == 1) return P.CoefficientA / x;
  if (P.FunctionKind == 2) return P.CoefficientA * x * x;
  return P.CoefficientA * x + P.CoefficientB;
}

bool Within(float v, float a, float b) { return std::fmin(a, b) <= v && v <= std::fmax(a, b); }

void DrawLabelAtPen() {
  TextPen.InkColour = P.PlotColour;
  TextPen.PenX += P.PlotLabelDX;
  TextPen.PenY += P.PlotLabelDY;
  TextPen.MarkupText = P.PlotLabel;
  DrawMarkup();
  P.PlotLabelDX = 0;
  P.PlotLabelDY = 0;
}

}  // namespace

void PlotPoint() {
  graph::MakeZeroScalesOne();
  const float sx = graph::ScreenX(P.PlotPointX);
  const float sy = graph::ScreenY(P.PlotPointY);
  PsCIRCLE(sx, sy, P.PointRadius, P.PlotColour, 0, 0, 1, P.PlotColour);
  TextPen.PenX = sx - 20;
  TextPen.PenY = sy - 40;
  DrawLabelAtPen();
}

void PlotFunction() {
  const int entryWidth = FE_GETDRAWWIDTH();
  graph::MakeZeroScalesOne();
  if (P.FunctionKind == 4 && P.CoefficientB == 0) {
    // 0x + 0y = c is no line: only the label, where the caller left the pen.
    if (P.CoefficientA != 0) PlotVerticalLine();
  } else {
    if (P.FunctionKind == 4) {
      P.CoefficientA = -P.CoefficientA / P.CoefficientB;
      P.CoefficientB = P.CoefficientC / P.CoefficientB;
      P.FunctionKind = 3;
    }
    SampleFunction();
  }
  DrawLabelAtPen();
  GraphFrame.GraphScaleX = 1;
  GraphFrame.GraphScaleY = 1;
  FE_SETDRAWWIDTH(static_cast<float>(entryWidth));
}

// The range fields hold cells (the frame has divided them by the scales):
// times the scale they are the units that the dots run across, so the dots
// span the frame's width for any scale.
void SampleFunction() {
  const bool skipsZero = P.FunctionKind != 3;
  const float first = GraphFrame.GraphMinX * GraphFrame.GraphScaleX;
  const float last = GraphFrame.GraphMaxX * GraphFrame.GraphScaleX;
  const float step = (last - first) / kSteps;
  float x = first;
  if (skipsZero && x == 0) x = kNudge;
  float y = ValueAt(x);
  for (int i = 0; i <= kSteps; ++i) {
    const float sx = graph::ScreenX(x);
    const float sy = graph::ScreenY(y);
    if (GridFrame.GridTop <= sy && sy <= GridFrame.GridBottom && Within(sx, GridFrame.GridLeft, GridFrame.GridRight)) {
      TextPen.PenX = sx;
      TextPen.PenY = sy;
      PsCIRCLE(sx, sy, 1, P.PlotColour, 0, 0, 1, P.PlotColour);
    }
    x += step;
    if (skipsZero && x == 0) x += step;
    y = ValueAt(x);
  }
}

// x = c / a, from the frame's bottom (the low end of y) to its top.
void PlotVerticalLine() {
  FE_SETDRAWWIDTH(5);
  const float x = graph::ScreenX(P.CoefficientC / P.CoefficientA);
  const float low = GridFrame.OriginY - GridFrame.GridCell * GraphFrame.GraphMinY;
  const float high = GridFrame.OriginY - GridFrame.GridCell * GraphFrame.GraphMaxY;
  PsLINE(x, low, 0, x, high, P.PlotColour, 0);
  TextPen.PenX = x + 10;
  TextPen.PenY = high;
}
