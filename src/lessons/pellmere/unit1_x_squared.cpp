// Unit 1, item ③: 小数で表す. The side x of a square of area 2 cm², narrowed
// down in three stages: between 1 and 2, between 1.4 and 1.5, between 1.41
// and 1.42. Beside each stage stand three nested squares, labelled with their
// areas and sides; the squares of 1.4 to 1.43 are worked out as the screen runs.
#include "figures/figures.h"
#include "lessons/pellmere/unit1.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

namespace {

BoundedArray<float, 40>& FX = NumberWork.FigX;
BoundedArray<float, 40>& FY = NumberWork.FigY;
BoundedArray<float, 80>& T = NumberWork.NumArr;
BoundedArray<float, 40>& F = NumberWork.AuxArr;
BoundedArray<std::string, 80>& S = NumberWork.NumText;
BoundedArray<std::string, 40>& FS = NumberWork.AuxText;

// The three squares share their bottom-left corner (FigX(31), FigY(34)).
// Square s has its top at FigY(33 - s) and its right edge at FigX(32 + s);
// its area is labelled NumText(1 + s) and its side NumText(4 + s).
enum NestedSquare { kSmall = 0, kMiddle = 1, kLarge = 2 };

// The square as a framed box, border 0, its area label moved up by `lift`.
void SquareOf(NestedSquare s, float ink, float fill, float lift) {
  const float side = FX[32 + s] - FX[31];
  FramedBox.BoxTextOffsetY = lift;
  FramedFormulaAt(FX[31], FY[33 - s], side, side, ink, 0, fill, S[1 + s]);
}

// The dotted arc over the square's bottom edge with its side label: dots
// in `dots` every `step` degrees, `bulge` deep on `side`, the label in `ink`
// moved by (dx, dy).
void SideArcOf(NestedSquare s, float ink, float dots, float side, float step, float bulge, float dx, float dy) {
  FramedBox.BoxTextOffsetX = dx;
  FramedBox.BoxTextOffsetY = dy;
  DottedArcOver(FX[31], FY[34], FX[32 + s], FY[34], side, bulge, step, dots, S[4 + s], ink);
}

// The small square's side label stands this much lower than its arc over
// the edge puts it (4 higher): the feet of its letters clear of the dots.
constexpr float kSmallSideDrop = -4;

// The middle square reads 2cm^2 in every showing, above the small square's
// top; its side label sits inside its arc, just under the edge.
void MiddleSquareWithArc() {
  SquareOf(kMiddle, 5, 15, -124);
  SideArcOf(kMiddle, 5, 5, 1, 5, 3, 0, -50);
}

void SetLabels(const std::string& small, const std::string& large, const std::string& smallSide,
               const std::string& largeSide) {
  S[1] = small;
  S[2] = "2cm^2";
  S[3] = large;
  S[4] = smallSide;
  S[5] = "xcm";
  S[6] = largeSide;
}

}  // namespace

void ExploreXSquaredEqualsTwo() {
  StartLessonScreen();
  // The small square is 10 steps wide, wide enough for its area 1.9881cm^2
  // with 2 units of fill inside its border.
  FX[31] = 760;
  FX[32] = FX[31] + 10 * 25;
  FX[33] = FX[32] + 2 * 25;
  FX[34] = FX[33] + 3 * 25;
  FY[31] = 10;
  FY[32] = FY[31] + 3 * 25;
  FY[33] = FY[32] + 2 * 25;
  FY[34] = FY[33] + 10 * 25;

  AtLabel(0, 3, "2乗して2になる数を調べよう。");
  T[11] = 1.4f * 1.4f;
  T[12] = 1.5f * 1.5f;
  F[1] = 1.41f * 1.41f;
  F[2] = 1.42f * 1.42f;
  F[3] = 1.43f * 1.43f;
  NumbersToTexts();
  RevealAtLabel(50, 0, "面積2cm^2の1辺の長さをxcmとするとき、");
  AtLabel(50, 0, "①,②をいいなさい。");

  // The first showing, drawn here in two parts: the middle square alone,
  // then the large one behind it and the small one inside.
  S[2] = "2cm^2";
  S[5] = "xcm";
  MiddleSquareWithArc();
  RevealAtLabel(50, 3, "x^2=2 ");
  RevealContinued(0, ",1^2=1 ,2^2=4 だから");
  AtLabel(50, 7, "Q1 ");
  Continued(3, "①<x<②");
  WaitAnyKey();
  S[3] = "4cm^2";
  S[6] = "2cm";
  SquareOf(kLarge, 0, 11, -150);
  SideArcOf(kLarge, 3, 3, 1, 2, 60, 50, 0);
  MiddleSquareWithArc();
  S[1] = "1cm^2";
  S[4] = "1cm";
  SquareOf(kSmall, 3, 13, 0);
  SideArcOf(kSmall, 7, 7, -1, 7, -20, 0, kSmallSideDrop);
  RevealContinued(40, 5, "1<x<2");

  RevealAtLabel(50, 0, "1.4^2=" + S[11] + " ,1.5^2=" + S[12] + " だから");
  AtLabel(50, 7, "Q2 ");
  Continued(3, "①<x<②");
  RevealContinued(40, 5, "1.4<x<1.5");
  SetLabels(S[11] + "cm^2", S[12] + "cm^2", "1.4cm", "1.5cm");
  DrawNestedSquaresX2();

  RevealAtLabel(50, 7, "Q3 ");
  Continued(3, "小数xの整数部分と小数第1位は？");
  RevealAtMargin(50, 5, "整数部分…1,小数第1位…4");
  RevealAtLabel(50, 7, "Q4 ");
  Continued(3, "小数第2位は？");
  RevealAtLabel(50, 0, "1.41^2=" + FS[1] + " ,1.42^2=" + FS[2] + ",1.43^2=" + FS[3]);
  WaitAnyKey();
  SetLabels(FS[1] + "cm^2", FS[2] + "cm^2", "1.41cm", "1.42cm");
  DrawNestedSquaresX2();
  RevealAtLabel(50, 3, "1.41<x<1.42");
  Continued(0, "だから");
  RevealContinued(5, "小数第2位は1");
}

// The later showings fill the large square with 13 and the small one with
// 11, and centre the large square's side label under its arc.
void DrawNestedSquaresX2() {
  PsLINE(FX[31], 0, 0, 1600, FY[34] + 110, 15, 2, 15);
  SquareOf(kLarge, 0, 13, -150);
  SideArcOf(kLarge, 3, 3, 1, 2, 60, 0, 0);
  MiddleSquareWithArc();
  SquareOf(kSmall, 0, 11, 0);
  SideArcOf(kSmall, 3, 7, -1, 7, -20, 0, kSmallSideDrop);
}
