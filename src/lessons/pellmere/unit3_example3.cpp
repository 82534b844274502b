// Unit 3, item ①: example 3, the roots of 25 written with the radical sign,
// its question 問, and the practice 練習: five drills on writing the roots of
// squares without the radical sign, closed by the rule √(a²) = a for a > 0
// and the pointer to problem 3 of page 46.
#include "lessons/pellmere/unit2.h"
#include "lessons/pellmere/unit3.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

using namespace units1to3;

namespace {

LessonLayoutRecord& L = LessonLayout;
NumberWorkRecord& W = NumberWork;
BoundedArray<std::string, 80>& S = NumberWork.NumText;
BoundedArray<std::string, 20>& Q = NumberWork.TaskText;

// The five rows. ① erases only its own band; the others erase the left 600
// units from just above their row down. ③ and ④ take the slots of ② and ①.
const DrillRow kRow1 = {1, 0, 800, 70, 10, 0};
const DrillRow kRow2 = {2, -10, 600, 600, 0, 0};
const DrillRow kRow3 = {2, -20, 600, 600, 0, 10};
const DrillRow kRow4 = {1, -10, 600, 600, 10, 0};
const DrillRow kRow5 = {2, -10, 600, 600, 0, 0};

// ①, ② and ③ draw a sign for their example: a 2 puts "-" before the
// radical and before the answer.
void SignedExample(const DrillRow& row, const std::string& label, const std::string& radical, std::string& answer) {
  DrillMemory.RandomPick = static_cast<float>(RandomInt(1, 2));
  Q[1] = radical;
  if (DrillMemory.RandomPick == 2) {
    Q[1] = "-" + Q[1];
    answer = "-" + answer;
  }
  WithoutRadicalRow(row, label, Q[1], "", answer);
}

// ±√(n²) = ±n.
void WholeSquareExample() {
  GenWholeSquare();
  SignedExample(kRow1, "①", Root(S[3]), S[1]);
}

// ±√(0.n²) = ±0.n.
void DecimalSquareExample() {
  GenDecimalSquare();
  SignedExample(kRow2, "②", Root(S[13]), S[11]);
}

// ±√(p²/q²) = ±p/q, one tall radical over the fraction.
void FractionSquareExample() {
  GenFractionSquare();
  SignedExample(kRow3, "③", "#" + W.FractionTexts[2] + "ﾝ", W.FractionTexts[1]);
}

// √(n^2) = √(n²) = n.
void ExponentUnderRootExample() {
  GenWholeSquare();
  Q[1] = "!" + S[1] + "^2ﾝ";
  Q[2] = Root(S[3]);
  WithoutRadicalRow(kRow4, "④", Q[1], Q[2], S[1]);
}

// √((-n)^2) = √(n²) = n: the answer is positive.
void NegativeSquaredExample() {
  GenSquareOf(9);
  Q[1] = "!(-" + S[1] + ")^2ﾝ";
  Q[2] = Root(S[3]);
  WithoutRadicalRow(kRow5, "⑤", Q[1], Q[2], S[1]);
}

}  // namespace

void ShowSquareOfRootExample3() {
  StartLessonScreen();
  DrawRows({
      {kNow, FromLabel(0, 0), 7, "例3 "},
      {kNow, OnLine(), 3, "25の平方根"},
      {kNow, OnLine(), 0, "は"},
      {kKey, OnLine(30), 5, "5 と -5"},
      {kKey, OnLine(50), 3, "! ﾝを使って表すと"},
      {kKey, OnLine(), 5, "!25ﾝ と -!25ﾝ"},
      {kKey, FromLabel(0, 60), 3, "問  "},
      {kNow, OnLine(), 0, "!25ﾝ="},
  });
  // The two answers go into the gaps the question leaves.
  W.RowX[1] = TextPen.PenX;
  W.RowY[1] = TextPen.PenY;
  DrawRows({{kNow, OnLine(108), 0, ",-!25ﾝ="}});
  W.RowX[2] = TextPen.PenX;
  W.RowY[2] = TextPen.PenY;
  WaitAnyKey();
  TextLine(5, W.RowX[1], W.RowY[1], "5");
  WaitAnyKey();
  TextLine(5, W.RowX[2], W.RowY[2], "-5");
  DrawRows({
      {kKey, FromLabel(0, 60), 7, "練習 "},
      {kNow, OnLine(), 3, "次の数を根号を使わずに表しなさい。"},
  });

  PlaceDrillRow(kRow1.slot, 60);
  RunDrill(WholeSquareExample);
  PlaceDrillRow(kRow2.slot, 70);
  RunDrill(DecimalSquareExample);
  PlaceDrillRow(kRow3.slot, 80);
  RunDrill(FractionSquareExample);
  PlaceDrillRow(kRow4.slot, 80);
  RunDrill(ExponentUnderRootExample);
  PlaceDrillRow(kRow5.slot, 70);
  RunDrill(NegativeSquaredExample);

  // The rule stands right of ⑤'s answer, between the rows of ④ and ⑤.
  WaitAnyKey();
  TextLine(5, L.LineEndX + 100, W.RowY[1] + 50, "a>0");
  Continued(0, " なら ");
  Continued(5, "!a^2ﾝ=a");
  RevealAtLabel(80, 7, "教科書P46 問3　をやろう。");
}

void units1to3::WithoutRadicalRow(const DrillRow& row, const std::string& label, const std::string& question,
                                  const std::string& middle, const std::string& answer) {
  StartDrillRow(row, 3, label);
  Continued(60, 0, question + "=");
  WaitAnyKey();
  if (!middle.empty()) {
    Continued(3, middle + "=");
    WaitAnyKey();
  }
  Continued(5, answer);
}
