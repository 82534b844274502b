// Unit 2, item 6: worked example 4 of textbook page 54, three drills on one
// screen, each below the last example of the one before.
//   4①  √(a/b²) = √a/√(b²) = √a/b, with a fraction bar of its own between
//        the boxes of the numerator and the denominator
//   4②  √0.09 = √(9/100) = 3/10
//   4③  √0.03 = √(3/100) = √3/10, √0.0003 = √(3/10000) = √3/100
// The item ends with the pointer to 問4.
#include <string>

#include "lessons/quorrel/drill_boxes.h"
#include "lessons/quorrel/table_walk.h"
#include "lessons/quorrel/unit2.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

// Boxes ① and ② of 4①, placed as 150 x 60 with their top-left corner at
// (x, y), remembered in FigX(k), FigY(k). Each is a root's height and
// reaches as much higher as lower than that, its text where a box of 60
// puts it.
void DrawFractionBox(float x, float y, const std::string& text) {
  FramedFormulaAt(x, y - (kRootBoxHeight - 60) / 2, 150, kRootBoxHeight, 5, 3, 11, text);
}
void FractionBox(int k, float x, float y, const std::string& text) {
  NumberWork.FigX[k] = x;
  NumberWork.FigY[k] = y;
  DrawFractionBox(x, y, text);
  L.LineEndX = TextPen.PenX;
}
void FillFractionBox(int k, const std::string& text) { DrawFractionBox(NumberWork.FigX[k], NumberWork.FigY[k], text); }

void FractionRootExample() {
  const auto& text = NumberWork.NumText;
  auto& w = NumberWork;
  GenFractionRootExample();
  StartPage(EraseLessonArea, 44, 30);
  AtMargin(0, 0, "例4① a!bﾝ の形にしなさい。");
  AtMargin(132, 120, 0, "#ﾀ" + text[1] + "/" + text[3] + "ﾀﾝ=");
  // Where the question ends, its line, and where its denominator stands.
  w.RowY[0] = L.LineY;
  w.RowX[1] = L.LineEndX;
  w.RowY[1] = TextPen.FractionBaseY;
  const float x = w.RowX[1];
  const float y = w.RowY[0];
  const float denominatorY = w.RowY[1];
  // The answer's bar, level with the question's and as thick.
  FE_SETDRAWWIDTH(4);
  PsLINE(x + 10, denominatorY - 3, 0, x + 160, denominatorY - 3, 0, 0);
  FE_SETDRAWWIDTH(3);
  FractionBox(2, x + 10, y - 45, "②");
  FractionBox(1, x + 10, denominatorY + 5, "①");
  Continued(10, 0, "=");
  DrillBoxAt(3, L.LineEndX + 10, L.LineY, 180, kRootFractionBoxHeight, 5, 11, "③");
  WaitAnyKey();
  FillFractionBox(1, Root(text[3]));
  WaitAnyKey();
  FillFractionBox(2, Root(text[1]));
  WaitAnyKey();
  FillDrillBox(3, 180, kRootFractionBoxHeight, 5, 11, "ﾀ!" + text[1] + "ﾝ/" + text[2] + "ﾀ");
}

// A row of 4② or 4③ at y, erased from eraseTop: the title, the question and
// two empty boxes `height` high joined by "="; a key fills the first,
// another the second.
void DecimalRow(float y, float eraseTop, const std::string& title, float firstWidth, float height,
                const std::string& first, const std::string& second) {
  EraseFrom(0, eraseTop);
  L.LeftMargin = 44;
  TextLine(0, L.LeftMargin, y, title);
  Continued(0, Root(NumberWork.NumText[3]) + "=");
  DrillBoxAt(1, L.LineEndX + 10, y, firstWidth, height, 5, 11, "");
  Continued(10, 0, "=");
  DrillBoxAt(2, L.LineEndX + 10, y, 180, height, 5, 11, "");
  WaitAnyKey();
  FillDrillBox(1, firstWidth, height, 5, 11, first);
  WaitAnyKey();
  FillDrillBox(2, 180, height, 5, 11, second);
}

}  // namespace

void FractionDecimalDrills() {
  FractionRootDrill();
  DecimalRootDrills();
}

// a one of 2 to 13, b another of them (17 and 19 are never reached).
void GenFractionRootExample() {
  auto& num = NumberWork.NumArr;
  RefillWalk(WalkList::EightPrimes);
  num[1] = PickAndRemove(6, 7);
  num[2] = PickFromWalk(5);
  num[3] = num[2] * num[2];
  NumbersToTexts();
}

void FractionRootDrill() {
  const auto& text = NumberWork.NumText;
  EraseWholeScreen();
  RunDrill(FractionRootExample);
  Continued(88, 3, "ﾀ1/" + text[2] + "ﾀ!" + text[1] + "ﾝ でもよい");
  L.RowSaveY = L.LineY;
  WaitAnyKey();
}

void GenTenthSquareExample() {
  auto& num = NumberWork.NumArr;
  auto& text = NumberWork.NumText;
  num[1] = static_cast<float>(RandomInt(1, 8));
  num[2] = num[1] / 10;
  num[3] = num[1] * num[1] / 100;
  num[5] = num[1] * num[1];
  NumbersToTexts();
  // A number text below 1 has no zero before its point.
  text[2] = "0" + text[2];
  text[3] = "0" + text[3];
  FractionWork.FracDen = 10;
  FractionWork.FracNum = num[1];
  ReduceFraction();
  text[4] = FractionWork.FracStepText;
}

// a one of 2, 3, 5, 6, 7 (a drawn 4 becomes 7), m 10 or 100.
void GenSmallDecimalExample() {
  auto& num = NumberWork.NumArr;
  auto& text = NumberWork.NumText;
  num[1] = static_cast<float>(RandomInt(2, 5));
  if (num[1] == 4) num[1] = 7;
  num[2] = RandomInt(1, 2) == 1 ? 10 : 100;
  num[5] = num[2] * num[2];
  NumbersToTexts();
  text[3] = (num[2] == 10 ? "0.0" : "0.000") + text[1];
}

// 4② 150 below the remark of 4①, 4③ 150 below the remark of 4②.
void DecimalRootDrills() {
  const auto& text = NumberWork.NumText;
  const float tenthsRow = L.RowSaveY + 150;
  RunDrill([tenthsRow] {
    GenTenthSquareExample();
    const auto& t = NumberWork.NumText;
    DecimalRow(tenthsRow, tenthsRow, "例4② ", 180, 90, "#ﾀ" + t[5] + "/100ﾀﾝ", t[4]);
  });
  TextLine(3, L.LineEndX + 88, tenthsRow, text[2] + "でもよい");
  L.RowSaveY = L.LineY;

  const float smallRow = L.RowSaveY + 150;
  // Its question is 0.0a or 0.000a, so its boxes move: it erases from above them.
  RunDrill([smallRow] {
    GenSmallDecimalExample();
    const auto& t = NumberWork.NumText;
    // √a/m, a root over a whole number, needs the taller boxes; both stay alike.
    DecimalRow(smallRow, smallRow - 40, "例4③ ", 216, kRootFractionBoxHeight, "#ﾀ" + t[1] + "/" + t[5] + "ﾀﾝ",
               "ﾀ!" + t[1] + "ﾝ/" + t[2] + "ﾀ");
  });
  WaitAnyKey();
  TextLine(7, 44, 570, "教科書P54 問4　をしなさい。");
}
