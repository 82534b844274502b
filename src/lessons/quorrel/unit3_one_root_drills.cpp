// Unit 3, item 1: the first two approximation drills of textbook page 54,
// one given value at a time. The question kinds come in a fixed cycle.
//   whole numbers  √200 = 10√2 = 10×1.414 = 14.14, √20000, √(2m²), and the
//                  same with √3 = 1.732
//   decimals       √0.02 = √(2/100) = (1/10)√2 = (1/10)×1.414 = 0.1414,
//                  √0.0002, √0.03, √0.0003
// Each question shows its chain with numbered empty boxes; after a key the
// boxes are filled one per key press.
#include <string>
#include <vector>

#include "lessons/quorrel/drill_boxes.h"
#include "lessons/quorrel/unit3.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

const char* const kCircled[] = {"", "①", "②", "③", "④"};

// A box of a question row and what it receives, after the text before it.
struct RowBox {
  std::string before;
  float width;
  std::string answer;
};

// A question of the drill whose part of the screen starts at y `top`: the
// part erased, the given value in the heading, and the row of boxes 90
// below it (90 high, each 10 right of the text before it, the first text at
// the margin). A key press, then one box filled per key press.
void OneRootQuestion(float top, const std::string& headingStart, const std::vector<RowBox>& boxes) {
  const auto& task = NumberWork.TaskText;
  L.LeftMargin = 44;
  L.LineY = top;
  EraseFrom(0, top);
  AtMargin(0, 7, headingStart + task[2] + "=" + task[3] + "として、次の数の値を求めなさい。");
  for (size_t k = 1; k <= boxes.size(); ++k) {
    if (k == 1)
      AtMargin(90, 0, boxes[0].before);
    else
      Continued(0, boxes[k - 1].before);
    DrillBoxAt(static_cast<int>(k), L.LineEndX + 10, L.LineY, boxes[k - 1].width, 90, 5, 11, kCircled[k]);
  }
  for (size_t k = 1; k <= boxes.size(); ++k) {
    WaitAnyKey();
    FillDrillBox(static_cast<int>(k), boxes[k - 1].width, 90, 5, 11, boxes[k - 1].answer);
  }
}

// The given root and its value for the kind in hand, then the kind's texts.
void SetQuestionTexts(int k, bool firstGiven, int firstValueSlot, int secondValueSlot) {
  auto& task = NumberWork.TaskText;
  const auto& text = NumberWork.NumText;
  task[2] = firstGiven ? "!2ﾝ" : "!3ﾝ";
  task[3] = text[firstGiven ? firstValueSlot : secondValueSlot];
  task[1] = text[k];
  task[4] = text[10 + k];
  task[5] = text[20 + k];
}

}  // namespace

void SetApproximationKind(int k, float radicand, float coefficient, float value) {
  auto& num = NumberWork.NumArr;
  num[k] = radicand;
  num[10 + k] = coefficient;
  num[20 + k] = value;
}

void SetFixedKinds(std::initializer_list<FixedKind> kinds) {
  for (const FixedKind& kind : kinds)
    SetApproximationKind(kind.k, kind.radicand, kind.coefficient, kind.coefficient * NumberWork.NumArr[kind.givenSlot]);
}

void RadicandsAsRoots(int last) {
  auto& text = NumberWork.NumText;
  for (int k = 1; k <= last; ++k) text[k] = Root(text[k]);
}

// Both multipliers are drawn for every question, whatever its kind.
void BuildOneRootIntegerQuestion() {
  auto& num = NumberWork.NumArr;
  num[31] = 1.414f;
  num[34] = 1.732f;
  SetFixedKinds({{1, 200, 10, 31}, {2, 20000, 100, 31}, {4, 300, 10, 34}, {5, 30000, 100, 34}});
  const float m = static_cast<float>(RandomInt(2, 4));
  SetApproximationKind(3, m * m * 2, m, m * num[31]);
  const float n = static_cast<float>(RandomInt(2, 4));
  SetApproximationKind(6, n * n * 3, n, n * num[34]);
  NumbersToTexts();
  RadicandsAsRoots(6);
  if (DrillMemory.DrillRadicand == 7) DrillMemory.DrillRadicand = 1;
  const int k = static_cast<int>(DrillMemory.DrillRadicand);
  SetQuestionTexts(k, k <= 3, 31, 34);
}

void BuildOneRootDecimalQuestion() {
  auto& num = NumberWork.NumArr;
  auto& text = NumberWork.NumText;
  num[31] = 1.414f;
  num[36] = 1.732f;
  SetFixedKinds({{1, 0.02f, 0.1f, 31}, {2, 0.0002f, 0.01f, 31}, {3, 0.03f, 0.1f, 36}, {4, 0.0003f, 0.01f, 36}});
  // The fraction under the root of box ① of kind k: NumArr(k + 4) over NumArr(k + 14).
  const float numerators[] = {2, 2, 3, 3};
  const float denominators[] = {100, 10000, 100, 10000};
  for (int k = 1; k <= 4; ++k) {
    num[4 + k] = numerators[k - 1];
    num[14 + k] = denominators[k - 1];
  }
  NumbersToTexts();
  // The radicands as the textbook writes them, and the values with their zero.
  text[1] = "0.02";
  text[2] = "0.0002";
  text[3] = "0.03";
  text[4] = "0.0003";
  for (int k = 21; k <= 24; ++k) text[k] = "0" + text[k];
  text[11] = text[13] = "ﾀ1/10ﾀ";
  text[12] = text[14] = "ﾀ1/100ﾀ";
  RadicandsAsRoots(4);
  if (DrillMemory.DrillRadicand == 5) DrillMemory.DrillRadicand = 1;
  const int k = static_cast<int>(DrillMemory.DrillRadicand);
  SetQuestionTexts(k, k <= 2, 31, 36);
}

void OneRootIntegerDrill() {
  DrillMemory.DrillRadicand = 1;
  RunDrill([] {
    BuildOneRootIntegerQuestion();
    const auto& task = NumberWork.TaskText;
    OneRootQuestion(30, "例5 ",
                    {{task[1] + "=", 108, task[4]}, {task[2] + "=", 108, task[4]}, {"*" + task[3] + "=", 216, task[5]}});
    DrillMemory.DrillRadicand += 1;
  });
}

// Below the last whole-number question, which stays on the screen.
void OneRootDecimalDrill() {
  DrillMemory.DrillRadicand = 1;
  RunDrill([] {
    BuildOneRootDecimalQuestion();
    const auto& task = NumberWork.TaskText;
    const auto& text = NumberWork.NumText;
    const int k = static_cast<int>(DrillMemory.DrillRadicand);
    OneRootQuestion(240, "   ",
                    {{task[1] + "=", 216, "#ﾀ" + text[k + 4] + "/" + text[k + 14] + "ﾀﾝ"},
                     {"=", kHundredthBoxWidth, task[4]},
                     {"*" + task[2] + "=", kHundredthBoxWidth, task[4]},
                     {"*" + task[3] + "=", 216, task[5]}});
    DrillMemory.DrillRadicand += 1;
  });
}
