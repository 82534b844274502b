// Unit 3, item 1: the last two approximation drills of textbook page 54,
// with the two given values √2 = 1.414 and √20 = 4.472. Ten question kinds,
// √200 … √0.002 and √(2m²), √(20n²), asked first for the form a√b with b = 2
// or 20 (√200 = √(100×2) = 10√2; 10√20 and 100√20 stay as they are), then,
// on a new screen, for the value of the form drill's last ten (√200 = 10√2
// = 10×1.414 = 14.14). The item ends with the pointer to 問5.
#include <string>

#include "lessons/quorrel/drill_boxes.h"
#include "lessons/quorrel/unit3.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

// The counter back to 1 after the tenth question; the kind of the question.
int CountedKind() {
  if (DrillMemory.DrillRadicand == 11) DrillMemory.DrillRadicand = 1;
  return TwoRootKind(DrillMemory.DrillRadicand);
}

// Below the last questions of the one-root drills: √k = √[①] = [②]√[③].
void TwoRootFormQuestion() {
  const auto& task = NumberWork.TaskText;
  BuildTwoRootFormQuestion();
  L.LeftMargin = 44;
  L.LineY = 450;
  EraseFrom(0, 450);
  AtMargin(0, 7, "  ③が2か20になるように、a!bﾝの形にしなさい。");
  AtMargin(90, 0, task[1] + "=");
  // Each box under an empty radical stands right of its root sign; the tall
  // one starts a unit right of where the overline does, clear of the sign's
  // corner, and ends where a box of 252 would.
  const float rootEnd = L.LineEndX;
  TextAt(OnLine(), 0, "#         ﾝ");
  DrillBoxAt(1, rootEnd + 33, L.LineY + 6, 251, kFractionBoxHeight, 5, 11, "①");
  Continued(20, 0, "=");
  DrillBoxAt(2, L.LineEndX + 10, L.LineY, kHundredthBoxWidth, kFractionBoxHeight, 5, 11, "②");
  const float coefficientEnd = L.LineEndX;
  TextAt(OnLine(), 0, "!   ﾝ");
  DrillBoxAt(3, coefficientEnd + 32, L.LineY + 4, 72, kDigitBoxHeight, 5, 11, "③");
  WaitAnyKey();
  FillDrillBox(1, 251, kFractionBoxHeight, 5, 11, NumberWork.AuxText[DrillMemory.DrillRadicand]);
  WaitAnyKey();
  FillDrillBox(2, kHundredthBoxWidth, kFractionBoxHeight, 5, 11, task[4]);
  WaitAnyKey();
  FillDrillBox(3, 72, kDigitBoxHeight, 5, 11, task[2]);
  DrillMemory.DrillRadicand += 1;
}

// √k = [①]√[②] on the first row, = [①]×[③] = [④] on the second.
void TwoRootValueQuestion() {
  const auto& task = NumberWork.TaskText;
  const auto& text = NumberWork.NumText;
  PrepareTwoRootValueQuestion();
  StartPage(EraseLessonArea, 44, 30);
  AtMargin(0, 7, "例5 !2ﾝ=" + text[31] + ",!20ﾝ=" + text[36] + "として、");
  AtMargin(132, 60, 0, "次の数の値を求めなさい。");
  AtMargin(120, 0, task[1] + "=");
  const float rootEnd = L.LineEndX;
  DrillBoxAt(1, L.LineEndX + 10, L.LineY, kHundredthBoxWidth, kFractionBoxHeight, 5, 11, "①");
  Continued(0, "!    ﾝ");
  DrillBoxAt(2, L.LineEndX - 108, L.LineY + 4, 100.8f, kDigitBoxHeight, 5, 11, "②");
  AtColumn(rootEnd - 44, 150, 0, "=");
  DrillBoxAt(3, L.LineEndX + 10, L.LineY, kHundredthBoxWidth, kFractionBoxHeight, 5, 11, "①");
  Continued(0, "*");
  DrillBoxAt(4, L.LineEndX + 10, L.LineY, 144, kDigitBoxHeight, 5, 11, "③");
  Continued(0, "=");
  DrillBoxAt(5, L.LineEndX + 10, L.LineY, 216, kFractionBoxHeight, 5, 11, "④");
  WaitAnyKey();
  FillDrillBox(1, kHundredthBoxWidth, kFractionBoxHeight, 5, 11, task[4]);
  WaitAnyKey();
  FillDrillBox(2, 100.8f, kDigitBoxHeight, 5, 11, task[6]);
  WaitAnyKey();
  FillDrillBox(3, kHundredthBoxWidth, kFractionBoxHeight, 5, 11, task[4]);
  WaitAnyKey();
  FillDrillBox(4, 144, kDigitBoxHeight, 5, 11, task[3]);
  WaitAnyKey();
  FillDrillBox(5, 216, kFractionBoxHeight, 5, 11, task[5]);
  DrillMemory.DrillRadicand += 1;
}

}  // namespace

