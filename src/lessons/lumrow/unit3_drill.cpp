// Unit 3, item 5: the drill over the four product formulas. Each example
// sets a letter t (x, y, a or b) to -a ± √p and asks for the value of a
// quadratic in t that factorises by one formula:
//   type 1  (t+a)(t+b), a ≠ ±b      type 3  (t+a)^2, a < 0
//   type 2  (t+a)^2, a > 0          type 4  (t+a)(t-a), a > 0
// Since t+a = ±√p, the factor with a collapses to one root.
#include <cmath>
#include <string>

#include "lessons/lumrow/unit3.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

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
  // t = -a + s√p.
  aux[1] = -num[1];
  memory.RandomPick = RandomInt(1, 2);
  aux[2] = memory.RandomPick == 1 ? 1 : -1;
  aux[3] = aux[1] + num[2];  // b - a
  aux[4] = aux[2] * aux[3];  // s(b - a), the coefficient of √p in the value
  aux[5] = NumberWork.FigX[1];
  NumbersToTexts();

  // A coefficient 1 or -1 is written as its sign alone; a, b, the
  // coefficient of t and the constant term always carry their sign.
  numText[3] = FirstTermText(num[3]);
  auxText[4] = FirstTermText(aux[4]);
  for (memory.LoopIndex = 1; memory.LoopIndex <= 4; memory.LoopIndex += 1)
    if (num[memory.LoopIndex] > 0) numText[memory.LoopIndex] = "+" + numText[memory.LoopIndex];

  memory.RandomPick = RandomInt(1, 4);
  static const char* const kLetters[] = {"x", "y", "a", "b"};
  memory.RootText = kLetters[static_cast<int>(memory.RandomPick) - 1];

  task[1] = NumberText(NumberWork.FigX[1]);
  task[2] = Root(task[1]);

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

// The letter's value as the question writes it: -a ± √p.
std::string ValueOfLetter() {
  const auto& aux = NumberWork.AuxText;
  return DrillMemory.RootText + "=" + aux[1] + aux[2] + NumberWork.TaskText[2];
}

}  // namespace

void DrawValueDrillExpression() {
  const std::string& letter = DrillMemory.RootText;
  const auto& numText = NumberWork.NumText;
  std::string text;
  if (DrillMemory.DrawnKind >= 1 && DrillMemory.DrawnKind <= 3) text = letter + "^2" + numText[3] + letter + numText[4];
  if (DrillMemory.DrawnKind == 4) text = letter + "^2" + numText[4];
  AtMargin(70, 3, text);
}

void DrawValueDrillFactorised() {
  const std::string& letter = DrillMemory.RootText;
  const auto& numText = NumberWork.NumText;
  std::string text;
  if (DrillMemory.DrawnKind == 1 || DrillMemory.DrawnKind == 4)
    text = "=(" + letter + numText[1] + ")(" + letter + numText[2] + ")";
  if (DrillMemory.DrawnKind == 2 || DrillMemory.DrawnKind == 3) text = "=(" + letter + numText[1] + ")^2";
  Continued(0, text);
}

void DrawValueDrillSubstitution() {
  const auto& numText = NumberWork.NumText;
  const auto& aux = NumberWork.AuxText;
  const auto& task = NumberWork.TaskText;
  // -a ± √p, the value of the letter written out inside each factor.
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
  AtMargin(70, 0, lines[0]);
  RevealAtMargin(70, 0, lines[1]);
  RevealAtMargin(70, 5, lines[2]);
}

void ShowValueDrillExample() {
  StartPage(EraseLessonPage, 88, 30);
  AtMargin(0, 7, "Q2");
  Continued(0, ValueOfLetter() + " のとき、次の式の値を求めなさい。");
  DrawValueDrillExpression();
  WaitAnyKey();
  DrawValueDrillFactorised();
  RevealAtMargin(81, 70, 7, ValueOfLetter() + " を代入して");
  WaitAnyKey();
  DrawValueDrillSubstitution();
}

void ValueOfExpressionsDrill() {
  RunDrill([] {
    GenValueDrillExample();
    ShowValueDrillExample();
  });
  WaitAnyKey();
  TextLine(0, 748, 510, "教科書P61");
  TextLine(0, 748, 570, "問5,問6　をしなさい。");
}
