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
  DottedArcOver(880, 408, 1056, 408, 1, 20, 5, 7, text[1], 0);
  WaitAnyKey();
  DottedArcOver(880, 408, 1188, 408, 1, 80, 3, 3, text[2], 0);
}