// Odd counters take kinds 1 to 5, even ones 6 to 10: 1, 6, 2, 7, 3, 8 ...
int TwoRootKind(float counter) {
  const int c = static_cast<int>(counter);
  return c % 2 == 1 ? c / 2 + 1 : c / 2 + 5;
}

// Both multipliers are drawn for every question, whatever its kind.
void BuildTwoRootFormQuestion() {
  auto& num = NumberWork.NumArr;
  auto& aux = NumberWork.AuxArr;
  auto& text = NumberWork.NumText;
  auto& auxText = NumberWork.AuxText;
  num[31] = 1.414f;
  num[36] = 4.472f;
  SetFixedKinds({{1, 200, 10, 31},
                 {2, 20000, 100, 31},
                 {3, 0.02f, 0.1f, 31},
                 {4, 0.0002f, 0.01f, 31},
                 {6, 2000, 10, 36},
                 {7, 200000, 100, 36},
                 {8, 0.2f, 0.1f, 36},
                 {9, 0.002f, 0.01f, 36}});
  const float m = static_cast<float>(RandomInt(2, 4));
  SetApproximationKind(5, m * m * 2, m, m * num[31]);
  aux[15] = m * m;
  const float n = static_cast<float>(RandomInt(2, 4));
  SetApproximationKind(10, n * n * 20, n, n * num[36]);
  aux[10] = n * n;
  NumbersToTexts();

  text[3] = "0.02";
  text[4] = "0.0002";
  text[8] = "0.2";
  text[9] = "0.002";
  for (int k : {23, 24, 28, 29}) text[k] = "0" + text[k];
  text[13] = text[18] = "ﾀ1/10ﾀ";
  text[14] = text[19] = "ﾀ1/100ﾀ";
  RadicandsAsRoots(10);

  // The products under the root, by the counter's order of the kinds.
  auxText[1] = "100*2";
  auxText[3] = "10000*2";
  auxText[5] = "ﾀ2/100ﾀ";
  auxText[7] = "ﾀ2/10000ﾀ";
  auxText[2] = "100*20";
  auxText[4] = "10000*20";
  auxText[6] = "ﾀ20/100ﾀ";
  auxText[8] = "ﾀ20/10000ﾀ";
  // From the squares themselves, so that the texts never grow from question to question.
  auxText[9] = NumberText(aux[15]) + "*2";
  auxText[10] = NumberText(aux[10]) + "*20";

  const int k = CountedKind();
  NumberWork.TaskText[2] = k <= 5 ? "2" : "20";
  NumberWork.TaskText[1] = text[k];
  NumberWork.TaskText[4] = text[10 + k];
}

// The numbers of the form drill's last question, m and n among them.
void PrepareTwoRootValueQuestion() {
  auto& task = NumberWork.TaskText;
  const auto& text = NumberWork.NumText;
  const int k = CountedKind();
  task[6] = k <= 5 ? "2" : "20";
  task[3] = text[k <= 5 ? 31 : 36];
  task[1] = text[k];
  task[4] = text[10 + k];
  task[5] = text[20 + k];
}

void TwoRootFormDrill() {
  DrillMemory.DrillRadicand = 1;
  RunDrill(TwoRootFormQuestion);
  EraseWholeScreen();
}

void TwoRootValueDrill() {
  DrillMemory.DrillRadicand = 1;
  RunDrill(TwoRootValueQuestion);
  TextLine(0, 44, 570, "教科書P54 問5　をしなさい。");
}
