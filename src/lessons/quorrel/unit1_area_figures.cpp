// Items ② and ③ of unit 1, 積 and 商: why √2×√3 = √(2×3) and √2/√3 = √(2/3),
// with one square on the right. The square of side √2×√3 (or √2/√3) first
// shows "？"; its area is worked out on the left, the square is drawn again
// with the area, and the side of a square of that area is marked over it.
// The screens leave the pen at width 5.
#include "figures/figures.h"
#include "lessons/quorrel/unit1.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

namespace {

LessonLayoutRecord& L = LessonLayout;
auto& X = NumberWork.FigX;
auto& Y = NumberWork.FigY;

constexpr float kSide = 352;

// The whole screen erased, the text column from (44, 30) and the pen at width 5.
void StartAreaFigure() {
  StartPage(EraseWholeScreen, 44, 30);
  FE_SETDRAWWIDTH(5);
}

// The square's left side, top side and bottom side.
void StoreSquareAnchors() {
  X[31] = 748;
  Y[31] = 150;
  Y[32] = Y[31] + kSide;
}

// The square, border 0 on fill 13, with `text` centred in it.
void DrawSquare(const std::string& text) { FramedFormulaAt(X[31], Y[31], kSide, kSide, 0, 0, 13, text); }

// The dotted arc under the bottom side, its label hanging below it, `drop`
// lower than the arc's lowest point: far enough for the roots' overlines (a
// fraction's stand over its numerator) to keep a unit clear of the dots.
void ArcUnderSquare(const std::string& label, float labelColour, float drop) {
  FramedBox.BoxTextOffsetY = drop;
  DottedArcOver(X[31], Y[32], X[31] + kSide, Y[32], 1, 2, 3, 7, label, labelColour);
}

// The square placed and drawn with "？", its side marked under it.
void SquareWithItsSide(const std::string& side, float sideColour, float drop) {
  StoreSquareAnchors();
  DrawSquare("？");
  ArcUnderSquare(side, sideColour, drop);
}

// The dotted arc over the top side, its label standing on it, `lift` higher
// than the routine puts it: brackets reach lower than a line of 44.
void ArcOverSquare(const std::string& label, float lift) {
  FramedBox.BoxTextOffsetY = -lift;
  DottedArcOver(X[31], Y[31], X[31] + kSide, Y[31], -1, 2, 3, 7, label, 3);
}

// How far a label under an arc hangs lower than the arc's lowest point: for
// a root, and for a fraction of roots.
constexpr float kRootLabelDrop = 10;
constexpr float kRootFractionLabelDrop = 22;

// A problem on two lines: its opening `dy` below the line, the length or area
// in colour 3 behind it and then the unit, all in colour 0 but the emphasis;
// its second line indented 88 and 60 lower.
void TwoLineProblem(float dy, const std::string& opening, const std::string& emphasis, const std::string& unit,
                    const std::string& secondLine) {
  TextAt(FromMargin(0, dy), 0, opening);
  TextOn(3, emphasis);
  TextOn(0, unit);
  AtMargin(88, 60, 0, secondLine);
}

// The area's first line, `dy` below: "面積" in colour 3, the working behind it.
void AreaLine(float dy, const std::string& working) {
  TextAt(FromMargin(0, dy), 3, "面積");
  TextOn(0, working);
}

}  // namespace

void ProductAreaFigure() {
  StartAreaFigure();
  // ① the square of side √2×√3 and its area.
  TwoLineProblem(0, "① 1辺の長さが ", "!2ﾝ*!3ﾝ", "(cm)", "の正方形の面積を求めなさい。");
  SquareWithItsSide("!2ﾝ*!3ﾝcm", 0, kRootLabelDrop);
  WaitAnyKey();
  AreaLine(80, "=(!2ﾝ*!3ﾝ)*(!2ﾝ*!3ﾝ)");
  L.InlineSaveY = L.LineY;  // where the area's result will stand
  RevealAtMargin(88, 60, 0, "=(!2ﾝ*!2ﾝ)*(!3ﾝ*!3ﾝ)");
  RevealAtMargin(88, 60, 0, "=(!2ﾝ)\\2*(!3ﾝ)\\2");
  RevealAtMargin(88, 60, 3, "=2*3=6　");
  WaitAnyKey();
  // The working gives way to its result; the problem and the figure stay.
  Erase(0, L.InlineSaveY - 10, 704, 1800);
  TextLine(3, L.LeftMargin, L.InlineSaveY, "面積=2*3=6(cm^2)");
  DrawSquare("2*3=6");
  TextAt(0, X[31] + 176, Y[31] + 220, "(cm^2)");
  WaitAnyKey();
  // ② the square of area 2×3 and its side.
  TwoLineProblem(80, "② 面積が", "2*3", "(cm^2)の正方形", "の1辺の長さを求めなさい。");
  WaitAnyKey();
  AtMargin(80, 3, "1辺の長さ=!2*3ﾝ=!6ﾝ(cm) ");
  ArcOverSquare("!2*3ﾝ=!6ﾝ(cm)", 12);
  WaitAnyKey();
  AtMargin(60, 0, "①,②から");
  RevealAtMargin(88, 70, 3, "!2ﾝ*!3ﾝ=!2*3ﾝ=!6ﾝ");
}

void QuotientAreaFigure() {
  StartAreaFigure();
  TwoLineProblem(20, "① 正方形の1辺の長さを", "ﾀ!2ﾝ/!3ﾝﾀ", "(cm)", "とすると、");
  SquareWithItsSide("ﾀ!2ﾝ/!3ﾝﾀcm", 3, kRootFractionLabelDrop);
  WaitAnyKey();
  AreaLine(90, "=ﾀ!2ﾝ/!3ﾝﾀ*ﾀ!2ﾝ/!3ﾝﾀ");
  RevealContinued(0, "=ﾀ!2ﾝ*!2ﾝ/!3ﾝ*!3ﾝﾀ");
  RevealAtMargin(88, 130, 0, "=ﾀ(!2ﾝ)\\2/(!3ﾝ)\\2ﾀ");
  RevealContinued(3, "=ﾀ2/3ﾀ(cm^2)");
  WaitAnyKey();
  // The square again with its area; the arc under it is drawn again as it was.
  DrawSquare("ﾀ2/3ﾀcm^2");
  ArcUnderSquare("ﾀ!2ﾝ/!3ﾝﾀcm", 3, kRootFractionLabelDrop);
  WaitAnyKey();
  ArcOverSquare("#ﾀ2/3ﾀﾝcm", 0);
  RevealAtMargin(90, 0, "だから");
  RevealAtMargin(176, 70, 3, "ﾀ!2ﾝ/!3ﾝﾀ=#ﾀ2/3ﾀﾝ");
}
