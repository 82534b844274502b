// Unit 2, item 9: the drill on combined expressions
// (a√p+b)(a√p+c) − √p(d+√q) with q = k²p, worked out to C + r√p.
#include "lessons/lumrow/unit2.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

void GenCombinedExpression() {
  auto& w = NumberWork;
  for (;;) {
    int p = RandomInt(2, 4);
    w.FigX[1] = static_cast<float>(p == 4 ? 7 : p);
    w.AuxArr[3] = static_cast<float>(RandomInt(2, 2));
    w.AuxArr[1] = static_cast<float>(RandomInt(1, 4));
    w.AuxArr[2] = static_cast<float>(RandomInt(2, 4));
    if (w.FigX[1] == DrillMemory.PreviousRadicand || w.AuxArr[1] == w.AuxArr[2]) continue;
    break;
  }
  DrillMemory.PreviousRadicand = w.FigX[1];
  w.FigX[2] = w.FigX[1] * w.AuxArr[3] * w.AuxArr[3];
  w.NumArr[1] = static_cast<float>(RandomInt(2, 2));
  w.NumArr[2] = static_cast<float>(RandomInt(2, 4));
  DrillMemory.NegatedConstant = static_cast<float>(RandomInt(1, 2));
  if (DrillMemory.NegatedConstant == 1) {
    w.AuxArr[1] = -w.AuxArr[1];
  } else {
    w.AuxArr[2] = -w.AuxArr[2];
  }

  w.NumArr[3] = w.AuxArr[1] + w.AuxArr[2];
  w.NumArr[4] = w.NumArr[3] * w.NumArr[1];
  w.AuxArr[4] = w.AuxArr[1] * w.AuxArr[2];
  w.AuxArr[5] = w.FigX[1] * w.NumArr[1] * w.NumArr[1];
  w.AuxArr[6] = -w.FigX[1];
  w.NumArr[5] = -w.NumArr[2];
  w.AuxArr[7] = w.AuxArr[4] + w.AuxArr[5];
  w.NumArr[6] = w.NumArr[4] + w.NumArr[5];
  w.AuxArr[8] = w.AuxArr[3] * w.AuxArr[6];
  w.AuxArr[9] = w.AuxArr[7] + w.AuxArr[8];
  w.AuxArr[11] = w.AuxArr[5];
  w.AuxArr[13] = w.AuxArr[9];
  w.NumArr[12] = w.NumArr[1] * w.NumArr[1];
  w.NumArr[13] = w.FigX[1];
  w.NumArr[16] = w.NumArr[6];
  w.FigX[4] = w.FigX[1];
}

void CombinedExpressionTexts() {
  auto& w = NumberWork;
  float& i = DrillMemory.LoopIndex;
  NumbersToTexts();
  for (int k : {1, 2, 4}) w.TaskText[k] = NumberText(w.FigX[k]);
  // b + c keeps its digit; the coefficients of √p drop a 1, and a zero one is left out.
  if (w.NumArr[3] > 0) w.NumText[3] = "+" + w.NumText[3];
  for (i = 4; i <= 6; ++i) w.NumText[i] = w.NumArr[i] == 0 ? "" : LaterTermText(w.NumArr[i]);
  w.NumText[16] = FirstTermText(w.NumArr[16]);
  for (int k : {1, 2}) w.TaskText[k] = Root(w.TaskText[k]);
  for (i = 1; i <= 9; ++i) {
    if (w.AuxArr[i] == 0) w.AuxText[i] = "";
    if (w.AuxArr[i] > 0) w.AuxText[i] = "+" + w.AuxText[i];
  }
}

// One example, its working revealed a piece at a time: the first product in
// colour 0 and, on the same line, the subtracted one in colour 3.
void ShowCombinedExpression() {
  auto& w = NumberWork;
  const std::string& rootP = w.TaskText[1];
  AtMargin(70, 0,
           " (" + w.NumText[1] + rootP + w.AuxText[1] + ")(" + w.NumText[1] + rootP + w.AuxText[2] + ")-" + rootP +
               "(" + w.NumText[2] + "+" + w.TaskText[2] + ")");
  RevealAtMargin(70, 0,
                 "=(" + w.NumText[1] + rootP + ")\\2" + w.NumText[3] + "*" + w.NumText[1] + rootP + w.AuxText[4]);
  RevealContinued(3, "-" + rootP + "*" + w.NumText[2] + "-" + rootP + "*" + w.TaskText[2]);
  RevealAtMargin(70, 0, "=" + w.NumText[12] + "*" + w.NumText[13] + w.NumText[4] + rootP + w.AuxText[4]);
  WaitAnyKey();
  TextPen.WorkText = w.AuxText[3];
  StripLeadingPlus();
  w.AuxText[3] = TextPen.WorkText;
  Continued(3, w.NumText[5] + rootP + "-" + rootP + "*" + w.AuxText[3] + rootP);
  RevealAtMargin(70, 0, "=" + w.AuxText[11] + w.NumText[4] + rootP + w.AuxText[4]);
  RevealContinued(3, w.NumText[5] + rootP + "-" + w.TaskText[4] + "*" + w.AuxText[3]);
  RevealAtMargin(70, 0, "=" + w.AuxText[11] + w.AuxText[4] + w.NumText[4] + rootP);
  Continued(3, w.NumText[5] + rootP + w.AuxText[8]);
  WaitAnyKey();
  // The answer C + r√p: a zero part is left out, and =0 when both are.
  if (w.AuxArr[13] == 0 && w.NumArr[6] == 0) {
    w.AuxText[13] = "0";
    w.NumText[6] = "";
    w.TaskText[1] = "";
  } else if (w.AuxArr[13] == 0) {
    w.AuxText[13] = "";
    w.NumText[6] = w.NumText[16];
  } else if (w.NumArr[6] == 0) {
    w.NumText[6] = "";
    w.TaskText[1] = "";
  }
  AtMargin(70, 5, "=" + w.AuxText[13] + w.NumText[6] + w.TaskText[1]);
}

}  // namespace

void CombinedExpressionDrill() {
  RunDrill([] {
    EraseWidePage();
    L.LabelColumn = 40;
    L.LeftMargin = L.LabelColumn + 54;
    L.LineY = 30;
    AtLabel(0, 7, "課4 次の計算をしなさい。");
    GenCombinedExpression();
    CombinedExpressionTexts();
    ShowCombinedExpression();
  });
  WaitAnyKey();
  TextLine(0, 418, 570, "教科書P61 問4　をしなさい。");
}
