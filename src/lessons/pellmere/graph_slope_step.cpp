// The plotter's slope step: between two points of a graph, the run (a
// horizontal arrow to the corner below or above the right point) and the
// rise (a vertical arrow from there to the right point), each with its length
// in cells.
#include <cmath>
#include <string>
#include <utility>

#include "figures/figures.h"
#include "lessons/pellmere/graph_plotter.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "typeset/typeset.h"

namespace {

SlopeStepRecord& S = SlopeStep;

// The length in cells as a number text; "" when there is none (a cell of 0).
std::string CellsText(float length) {
  const float cells = length / GridFrame.GridCell;
  return std::isfinite(cells) ? NumberText(cells) : std::string();
}

// A rise below 1 in size gets its "0" before the point, after the sign.
std::string WithZeroBeforePoint(const std::string& text) {
  if (text.rfind(".", 0) == 0) return "0" + text;
  if (text.rfind("-.", 0) == 0) return "-0" + text.substr(1);
  return text;
}

// Whether the n-th single-byte position of StepLabels holds "y"; a character
// of two bytes fills two positions, neither of them "y".
bool AsksAt(int position) {
  int at = 0;
  for (const std::string& ch : SplitChars(S.StepLabels)) {
    at += IsSingleByteChar(ch) ? 1 : 2;
    if (at >= position) return at == position && ch == "y";
  }
  return false;
}

}  // namespace

void DrawSlopeStep() {
  if (S.StepEndX < S.StepStartX) {
    std::swap(S.StepStartX, S.StepEndX);
    std::swap(S.StepStartY, S.StepEndY);
  }
  FE_SETDRAWWIDTH(4);
  ArrowBetween(S.StepStartX, S.StepStartY, S.StepEndX, S.StepStartY, 7);
  ArrowBetween(S.StepEndX, S.StepStartY, S.StepEndX, S.StepEndY, 3);
  S.RunText = CellsText(S.StepEndX - S.StepStartX);
  S.RiseText = WithZeroBeforePoint(CellsText(S.StepStartY - S.StepEndY));
  // Without a cell there are no lengths to write.
  if (GridFrame.GridCell == 0) return;
  if (AsksAt(1)) DrawRunLabel();
  if (AsksAt(2)) DrawRiseLabel();
}

void DrawRunLabel() {
  TextPen.PenY = S.StepEndY < S.StepStartY ? S.StepStartY - 44 : S.StepStartY;
  TextPen.InkColour = 7;
  TextPen.PenX = (S.StepStartX + S.StepEndX) / 2 - 14;
  TextPen.MarkupText = S.RunText;
  DrawMarkup();
}

void DrawRiseLabel() {
  TextPen.InkColour = 3;
  TextPen.PenX = S.StepEndX;
  TextPen.PenY = (S.StepStartY + S.StepEndY) / 2 - 16;
  TextPen.MarkupText = S.RiseText;
  DrawMarkup();
}
