// The plotter's coordinate plane: grid, heavy fifth lines with their numbers,
// axes, the letters x and y and the 0 at the origin; and the scaled numbers
// (cells times scale) at the heavy lines.
#include <cmath>
#include <string>

#include "lessons/pellmere/graph_internal.h"
#include "lessons/pellmere/graph_plotter.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace {

GraphFrameRecord& G = GraphFrame;
GridFrameRecord& F = GridFrame;

// A scale of 0 becomes 1, a negative one its size.
void CorrectScale(float& scale) {
  if (scale == 0)
    scale = 1;
  else if (scale < 0)
    scale = -scale;
}

// A label drawn straight with the runtime, in colour 0; the pen and the text
// fields record it.
void Label(float x, float y, float hs, float vs, const std::string& text) {
  TextPen.InkColour = 0;
  TextPen.PenX = x;
  TextPen.PenY = y;
  TextPen.MarkupText = text;
  PsSYMBOL40(x, y, hs, vs, 0, text);
}

// The number a heavy line of the frame carries: the text of i, none at 0 or
// while the numbers are off.
std::string FrameNumber(float i) { return i == 0 || G.TickNumbersOff == -1 ? std::string() : NumberText(i); }

float Characters(const std::string& text) { return static_cast<float>(PfKLEN(text)); }

bool ZeroWithin(float low, float high) { return (low <= 0 && 0 <= high) || (high <= 0 && 0 <= low); }

// Where the heavy lines' numbers stand: the y axis's end at the y axis and
// the x axis's hang from the x axis; an axis whose 0 lies outside its range
// is not on the frame, and its numbers stand against the frame instead,
// ending at its left edge or hanging from its bottom edge, outside it.
struct NumberAnchors {
  float yNumbersEnd, xNumbersTop;
};
NumberAnchors NumbersAnchored() {
  return {ZeroWithin(G.GraphMinX, G.GraphMaxX) ? F.OriginX : F.GridLeft,
          ZeroWithin(G.GraphMinY, G.GraphMaxY) ? F.OriginY : F.GridBottom};
}

void DrawFrameGrid() {
  const float cell = F.GridCell;
  const float size = G.GraphFontSize;
  const NumberAnchors at = NumbersAnchored();
  graph::ForEachLine(G.GraphMinX, G.GraphMaxX, [&](float i) {
    FE_SETDRAWWIDTH(1);
    const float x = F.OriginX + cell * i - 0.5f;
    PsLINE(x, F.GridTop, 0, x, F.GridBottom, 0, 0);
  });
  graph::ForEachLine(G.GraphMinY, G.GraphMaxY, [&](float i) {
    const float y = F.OriginY - cell * i - 0.5f;
    PsLINE(F.GridLeft, y, 0, F.GridRight, y, 0, 0);
  });
  graph::ForEachLine(G.GraphMinX, G.GraphMaxX, [&](float i) {
    if (!graph::IsHeavyLine(i)) return;
    FE_SETDRAWWIDTH(3);
    const float x = F.OriginX + cell * i;
    PsLINE(x, F.GridTop, 0, x, F.GridBottom, 1, 0);
    const std::string number = FrameNumber(i);
    if (!number.empty()) Label(x - size * Characters(number) / 2, at.xNumbersTop, 2, 1, number);
  });
  graph::ForEachLine(G.GraphMinY, G.GraphMaxY, [&](float i) {
    if (!graph::IsHeavyLine(i)) return;
    FE_SETDRAWWIDTH(3);
    const float y = F.OriginY - cell * i;
    PsLINE(F.GridLeft, y, 0, F.GridRight, y, 1, 0);
    const std::string number = FrameNumber(i);
    if (!number.empty()) Label(at.yNumbersEnd - size * Characters(number), y - size / 2 - 4, 2, 1, number);
  });
}

// The value i * scale as the label of a heavy line: the whole part and the
// tenths digit with nothing between them (2.5 is "25"); `wholeText` is the
// whole part's text, which the point follows.
struct ScaledNumber {
  std::string label;
  std::string wholeText;
  bool tenths;
};
ScaledNumber ScaledNumberOf(float value) {
  // Ten times the size, rounded once, then split: 58.4999962 reads 58.5.
  const float tenthsCount = std::round(10 * std::fabs(value));
  const float tenth = std::fmod(tenthsCount, 10.0f);
  const float whole = (tenthsCount - tenth) / 10;
  ScaledNumber n;
  n.wholeText = (value < 0 && tenthsCount > 0 ? "-" : "") + NumberText(whole);
  n.tenths = tenth != 0;
  n.label = n.tenths ? n.wholeText + NumberText(tenth) : n.wholeText;
  return n;
}

