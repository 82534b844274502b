// Unit 5, item 4: dividing by a root (textbook page 56). Three drills run
// one after the other: 例9 √b÷√a, 課5 (1) √b÷(-√a) and 課5 (2) √b÷√(k²a).
// Each example shows the question and a column of empty boxes, one per step
// of the working; every key fills the next box. 課5 (2) is worked in the
// right half while the last example of 課5 (1) stays on the left.
#include <string>

#include "lessons/quorrel/drill_boxes.h"
#include "lessons/quorrel/table_walk.h"
#include "lessons/quorrel/unit4.h"
#include "lessons/quorrel/unit5.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void GenScaledRootQuotient() {
  RefillWalk(WalkList::EightPrimes);
  auto& num = NumberWork.NumArr;
  auto& aux = NumberWork.AuxArr;
  num[1] = PickAndRemove(2, 7);  // a
  aux[1] = PickAndRemove(3, 7);  // k
  num[2] = PickAndRemove(3, 6);  // b
  num[3] = num[1] * num[2];
  aux[2] = aux[1] * aux[1] * num[1];
  num[4] = aux[1] * num[1];
  NumbersToTexts();
  RootTexts(1, 3);
  NumberWork.TaskText[4] = Root(NumberWork.AuxText[2]);
}

namespace {

LessonLayoutRecord& L = LessonLayout;
const auto& task = NumberWork.TaskText;

// The boxes of the working, as high as their fractions with roots need and
// reaching as far over their line, text 0 on fill 11: boxes of rows 100
// apart stand 5 apart. Box i keeps its place in FigX(i), FigY(i), over the
// walk's list, so that it can be filled later.
void EmptyBoxAfterPen(int i, float width) {
  DrillBoxAt(i, L.LineEndX + 10, L.LineY, width, kRootOverRootBoxHeight, 0, 11, "", kRootOverRootBoxAbove);
}
// A row of the working: "=" at the margin 100 below the row before, and an
// empty box 10 right of it.
void EmptyRow(int i, float width) {
  AtMargin(100, 0, "=");
  EmptyBoxAfterPen(i, width);
}
void FillBox(int i, float width, const std::string& text) {
  FillDrillBox(i, width, kRootOverRootBoxHeight, 0, 11, text, kRootOverRootBoxAbove);
}

// 例9 and 課5 (1), which differ only in their texts: with `negative` the
// divisor is -√a and every box carries the minus sign before its fraction.
struct QuotientDrill {
  const char* title;
  bool negative;
  const char* firstRule;
};

void QuotientExample(const QuotientDrill& drill) {
  GenRootOverRoot();
  const std::string sign = drill.negative ? "-" : "";
  const std::string divisor = drill.negative ? "(-" + task[1] + ")" : task[1];
  StartColumn(108);
  EraseLessonArea();
  AtMargin(-72, 0, 0, drill.title);
  AtMargin(-72, 100, 0, "(1) " + task[2] + "/" + divisor);
  EmptyRow(1, 144);
  EmptyRow(2, 288);
  EmptyRow(3, 144);
  WaitAnyKey();
  FillBox(1, 144, sign + "ﾀ" + task[2] + "/" + task[1] + "ﾀ");
  WaitAnyKey();
  FillBox(2, 288, sign + "ﾀ" + task[2] + "*" + task[1] + "/" + task[1] + "*" + task[1] + "ﾀ");
  WaitAnyKey();
  FillBox(3, 144, sign + "ﾀ" + task[3] + "/" + NumberWork.NumText[1] + "ﾀ");
}

void QuotientDrillWithRules(const QuotientDrill& drill) {
  RunDrill([&] { QuotientExample(drill); });
  // Under the last filled box (its line is y 430).
  AtMargin(-36, 90, 5, drill.firstRule);
  AtMargin(-36, 60, 5, "②分母を有理化する。");
  WaitAnyKey();
}

// 課5 (2): √b/√(k²a) = √b/(k√a) = (√b×√a)/(k√a×√a) = √(ab)/(k×a) = √(ab)/(ka).
void ScaledQuotientExample() {
  const std::string& k = NumberWork.AuxText[1];
  GenScaledRootQuotient();
  StartColumn(640);
  EraseFrom(L.LeftMargin, L.LineY);
  AtMargin(-72, 30, 0, "(2) ");
  Continued(0, task[2] + "/" + task[4]);
  EmptyRow(1, 144);
  EmptyRow(2, 180);
  EmptyRow(3, 288);
  EmptyRow(4, 144);
  Continued(10, 0, "=");
  EmptyBoxAfterPen(5, 144);
  WaitAnyKey();
  FillBox(1, 144, "ﾀ" + task[2] + "/" + task[4] + "ﾀ");
  WaitAnyKey();
  FillBox(2, 180, "ﾀ" + task[2] + "/" + k + task[1] + "ﾀ");
  WaitAnyKey();
  FillBox(3, 288, "ﾀ" + task[2] + "*" + task[1] + "/" + k + task[1] + "*" + task[1] + "ﾀ");
  WaitAnyKey();
  FillBox(4, 144, "ﾀ" + task[3] + "/" + k + "*" + NumberWork.NumText[1] + "ﾀ");
  WaitAnyKey();
  FillBox(5, 144, "ﾀ" + task[3] + "/" + NumberWork.NumText[4] + "ﾀ");
}

}  // namespace

void DivisionByRootDrills() {
  EraseWholeScreen();
  QuotientDrillWithRules({"例9 次の計算をしなさい。", false, "①分数の形にする。"});
  QuotientDrillWithRules({"課5 次の計算をしなさい。", true, "①分数の形にする。(符号をかく)"});
  RunDrill(ScaledQuotientExample);
  // 86 under the last row: the overline of a√b 8 under the last box.
  AtMargin(86, 5, "③a!bﾝにしてから計算する。");
}
