// Unit 2, item ①: the question of textbook page 45 (which numbers give 9
// when squared), what a square root is, and the practice 練習: the roots of
// the square of a whole number, of a decimal and of a fraction, then of 0 and
// of -7, and the pointer to problem 1.
#include "lessons/pellmere/unit2.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

using namespace units1to3;

namespace {

LessonLayoutRecord& L = LessonLayout;
NumberWorkRecord& W = NumberWork;

// The rows of the three drills: each erases the left 600 units from its row
// down; the third takes the second's slot again, its texts 20 lower.
const DrillRow kWholeRow = {1, 0, 600, 600, 0, 0};
const DrillRow kDecimalRow = {2, 0, 600, 600, 0, 0};
const DrillRow kFractionRow = {2, 0, 600, 600, 0, 20};

// The answer to "the roots of": the root and its negative.
std::string RootAndNegative(const std::string& root) { return root + "と-" + root; }

}  // namespace

void SquareRootPractice() {
  StartLessonScreen();
  DrawRows({
      {kNow, FromLabel(0, 0), 7, "<P45Q>"},
      {kNow, OnLine(20), 3, "2乗して9になる数は？"},
      {kKey, FromMargin(0, 50), 0, "3^2=9,"},
      {kNow, OnLine(), 0, "(-3)^2=9 だから "},
      {kNow, OnLine(), 5, "3と-3"},
      {kKey, FromMargin(0, 70), 5, "<平方根>"},
      {kKey, FromLabel(0, 50), 3, "①"},
      {kNow, FromMargin(0, 0), 3, "2乗するとaになる数を、aの平方根という。"},
      {kKey, FromLabel(0, 50), 3, "②"},
      {kNow, FromMargin(0, 0), 0, "x^2=a のとき xはaの平方根"},
      {kKey, FromLabel(0, 50), 3, "③"},
      {kNow, FromMargin(0, 0), 0, "9の平方根は"},
      {kNow, OnLine(20), 3, "3と-3"},
      {kKey, FromLabel(0, 70), 7, "練習 "},
      {kNow, OnLine(), 3, "次の数の平方根をいいなさい。"},
  });

  PlaceDrillRow(kWholeRow.slot, 60);
  RunDrill([] {
    GenWholeSquare();
    RootPairRow(kWholeRow, "① ", W.NumText[3], RootAndNegative(W.NumText[1]));
  });
  PlaceDrillRow(kDecimalRow.slot, 60);
  RunDrill([] {
    GenDecimalSquare();
    RootPairRow(kDecimalRow, "② ", W.NumText[13], RootAndNegative(W.NumText[11]));
  });
  PlaceDrillRow(kFractionRow.slot, 60);
  RunDrill([] {
    GenFractionSquare();
    RootPairRow(kFractionRow, "③ ", W.FractionTexts[2], RootAndNegative(W.FractionTexts[1]));
  });

  // 0 and -7 in a right-hand column level with the first two rows.
  L.LeftMargin = W.RowX[2] + 440;
  L.LineY = W.RowY[1];
  DrawRows({
      {kNow, FromMargin(0, 0), 0, "④ "},
      {kNow, OnLine(), 3, "0"},
      {kKey, OnLine(50), 5, "0"},
      {kKey, FromMargin(0, 60), 0, "⑤ "},
      {kNow, OnLine(), 3, "-7"},
      {kKey, OnLine(50), 5, "なし"},
  });
  WaitAnyKey();
  TextLine(7, L.LeftMargin, 570, "教科書P45 問1　をしなさい。");
}