// Draws the label at (x, y) and, with tenths, the point at `pointY` over the joint.
void ScaledLabel(const ScaledNumber& n, float x, float y, float pointY) {
  Label(x, y, 2, 1, n.label);
  if (n.tenths) Label(x + G.GraphFontSize * Characters(n.wholeText) - 6, pointY, 2, 1, ".");
}

}  // namespace

void DrawGraphFrame() {
  TextPen.SavedPenWidth = static_cast<float>(FE_GETDRAWWIDTH());
  CorrectScale(G.GraphScaleX);
  CorrectScale(G.GraphScaleY);
  G.GraphMinX /= G.GraphScaleX;
  G.GraphMaxX /= G.GraphScaleX;
  G.GraphMinY /= G.GraphScaleY;
  G.GraphMaxY /= G.GraphScaleY;
  if (F.GridX0 == 0 && F.GridY0 == 0) {
    F.GridX0 = 640;
    F.GridY0 = 180;
  }
  // Signed low ends: the grid lines from the low end start at the frame's edge.
  F.OriginX = F.GridX0 - F.GridCell * G.GraphMinX;
  F.OriginY = F.GridY0 + F.GridCell * G.GraphMaxY;
  F.GridLeft = F.GridX0;
  F.GridTop = F.GridY0;
  F.GridRight = F.OriginX + F.GridCell * G.GraphMaxX;
  F.GridBottom = F.OriginY - F.GridCell * G.GraphMinY;
  G.GraphFontSize = F.GridCell < 40 ? 26 : 30;
  FE_SETFONTSIZE(G.GraphFontSize);

  if (FramedBox.LineColour != 0) DrawFrameGrid();

  const bool yAxis = ZeroWithin(G.GraphMinX, G.GraphMaxX);
  const bool xAxis = ZeroWithin(G.GraphMinY, G.GraphMaxY);
  if (yAxis) {
    FE_SETDRAWWIDTH(4);
    PsLINE(F.OriginX, F.GridTop, 0, F.OriginX, F.GridBottom, 0, 0);
  }
  if (xAxis) {
    FE_SETDRAWWIDTH(4);
    PsLINE(F.GridLeft, F.OriginY, 0, F.GridRight, F.OriginY, 0, 0);
  }
  const float size = G.GraphFontSize;
  FE_SETFONTBOLD(-1);
  FE_SETFONTNAME("Times New Roman");
  FE_SETFONTSIZE(0.8f * size);
  FE_SETFONTITALIC(-1);
  if (xAxis) Label(F.GridRight - 0.8f * size, F.OriginY - 1.5f * size, 3, 2, "x");
  FE_SETFONTNAME("ゴシック");
  FE_SETFONTSIZE(size);
  FE_SETFONTITALIC(0);
  if (xAxis && yAxis) Label(F.OriginX - size, F.OriginY, 2, 1, "0");
  if (yAxis) Label(F.OriginX, F.GridTop - size / 2, 2, 1, "y");
  FE_SETFONTBOLD(0);
  FE_SETFONTSIZE(16);
  FE_SETDRAWWIDTH(std::round(TextPen.SavedPenWidth));
  G.TickNumbersOff = 0;
}

void DrawScaledTickNumbers() {
  const float cell = F.GridCell;
  const float size = G.GraphFontSize;
  const NumberAnchors at = NumbersAnchored();
  FE_SETFONTSIZE(size);
  graph::ForEachLine(G.GraphMinX, G.GraphMaxX, [&](float i) {
    if (i == 0 || !graph::IsHeavyLine(i)) return;
    const ScaledNumber n = ScaledNumberOf(i * G.GraphScaleX);
    ScaledLabel(n, F.OriginX + cell * i - size * Characters(n.label) / 2, at.xNumbersTop + 4, at.xNumbersTop + 8);
  });
  graph::ForEachLine(G.GraphMinY, G.GraphMaxY, [&](float i) {
    if (i == 0 || !graph::IsHeavyLine(i)) return;
    const ScaledNumber n = ScaledNumberOf(i * G.GraphScaleY);
    const float y = F.OriginY - cell * i - size / 2;
    ScaledLabel(n, at.yNumbersEnd - size * Characters(n.label), y, y + 4);
  });
  FE_SETFONTSIZE(16);
}
