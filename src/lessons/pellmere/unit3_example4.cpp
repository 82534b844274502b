// Unit 3, item ③: squaring a square root gives back the number under it.
// The task 課題 on the roots of 16 and 2 and their squares, the review 復習
// with a boxed number, example 4 with its drills on (√n)² and (-√n)², the
// rule (±√a)² = a for a > 0, and the answers to problem 4 of page 46.
#include "lessons/pellmere/unit3.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/answer_page.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

using namespace units1to3;

namespace {

LessonLayoutRecord& L = LessonLayout;
NumberWorkRecord& W = NumberWork;

// ① stands 20 below its place and erases from 20 above it; ② stands on its
// place and erases from 20 above it.
const DrillRow kSquaredRootRow = {1, -20, 600, 600, 20, 0};
const DrillRow kSquaredNegativeRootRow = {2, -20, 600, 600, 0, 0};

// The review's box at (FigX(1), FigY(1)), its text where a box 120 x 50
// there puts it: the box reaches 4 higher and 5 lower (59 high) for ① to
// keep 2 units of fill inside a border 3 wide. The line goes on at its y.
void ReviewBox(const std::string& text) {
  BoxLine(W.FigX[1], W.FigY[1] - 4, 120, 59, 5, 3, 13, text);
  L.LineY = W.FigY[1];
}

// The review: ±√n is the square root of a boxed number, the box showing n
// after a key.
void ReviewExample() {
  GenNonSquareRoot();
  Erase(0, W.RowY[1], 800, 600);
  AtLabel(0, 7, "復習 ");
  Continued(3, "@" + W.TaskText[1]);
  Continued(0, "は");
  W.FigX[1] = L.LineEndX + 10;
  W.FigY[1] = L.LineY;
  ReviewBox("①");
  Continued(10, 0, "の平方根である。");
  WaitAnyKey();
  ReviewBox(W.NumText[1]);
}

// (√n)² = n, and with `open` "(-", (-√n)² = n.
void SquaredRootExample(const DrillRow& row, const std::string& label, const std::string& open) {
  GenNonSquareRoot();
  W.TaskText[2] = open + W.TaskText[1] + ")\\2";
  WithoutRadicalRow(row, label, W.TaskText[2], "", W.NumText[1]);
}

}  // namespace

void GenNonSquareRoot() {
  do {
    W.NumArr[1] = static_cast<float>(RandomInt(2, 95));
    RootWork.RootRadicand = W.NumArr[1];
    SimplifyRoot();
  } while (RootWork.RootRadicand == 1);
  NumbersToTexts();
  W.TaskText[1] = Root(W.NumText[1]);
}

void ShowSquareOfRootExample4() {
  StartLessonScreen();
  const DrawWidthFor boxBorder(3);  // the review's box border (the figure before may have left 5)
  DrawRows({
      {kNow, FromLabel(0, 0), 7, "課題 "},
      {kNow, OnLine(), 0, "次の数をいいなさい。"},
  });
  // The task's rule comes last, 40 right of the instruction.
  W.RowX[31] = TextPen.PenX + 40;
  W.RowY[31] = TextPen.PenY;
  DrawRows({
      {kKey, FromLabel(0, 60), 0, "(1)"},
      {kNow, OnLine(), 3, "16の平方根"},
      {kKey, OnLine(30), 5, "4 と -4"},
      {kKey, OnLine(50), 3, "4^2="},
      {kKey, OnLine(), 5, "16"},
      {kKey, OnLine(50), 3, "(-4)^2="},
      {kKey, OnLine(), 5, "16"},
      {kKey, FromLabel(0, 60), 0, "(2)"},
      {kNow, OnLine(), 3, "2の平方根"},
      {kKey, OnLine(30), 5, "!2ﾝ と -!2ﾝ"},
      {kKey, OnLine(50), 3, "(!2ﾝ)\\2="},
      {kKey, OnLine(), 5, "2"},
      {kKey, OnLine(50), 3, "(-!2ﾝ)\\2="},
      {kKey, OnLine(), 5, "2"},
  });
  W.RowY[1] = L.LineY + 50;
  WaitAnyKey();
  TextAt(5, W.RowX[31], W.RowY[31], "(平方根)^2=もとの数");
  WaitAnyKey();

  L.LineY = W.RowY[1] + 20;
  RunDrill(ReviewExample);

  DrawRows({
      {kNow, FromLabel(0, 70), 7, "例4 "},
      {kNow, OnLine(), 0, "次の数を求めなさい。"},
  });
  PlaceDrillRow(kSquaredRootRow.slot, 70);
  RunDrill([] { SquaredRootExample(kSquaredRootRow, "①", "("); });
  PlaceDrillRow(kSquaredNegativeRootRow.slot, 80);
  RunDrill([] { SquaredRootExample(kSquaredNegativeRootRow, "②", "(-"); });
  W.RowY[3] = L.LineY;

  // The rule stands right of ②'s answer, between the rows of ① and ②.
  WaitAnyKey();
  TextLine(5, L.LineEndX + 100, W.RowY[1] + 50, "a>0");
  Continued(0, " なら ");
  Continued(5, "(@!aﾝ)\\2=a");
  WaitAnyKey();
  TextLine(7, L.LabelColumn, W.RowY[3] + 70, "教科書P46 問4　をやろう。");
  DrawRows({
      {kKey, FromLabel(0, 70), 3, "(1)"},
      {kNow, OnLine(10), 0, "(!7ﾝ)\\2="},
      {kKey, OnLine(), 5, "7"},
      {kNow, OnLine(50), 3, "(2)"},
      {kNow, OnLine(10), 0, "(-!13ﾝ)\\2="},
      {kKey, OnLine(), 5, "13"},
      {kNow, OnLine(50), 3, "(3)"},
      {kNow, OnLine(10), 0, "(!16ﾝ)\\2="},
      {kKey, OnLine(), 5, "16"},
  });
}
