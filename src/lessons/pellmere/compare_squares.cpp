// The two squares of the root comparisons, with their areas and, one key
// press at a time, their sides under dotted arcs.
#include "lessons/pellmere/compare_squares.h"

#include "figures/figures.h"
#include "lessons/pellmere/figure_panel.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

namespace {

// A side's label hangs under its arc, (dx, dy) from where the arc puts it:
// lower, for a root's overline to keep a unit clear of the dots, and the
// small square's also to the right, between its own arc and the large
// square's, which comes close under the small arc's left half.
void SideUnderArc(float right, float bulge, float step, float dots, const std::string& label, float dx, float dy) {
  FramedBox.BoxTextOffsetX = dx;
  FramedBox.BoxTextOffsetY = dy;
  DottedArcOver(880, 408, right, 408, 1, bulge, step, dots, label, 0);
}

}  // namespace

void DrawCompareSquares() {
  auto& figX = NumberWork.FigX;
  auto& figY = NumberWork.FigY;
  const auto& text = NumberWork.NumText;

  StartFigurePanel(880, 100);
  figX[34] = 880;
  figX[35] = 1056;
  figX[36] = 1188;
  figY[34] = 100;
  figY[35] = 408;

  FramedFormulaAt(880, 100, 308, 308, 0, 0, 13, "");
  FramedFormulaAt(880, 232, 176, 176, 0, 0, 11, text[3]);
  TextAt(0, 1012, 166, text[4]);

  FE_SETDRAWWIDTH(5);
  WaitAnyKey();
  SideUnderArc(1056, 20, 5, 7, text[1], 40, 9);
  WaitAnyKey();
  SideUnderArc(1188, 80, 3, 3, text[2], 0, 10);
}
