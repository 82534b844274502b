// Unit 3, item 5: the drill over the four product formulas. Each example
// sets a letter L to -a ± √p and asks for the value of a quadratic in L that
// factorises by one formula:
//   type 1  (L+a)(L+b), a ≠ ±b      type 3  (L+a)^2, a < 0
//   type 2  (L+a)^2, a > 0          type 4  (L+a)(L-a), a > 0
// Since L+a = ±√p, the factor with a collapses to one root.
#include <cmath>
#include <string>

#include "lessons/lumrow/unit3.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

void GenValueDrillExample() {
  auto& num = NumberWork.NumArr;
  auto& numText = NumberWork.NumText;
  auto& aux = NumberWork.AuxArr;
  auto& auxText = NumberWork.AuxText;
  auto& task = NumberWork.TaskText;
  auto& memory = DrillMemory;

  // The constants a and b with random signs, and a formula type other than
  // the last one. A type-1 example needs a ≠ b and a + b ≠ 0: otherwise
  // everything is drawn again.
  for (;;) {
    num[1] = RandomInt(1, 8);
    num[2] = RandomInt(1, 8);
    memory.RandomPick = RandomInt(1, 2);
    if (memory.RandomPick == 1) num[1] = -num[1];
    memory.RandomPick = RandomInt(1, 2);
    if (memory.RandomPick == 2) num[2] = -num[2];
    num[3] = num[1] + num[2];
    num[4] = num[1] * num[2];
    do {
      memory.DrawnKind = RandomInt(1, 4);
    } while (memory.DrawnKind == memory.PreviousRadicand);
    memory.PreviousRadicand = memory.DrawnKind;
    if (!(memory.DrawnKind == 1 && (num[1] == num[2] || num[3] == 0))) break;
  }

  if (memory.DrawnKind == 2) {
    num[1] = std::fabs(num[1]);
    num[3] = 2 * num[1];
    num[4] = num[1] * num[1];
  } else if (memory.DrawnKind == 3) {
    num[1] = -std::fabs(num[1]);
    num[3] = 2 * num[1];
    num[4] = num[1] * num[1];
  } else if (memory.DrawnKind == 4) {
    num[1] = std::fabs(num[1]);
    num[2] = -num[1];
    num[3] = 0;
    num[4] = num[1] * num[2];
  }

  // The radicand p: 2, 3 or 5 (a drawn 4 becomes 5).
  NumberWork.FigX[1] = RandomInt(2, 4);
  if (NumberWork.FigX[1] == 4) NumberWork.FigX[1] = 5;
  // L = -a + s√p.
  aux[1] = -num[1];
  memory.RandomPick = RandomInt(1, 2);
  aux[2] = memory.RandomPick == 1 ? 1 : -1;
  aux[3] = aux[1] + num[2];  // b - a
  aux[4] = aux[2] * aux[3];  // s(b - a), the coefficient of √p in the value
  aux[5] = NumberWork.FigX[1];
  NumbersToTexts();

  // A coefficient 1 or -1 is written as its sign alone; a, b, the
  // coefficient of L and the constant term always carry their sign.
  numText[3] = FirstTermText(num[3]);
  auxText[4] = FirstTermText(aux[4]);
  for (memory.LoopIndex = 1; memory.LoopIndex <= 4; memory.LoopIndex += 1)
    if (num[memory.LoopIndex] > 0) numText[memory.LoopIndex] = "+" + numText[memory.LoopIndex];

  memory.RandomPick = RandomInt(1, 4);
  static const char* const kLetters[] = {"x", "y", "a", "b"};
  memory.RootText = kLetters[static_cast<int>(memory.RandomPick) - 1];

  TextPen.WorkText = PfSTR244(NumberWork.FigX[1]);
  StripSpaces();
  task[1] = TextPen.WorkText;
  task[2] = "!" + task[1] + "ﾝ";

  if (aux[2] < 0) {
    auxText[2] = "-";
    auxText[12] = "-";
  } else {
    auxText[2] = "+";
    auxText[12] = "";
  }
  if (aux[5] > 0) auxText[5] = "+" + auxText[5];
}

