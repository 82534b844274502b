// Unit 4, 課1 (textbook page 55): rationalising the denominator.
// Item 1, 課1①: a whole number over a root, b/√a = b√a/a, with the answer
// shown in a box on a key press; when the learner leaves, the working of the
// last example is explained. Item 2, 課1② to ④: roots over roots, one row
// each on one page; a new example erases only its own row and those below.
#include <algorithm>
#include <string>

#include "lessons/quorrel/drill_boxes.h"
#include "lessons/quorrel/table_walk.h"
#include "lessons/quorrel/unit4.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;
const auto& numText = NumberWork.NumText;
const auto& auxText = NumberWork.AuxText;
const auto& task = NumberWork.TaskText;

// An example of 課1① or ②, once its numbers are drawn: the page erased
// below the top strip, the title, and the question at (176, 130).
void StartTask1Example(const std::string& title, const std::string& question) {
  StartColumn(44);
  EraseLessonArea();
  AtMargin(0, 0, title);
  AtMargin(132, 100, 0, question);
}

// The question's answer box, 10 right of the question: drawn empty, then,
// after a key, with the answer. Returns the box's right edge.
float RevealAnswerBox(float width, const std::string& answer) {
  const DrillBox box{L.LineEndX + 10, L.LineY, width, kRootFractionBoxHeight, 5};
  ShowDrillBox(box, "");
  WaitAnyKey();
  ShowDrillBox(box, answer);
  return L.LineEndX;
}

}  // namespace

// ---------------------------------------------------------------------------
// 課1①

void GenWholeOverRoot() {
  RefillWalk(WalkList::EightPrimes);
  NumberWork.NumArr[1] = PickAndRemove(4, 7);  // a
  NumberWork.NumArr[2] = PickAndRemove(6, 7);  // b
  NumbersToTexts();
  RootTexts(1, 1);
}

void WholeOverRootDrill() {
  const std::string& a = numText[1];
  const std::string& b = numText[2];
  float answerEdge = 0;

  EraseWholeScreen();
  RunDrill([&] {
    GenWholeOverRoot();
    StartTask1Example("課1① 次の数の分母を有理化しなさい。", "ﾀ" + b + "/" + task[1] + "ﾀ=");
    answerEdge = RevealAnswerBox(220, "ﾀ" + b + task[1] + "/" + a + "ﾀ");
  });

  // The explanation, beside and under the last example (its line is y 130).
  AtColumn(answerEdge + 88, -50, 3, "分子に分母をつけ、");
  AtColumn(answerEdge + 88, 60, 3, "分母の! ﾝをとる！");
  AtColumn(answerEdge + 132, 60, 7, "なぜ？");
  const float whyY = L.LineY;
  RevealAtMargin(132, 100, 3, "ﾀ" + b + "/" + task[1] + "ﾀ");
  // The two working lines start where this fraction ends, one under the other.
  L.LeftMargin = L.LineEndX;
  RevealAtMargin(0, 0, "=ﾀ" + b + "*" + task[1] + "/" + task[1] + "*" + task[1] + "ﾀ");
  const float reasonX = L.LineEndX + 88;
  WaitAnyKey();
  AtMargin(120, 3, "=ﾀ" + b + task[1] + "/" + a + "ﾀ");
  WaitAnyKey();
  TextLine(5, reasonX, whyY + 120, "分母の! ﾝを、");
  AtColumn(reasonX, 60, 5, "分母と分子にかけたから");
}

// ---------------------------------------------------------------------------
// 課1② to ④

void GenRootOverRoot() {
  RefillWalk(WalkList::EightPrimes);
  auto& num = NumberWork.NumArr;
  num[1] = PickAndRemove(4, 7);  // a
  num[2] = PickAndRemove(5, 7);  // b
  num[3] = num[1] * num[2];
  NumbersToTexts();
  RootTexts(1, 3);
}

void GenScaledRootOverRoot() {
  RefillWalk(WalkList::EightPrimes);
  auto& num = NumberWork.NumArr;
  auto& aux = NumberWork.AuxArr;
  num[1] = PickAndRemove(3, 7);  // a
  num[2] = PickAndRemove(3, 7);  // b
  aux[1] = PickAndRemove(3, 7);  // k
  num[3] = num[1] * num[2];
  aux[2] = num[1] * aux[1];
  NumbersToTexts();
  RootTexts(1, 3);
}

