// Item ① of unit 1, 2乗: five drills in a row on squares, products and
// quotients of roots. 課1① √a×√a, 課1② (√a×√b)(√a×√b) and 課1③ the square of
// √ab/√b share one screen, each in its band below the one before; 課1④
// √a×√b and 課1⑤ √ab÷√b follow on a fresh screen. Each drill runs until 1 is
// typed and then asks why, with the numbers of its last example.
#include "lessons/quorrel/drill_boxes.h"
#include "lessons/quorrel/unit1.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

auto& W = NumberWork;
LessonLayoutRecord& L = LessonLayout;

// A radicand from 2 to 11 for the square drills: a drawn 4 or 9 is shown as 5 or 10.
float RadicandStepped() {
  float n = static_cast<float>(RandomInt(2, 10));
  if (IsPerfectSquare(n)) n += 1;
  return n;
}

// NumText(1) to (3) as roots: Root(text).
void TextsAsRoots() {
  for (DrillMemory.LoopIndex = 1; DrillMemory.LoopIndex <= 3; DrillMemory.LoopIndex += 1)
    W.NumText[DrillMemory.LoopIndex] = Root(W.NumText[DrillMemory.LoopIndex]);
}

// Whether the counted example is the n-th, 2n-th, ... of this run of the drill.
bool EveryNth(long n) { return PbFstInt(DrillMemory.DrillRadicand) % n == 0; }

}  // namespace

void SquareDrills() {
  EraseWholeScreen();
  RootSquareDrill();
  ProductSquareDrill();
  QuotientSquareDrill();
  RootProductDrill();
  RootQuotientDrill();
}

// ---------------------------------------------------------------------------
// The generators.

void GenRootSquare() {
  W.NumArr[2] = static_cast<float>(RandomInt(2, 20));
  if (IsPerfectSquare(W.NumArr[2])) W.NumArr[2] += 1;
  NumbersToTexts();
}

void GenProductSquare() {
  W.NumArr[1] = RadicandStepped();
  W.NumArr[2] = RadicandStepped();
  if (EveryNth(4)) W.NumArr[2] = W.NumArr[1];
  W.NumArr[3] = W.NumArr[1] * W.NumArr[2];
  NumbersToTexts();
}

void GenQuotientSquare() {
  W.NumArr[1] = static_cast<float>(RandomInt(1, 6));
  if (EveryNth(6)) W.NumArr[1] = W.NumArr[1] * W.NumArr[1];
  W.NumArr[2] = RadicandStepped();
  W.NumArr[3] = W.NumArr[1] * W.NumArr[2];
  W.NumArr[11] = W.NumArr[1];
  W.NumArr[12] = W.NumArr[2];
  W.NumArr[13] = W.NumArr[3];
  NumbersToTexts();
  TextsAsRoots();
}

// 54 of the 100 pairs pass; the loop ends on the real generator.
void GenRootPair() {
  for (;;) {
    W.NumArr[1] = static_cast<float>(RandomInt(2, 10));
    if (IsPerfectSquare(W.NumArr[1])) continue;
    W.NumArr[2] = static_cast<float>(RandomInt(2, 10));
    if (IsPerfectSquare(W.NumArr[2]) || W.NumArr[2] == W.NumArr[1]) continue;
    W.NumArr[3] = W.NumArr[1] * W.NumArr[2];
    if (!IsPerfectSquare(W.NumArr[3])) break;
  }
  NumbersToTexts();
  TextsAsRoots();
}

// ---------------------------------------------------------------------------
// The drills.

void RootSquareDrill() {
  RunDrill([] {
    GenRootSquare();
    const std::string a = Root(W.NumText[2]);
    ShowDrillExample({30, "課1① 次の計算をしなさい。", 132, a + "*" + a + "=", 120, 60, W.NumText[2]});
  });
  TextLine(7, L.RowSaveX + 80, L.RowSaveY, "なぜ？");
  RevealContinued(80, 3, "(" + Root(W.NumText[2]) + ")\\2 だから");
  WaitAnyKey();
}

void ProductSquareDrill() {
  DrillMemory.DrillRadicand = 1;
  RunDrill([] {
    GenProductSquare();
    const std::string pair = "(" + Root(W.NumText[1]) + "*" + Root(W.NumText[2]) + ")";
    ShowDrillExample({230, "課1② 次の計算をしなさい。", 44, pair + pair + "=", 120, 60, W.NumText[3]});
    DrillMemory.DrillRadicand += 1;
  });
  TextLine(7, L.RowSaveX + 80, L.RowSaveY - 60, "なぜ？");
  WaitAnyKey();
  TextLine(3, L.RowSaveX + 80, L.InlineSaveY, "(" + Root(W.NumText[1]) + ")\\2*(" + Root(W.NumText[2]) + ")\\2");
  AtColumn(L.RowSaveX + 80, 60, 3, "=" + W.NumText[1] + "*" + W.NumText[2] + " だから");
}

void QuotientSquareDrill() {
  DrillMemory.DrillRadicand = 1;
  RunDrill([] {
    GenQuotientSquare();
    const std::string quotient = "ﾀ" + W.NumText[3] + "/" + W.NumText[2] + "ﾀ";
    ShowDrillExample({430, "課1③ 次の計算をしなさい。", 132, quotient + "*" + quotient + "=", 120, 60, W.NumText[11]});
    DrillMemory.DrillRadicand += 1;
  });
  TextLine(7, L.RowSaveX + 80, L.RowSaveY - 80, "なぜ？");
  WaitAnyKey();
  TextLine(3, L.RowSaveX + 80, L.InlineSaveY,
           "ﾀ(" + W.NumText[3] + ")\\2/(" + W.NumText[2] + ")\\2ﾀ=ﾀ" + W.NumText[13] + "/" + W.NumText[12] + "ﾀ だから");
  WaitAnyKey();
  EraseWholeScreen();
}

void RootProductDrill() {
  RunDrill([] {
    GenRootPair();
    ShowDrillExample({30, "課1④ 次の計算をしなさい。", 132, W.NumText[1] + "*" + W.NumText[2] + "=", 160, kRootBoxHeight,
                      W.NumText[3]});
  });
  TextLine(3, L.RowSaveX + 88, L.RowSaveY, "!積ﾝ ？なぜ");
}

void RootQuotientDrill() {
  RunDrill([] {
    GenRootPair();
    ShowDrillExample({230, "課1⑤ 次の計算をしなさい。", 132, W.NumText[3] + "/" + W.NumText[2] + "=", 160, kRootBoxHeight,
                      W.NumText[1]});
  });
  TextLine(3, L.RowSaveX + 88, L.RowSaveY, "!商ﾝ ？なぜ");
}