namespace {

// L's value as the question writes it: -a ± √p.
std::string ValueOfLetter() {
  const auto& aux = NumberWork.AuxText;
  return DrillMemory.RootText + "=" + aux[1] + aux[2] + NumberWork.TaskText[2];
}

}  // namespace

void DrawValueDrillExpression() {
  const std::string& L = DrillMemory.RootText;
  const auto& numText = NumberWork.NumText;
  std::string text;
  if (DrillMemory.DrawnKind >= 1 && DrillMemory.DrawnKind <= 3) text = L + "^2" + numText[3] + L + numText[4];
  if (DrillMemory.DrawnKind == 4) text = L + "^2" + numText[4];
  TextLine(3, LessonLayout.LeftMargin, LessonLayout.LineY + 70, text);
}

void DrawValueDrillFactorised() {
  const std::string& L = DrillMemory.RootText;
  const auto& numText = NumberWork.NumText;
  std::string text;
  if (DrillMemory.DrawnKind == 1 || DrillMemory.DrawnKind == 4)
    text = "=(" + L + numText[1] + ")(" + L + numText[2] + ")";
  if (DrillMemory.DrawnKind == 2 || DrillMemory.DrawnKind == 3) text = "=(" + L + numText[1] + ")^2";
  TextLine(0, LessonLayout.LineEndX, LessonLayout.LineY, text);
}

void DrawValueDrillSubstitution() {
  const auto& numText = NumberWork.NumText;
  const auto& aux = NumberWork.AuxText;
  const auto& task = NumberWork.TaskText;
  // -a ± √p, the value of L written out inside each factor.
  const std::string value = aux[1] + aux[2] + task[2];
  std::string lines[3];
  if (DrillMemory.DrawnKind == 1 || DrillMemory.DrawnKind == 4) {
    lines[0] = "=(" + value + numText[1] + ")(" + value + numText[2] + ")";
    lines[1] = "=" + aux[12] + task[2] + "(" + aux[3] + aux[2] + task[2] + ")";
    lines[2] = "=" + aux[4] + task[2] + aux[5];
  }
  if (DrillMemory.DrawnKind == 2 || DrillMemory.DrawnKind == 3) {
    lines[0] = "=(" + value + numText[1] + ")^2";
    lines[1] = "=(" + aux[12] + task[2] + ")^2";
    lines[2] = "=" + task[1];
  }
  auto& lay = LessonLayout;
  TextLine(0, lay.LeftMargin, lay.LineY + 70, lines[0]);
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 70, lines[1]);
  WaitAnyKey();
  TextLine(5, lay.LeftMargin, lay.LineY + 70, lines[2]);
}

void ShowValueDrillExample() {
  auto& lay = LessonLayout;
  Erase(0, 0, 1320, 1300);
  lay.LeftMargin = 88;
  lay.LineY = 30;
  TextLine(7, lay.LeftMargin, lay.LineY, "Q2");
  TextLine(0, lay.LineEndX, lay.LineY, ValueOfLetter() + " のとき、次の式の値を求めなさい。");
  DrawValueDrillExpression();
  WaitAnyKey();
  DrawValueDrillFactorised();
  WaitAnyKey();
  TextLine(7, lay.LeftMargin + 81, lay.LineY + 70, ValueOfLetter() + " を代入して");
  WaitAnyKey();
  DrawValueDrillSubstitution();
}

void ValueOfExpressionsDrill() {
  AnswerField.AnswerValue = 3;
  while (AnswerField.AnswerValue != 1) {
    GenValueDrillExample();
    ShowValueDrillExample();
    NextStepPrompt();
  }
  WaitAnyKey();
  TextLine(0, 748, 510, "教科書P61");
  TextLine(0, 748, 570, "問5,問6　をしなさい。");
}