namespace {

constexpr float kRowGap = 160;

// ② in the row at y 130, under the page's title. Returns the row's y.
float RootOverRootRow() {
  const std::string& a = numText[1];
  const std::string& b = numText[2];
  float answerEdge = 0;
  RunDrill([&] {
    GenRootOverRoot();
    StartTask1Example("課1② 次の数の分母を有理化しなさい。", "ﾀ" + task[2] + "/" + task[1] + "ﾀ=");
    answerEdge = RevealAnswerBox(180, "ﾀ" + task[3] + "/" + a + "ﾀ");
  });
  AtColumn(answerEdge + 88, 0, 3, "分子は、!" + b + "*" + a + "ﾝ");
  return L.LineY;
}

// Starts an example of ③ or ④ in the row at `rowY`, once its numbers are
// drawn: the row from `above` over its line and everything below it erased,
// the label, then the question after it.
void StartScaledRow(float rowY, float above, const std::string& label, const std::string& question) {
  L.LeftMargin = 44;
  L.LineY = rowY;
  EraseFrom(0, L.LineY - above);
  AtMargin(0, 0, label);
  Continued(0, question);
}

// ③: √b/(k√a) = √(ab)/(ak).
void ScaledRootOverRootRow(float rowY) {
  const std::string& a = numText[1];
  const std::string& k = auxText[1];
  float answerEdge = 0;
  RunDrill([&] {
    GenScaledRootOverRoot();
    StartScaledRow(rowY, 40, "課1③ ", "ﾀ" + task[2] + "/" + k + task[1] + "ﾀ=");
    answerEdge = RevealAnswerBox(180, "ﾀ" + task[3] + "/" + auxText[2] + "ﾀ");
  });
  TextLine(3, answerEdge + 88, rowY, "分母は、" + k + "*" + a);
}

// ④: a√b/(k√a), worked as a fraction of its own with three boxes:
// a·②/(k·①) = ③, filled one by one with a, √(ab) and √(ab)/k. Box ② is
// tall enough for the overline of √(ab) to keep 2 units of fill under its
// border, and its row stands high enough for the box to keep clear of the
// bar; the row's erase reaches over it.
void ReducedRootOverRootRow(float rowY) {
  const std::string& a = numText[1];
  const std::string& k = auxText[1];
  float lastEdge = 0;
  RunDrill([&] {
    GenScaledRootOverRoot();
    StartScaledRow(rowY, 50, "課1④ ", "ﾀ" + a + task[2] + "/" + k + task[1] + "ﾀ=");
    WaitAnyKey();
    const float barX = L.LineEndX;
    TextLine(0, barX, rowY - 35, a);
    const DrillBox root{L.LineEndX, rowY - 35, 108, 66, 5};
    ShowDrillBox(root, "②");
    TextLine(0, barX, rowY + 38, k + "*");
    const DrillBox factor{L.LineEndX, rowY + 38, 72, kDigitBoxHeight, 5};
    ShowDrillBox(factor, "①");
    const float barEnd = std::max(root.x + root.width, factor.x + factor.width);
    FE_SETDRAWWIDTH(4);
    PsLINE(barX, rowY + 25, 0, barEnd, rowY + 25, 0, 0);
    // Not the width found before the bar: later lines and box borders keep 2.
    FE_SETDRAWWIDTH(2);
    TextLine(0, barEnd + 10, rowY, "=");
    const DrillBox result{L.LineEndX + 10, rowY, 180, kRootFractionBoxHeight, 5};
    ShowDrillBox(result, "③");
    WaitAnyKey();
    ShowDrillBox(factor, a);
    WaitAnyKey();
    ShowDrillBox(root, task[3]);
    WaitAnyKey();
    ShowDrillBox(result, "ﾀ" + task[3] + "/" + k + "ﾀ");
    lastEdge = result.x + result.width;
  });
  TextLine(3, lastEdge + 88, rowY, a + "で約分する");
}

}  // namespace

void RootsOverRootsDrills() {
  EraseWholeScreen();
  const float firstRow = RootOverRootRow();
  WaitAnyKey();
  ScaledRootOverRootRow(firstRow + kRowGap);
  ReducedRootOverRootRow(firstRow + 2 * kRowGap);
}
