// Unit 2, item 6: three drills on the product formulas with roots, one after
// the other on one page, and their question generators.
#include "lessons/lumrow/unit2.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

// A radicand from {2, 3, 5, 7}: 2 to 5, with 7 in place of 4.
float RadicandUpTo7() {
  int r = RandomInt(2, 4);
  return static_cast<float>(r == 4 ? 7 : r);
}

// A radicand from {2, 3, 5}: 2 to 4, with 5 in place of 4.
float RadicandUpTo5() {
  int r = RandomInt(2, 3);
  return static_cast<float>(r == 4 ? 5 : r);
}

}  // namespace

void GenDifferenceOfSquares() {
  auto& w = NumberWork;
  for (;;) {
    w.AuxArr[1] = RadicandUpTo7();
    w.AuxArr[2] = RadicandUpTo7();
    if (w.AuxArr[1] == DrillMemory.PreviousRadicand) continue;
    DrillMemory.PreviousRadicand = w.AuxArr[1];
    w.AuxArr[3] = w.AuxArr[1] - w.AuxArr[2];
    if (w.AuxArr[3] == 0) continue;
    break;
  }
  FormatCoefficients();
}

void GenSquareOfRootSum() {
  auto& w = NumberWork;
  do {
    w.AuxArr[1] = RadicandUpTo7();
    w.AuxArr[2] = RadicandUpTo7();
  } while (w.AuxArr[1] == w.AuxArr[2] || w.AuxArr[1] == DrillMemory.PreviousRadicand);
  DrillMemory.PreviousRadicand = w.AuxArr[1];
  w.AuxArr[3] = w.AuxArr[1] * w.AuxArr[2];
  w.AuxArr[4] = w.AuxArr[1] + w.AuxArr[2];
  FormatCoefficients();
  DrillMemory.RandomPick = static_cast<float>(RandomInt(1, 2));
  DrillMemory.BinomialSign = DrillMemory.RandomPick == 1 ? "+" : "-";
}

void GenRootBinomialProduct() {
  auto& w = NumberWork;
  for (;;) {
    w.AuxArr[1] = RadicandUpTo5();
    if (w.AuxArr[1] == DrillMemory.PreviousRadicand) continue;
    DrillMemory.PreviousRadicand = w.AuxArr[1];
    w.NumArr[1] = static_cast<float>(RandomInt(2, 6));
    w.NumArr[2] = static_cast<float>(RandomInt(2, 6));
    if (w.NumArr[1] == w.NumArr[2]) continue;
    break;
  }
  w.NumArr[2] = -w.NumArr[2];
  w.NumArr[3] = w.NumArr[1] + w.NumArr[2];
  w.NumArr[4] = w.NumArr[1] * w.NumArr[2];
  w.NumArr[5] = w.AuxArr[1] + w.NumArr[4];
  FormatCoefficients();
  // The constant term keeps its digit where the coefficient form would drop it.
  if (w.NumArr[5] == -1) w.NumText[5] = "-1";
}

void ProductFormulaDrills() {
  auto& w = NumberWork;
  const std::string& sign = DrillMemory.BinomialSign;

  StartDrillPage("課3 次の計算をしなさい。");

  // (√a+√b)(√a−√b)
  RunDrill([&] {
    GenDifferenceOfSquares();
    L.LeftMargin = 88;
    L.LineY = 30;
    Erase(0, L.LineY + 55, 1760, 1800);
    const std::string& a = w.AuxText[1];
    const std::string& b = w.AuxText[2];
    AtMargin(-44, 60, 0, "① (!" + a + "ﾝ+!" + b + "ﾝ)(!" + a + "ﾝ-!" + b + "ﾝ)");
    WaitAnyKey();
    TextAt(FromMargin(0, 75), 3, "=(!" + a + "ﾝ)\\2-(!" + b + "ﾝ)\\2");
    RevealAtMargin(150, 0, "=" + a + "-" + b);
    RevealContinued(3, "=" + w.AuxText[3]);
  });
  TextAt(OnLine(44), 5, "乗法公式4");

  // (√a±√b)²
  RunDrill([&] {
    GenSquareOfRootSum();
    L.LeftMargin = 88;
    L.LineY = 255;
    Erase(0, L.LineY + 75, 1760, 1500);
    const std::string& a = w.AuxText[1];
    const std::string& b = w.AuxText[2];
    AtMargin(-44, 75, 0, "② (" + Root(a) + sign + Root(b) + ")\\2");
    WaitAnyKey();
    TextAt(FromMargin(0, 75), 3, "=(!" + a + "ﾝ)\\2" + sign + "2*!" + a + "ﾝ*!" + b + "ﾝ+(!" + b + "ﾝ)\\2");
    RevealAtMargin(150, 0, "=" + a + sign + "2!" + w.AuxText[3] + "ﾝ" + w.AuxText[22]);
    RevealAtMargin(75, 3, "=" + w.AuxText[4] + sign + "2!" + w.AuxText[3] + "ﾝ");
  });
  TextAt(OnLine(132, -75), 5, "乗法公式２・３");

  // (√a+p)(√a−q), in the right-hand column
  RunDrill([&] {
    GenRootBinomialProduct();
    L.LeftMargin = 748;
    L.LineY = 30;
    Erase(L.LeftMargin, L.LineY, 1760, 350);
    const std::string root = Root(w.AuxText[1]);
    AtMargin(-44, 0, 0, "③ (" + root + w.NumText[21] + ")(" + root + w.NumText[22] + ")");
    RevealAtMargin(75, 3, "=(" + root + ")\\2+(" + w.NumText[1] + w.NumText[22] + ")" + root);
    AtMargin(264, 75, 3, w.NumText[21] + "*(" + w.NumText[2] + ")");
    RevealAtMargin(75, 0, "=" + w.AuxText[1] + w.NumText[23] + root + w.NumText[24]);
    RevealAtMargin(75, 3, "=" + w.NumText[5] + w.NumText[23] + root);
  });
  TextAt(FromMargin(220, 75), 5, "乗法公式1");
  WaitAnyKey();
  TextLine(0, 418, 570, "教科書P60 問2,問3　をしなさい。");
}
