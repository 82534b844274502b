// Unit 2, item ③: the two square roots written with the radical sign and
// together with ±. The example 25 and 50, the practice 練習 on whole
// numbers, decimals and fractions, the pointer to problem 2 of page 46 and
// its answers in a right-hand column.
#include "lessons/pellmere/unit2.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

using namespace units1to3;

namespace {

LessonLayoutRecord& L = LessonLayout;
NumberWorkRecord& W = NumberWork;
BoundedArray<float, 80>& T = NumberWork.NumArr;
BoundedArray<std::string, 80>& S = NumberWork.NumText;

// The rows: the first erases from 10 above itself, the second stands 6 below
// its place, the third takes the second's slot again, its texts 20 lower.
const DrillRow kWholeRow = {1, -10, 600, 600, 0, 0};
const DrillRow kDecimalRow = {2, 0, 600, 600, 6, 0};
const DrillRow kFractionRow = {2, 0, 600, 600, 0, 20};

// A whole number from 2 to 19 that is not a square (4, 9 and 16 become 5, 10
// and 17), or the square of one from 1 to 15, at even odds: NumText(2) the
// number asked about, NumText(1) its positive root.
void GenWholeNumberRoot() {
  T[3] = static_cast<float>(RandomInt(2, 18));
  if (T[3] == 4 || T[3] == 9 || T[3] == 16) T[3] += 1;
  T[4] = static_cast<float>(RandomInt(1, 15));
  T[5] = T[4] * T[4];
  NumbersToTexts();
  DrillMemory.RandomPick = static_cast<float>(RandomInt(1, 2));
  if (DrillMemory.RandomPick == 1) {
    S[2] = S[3];
    S[1] = Root(S[3]);
  } else {
    S[2] = S[5];
    S[1] = S[4];
  }
}

// A decimal "0." followed by n from 1 to 19, where 10 (0.10, with its
// trailing zero) and 16 (0.16, a square) become 21 and 22: NumText(1).
void GenDecimalRoot() {
  T[1] = static_cast<float>(RandomInt(1, 19));
  if (T[1] == 10) {
    T[1] = 21;
  } else if (T[1] == 16) {
    T[1] = 22;
  }
  NumbersToTexts();
  S[1] = "0." + S[1];
}

// a/b of two different numbers of 2, 3, 5, 7, 11 (11 never the numerator):
// NumArr(21) a, NumArr(22) b, FractionTexts(1) the fraction.
void GenPrimeFraction() {
  PickTwoFromTable({2, 3, 5, 7, 11}, 21, 22);
  FractionWork.FracNum = T[21];
  FractionWork.FracDen = T[22];
  ReduceFraction();
  W.FractionTexts[1] = FractionWork.FracText;
}

}  // namespace

void RootNotationPractice() {
  StartLessonScreen();
  DrawRows({
      {kNow, FromLabel(0, 0), 3, "例 "},
      {kNow, OnLine(20), 0, "次の数の平方根をいいなさい。"},
      {kNow, FromMargin(0, 50), 0, "① "},
      {kNow, OnLine(), 3, "25"},
      {kNow, OnLine(70), 0, " 　② "},
      {kNow, OnLine(), 3, "50"},
  });
  W.RowY[1] = TextPen.PenY;  // the question line, where the note beside the example starts
  DrawRows({
      {kKey, FromMargin(0, 60), 0, "① "},
      {kNow, OnLine(), 5, "5と-5"},
      {kKey, OnLine(70), 0, "② "},
      {kNow, OnLine(), 5, "!50ﾝと-!50ﾝ"},
  });
  W.RowX[1] = TextPen.PenX + 30;
  // The note stands beside the example, level with its two lines.
  WaitAnyKey();
  TextAt(3, W.RowX[1], W.RowY[1], "正のほうを!50ﾝ,");
  TextAt(3, W.RowX[1], W.RowY[1] + 60, "負のほうを-!50ﾝと書く");
  DrawRows({
      {kKey, FromLabel(0, 60), 3, "2つの平方根を、"},
      {kNow, OnLine(), 5, "@5 ,@!50ﾝ "},
      {kNow, OnLine(), 3, "と書いてもよい。"},
      {kKey, FromLabel(0, 80), 7, "練習 "},
      {kNow, OnLine(), 0, "次の数の平方根をいいなさい。"},
  });
  W.RowY[31] = TextPen.PenY;  // the answer column starts level with the practice

  PlaceDrillRow(kWholeRow.slot, 60);
  RunDrill([] {
    GenWholeNumberRoot();
    RootPairRow(kWholeRow, "① ", S[2], "@" + S[1]);
  });
  PlaceDrillRow(kDecimalRow.slot, 60);
  RunDrill([] {
    GenDecimalRoot();
    RootPairRow(kDecimalRow, "② ", S[1], "@!" + S[1] + "ﾝ");
  });
  PlaceDrillRow(kFractionRow.slot, 60);
  RunDrill([] {
    GenPrimeFraction();
    RootPairRow(kFractionRow, "③ ", W.FractionTexts[1], "@#" + W.FractionTexts[1] + "ﾝ");
  });

  WaitAnyKey();
  TextLine(7, L.LabelColumn, 570, "教科書P46 問2 をしなさい。");
  L.LabelColumn = 680;
  L.LeftMargin = L.LabelColumn + 81;
  L.LineY = W.RowY[31];
  DrawRows({
      {kKey, FromLabel(0, 0), 7, "<問2 解答>"},
      {kKey, FromLabel(0, 60), 0, "(1)"},
      {kNow, FromMargin(0, 0), 3, "3"},
      {kKey, OnLine(30), 5, "@!3ﾝ"},
      {kNow, FromLabel(0, 55), 0, "(2)"},
      {kNow, OnLine(), 3, "10"},
      {kKey, OnLine(30), 5, "@!10ﾝ"},
      {kNow, FromLabel(0, 60), 0, "(3)"},
      {kNow, OnLine(), 3, "1.3"},
      {kKey, OnLine(30), 5, "@!1.3ﾝ"},
      {kNow, FromLabel(0, 80), 0, "(4)"},
      {kNow, OnLine(), 3, "ﾀ3/7ﾀ"},
      {kKey, OnLine(30), 5, "@#ﾀ3/7ﾀﾝ"},
  });
}
