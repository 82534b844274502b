// Unit 4, items ③ and ④: the comparison drills. ③ (課題) orders √a and √b
// for neighbouring whole numbers a and b, shown with two squares whose areas
// are a and b; ④ (例5) orders a whole number a and √(a² ± 1), with the same
// squares, and then -√a and -√b. The learner types 1 at the next-step prompt
// to leave a drill; any other number gives a new example.
#include "lessons/pellmere/compare_squares.h"
#include "lessons/pellmere/figure_panel.h"
#include "lessons/pellmere/unit4.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

auto& Aux = NumberWork.AuxArr;
const auto& AuxText = NumberWork.AuxText;
auto& Task = NumberWork.TaskText;
auto& Sorted = NumberWork.NumText;

// The coin of an example: +1 or -1, equally likely (a draw of 2 is -1).
float DrawCoin() {
  DrillMemory.RandomPick = static_cast<float>(RandomInt(1, 2));
  if (DrillMemory.RandomPick == 2) DrillMemory.RandomPick = -1;
  return DrillMemory.RandomPick;
}

// The four sorted texts: the smaller and the larger number, then what is
// compared to order them (the smaller first).
void SortInto(const std::string& smaller, const std::string& larger, const std::string& lowKey,
              const std::string& highKey) {
  Sorted[1] = smaller;
  Sorted[2] = larger;
  Sorted[3] = lowKey;
  Sorted[4] = highKey;
}

// The page of a drill: a lesson screen, the title at the label column, and
// the pen at 5 for the whole screen (the squares included).
void StartComparisonPage(const std::string& title) {
  StartLessonScreen();
  AtLabel(0, 0, title);
}

// The rows of a drill start 80 below the line in hand.
void SetRowStart() {
  NumberWork.RowX[2] = LessonLayout.LeftMargin;
  NumberWork.RowY[2] = LessonLayout.LineY + 80;
}

// Each example first erases its rows, `width` wide from 20 above them.
void ClearRows(float width) {
  Erase(0, NumberWork.RowY[2] - 20, width, 600);
  LessonLayout.LeftMargin = NumberWork.RowX[2];
  LessonLayout.LineY = NumberWork.RowY[2];
}

// The head of an example of 例5: its rows cleared, its number, and 60 after
// it the problem in colour 3; then a key.
void ShowNumberedProblem(const std::string& number) {
  ClearRows(760);
  AtMargin(0, 0, number);
  Continued(60, 3, Task[1] + "," + Task[2]);
  WaitAnyKey();
}

// A working line of an example: indented 60, the next line down.
void IndentedLine(float colour, const std::string& text) {
  AtMargin(60, 60, colour, text);
}

// The squares of an example (with their own two keys), then after a key the
// radicands compared, on the line in hand or the next, then after another
// the answer, the smaller first.
void SquaresReasonAndAnswer(bool reasonOnLine) {
  DrawCompareSquares();
  WaitAnyKey();
  const std::string reason = Sorted[3] + "<" + Sorted[4] + " だから";
  if (reasonOnLine) Continued(0, reason);
  else IndentedLine(0, reason);
  WaitAnyKey();
  IndentedLine(5, Sorted[1] + "<" + Sorted[2]);
}

// ③: one example, √a and √b.
void RootPairExample() {
  GenNeighbourRoots();
  NumbersToTexts();
  Task[1] = Root(AuxText[1]);
  Task[2] = Root(AuxText[2]);
  if (Aux[2] < Aux[1]) SortInto(Task[2], Task[1], AuxText[2], AuxText[1]);
  else SortInto(Task[1], Task[2], AuxText[1], AuxText[2]);

  ClearRows(600);
  AtMargin(60, 0, 3, Task[1] + "," + Task[2]);
  WaitAnyKey();
  SquaresReasonAndAnswer(false);
}

// ④, first drill: one example, a against √b with b = a² ± 1.
void IntegerVersusRootExample() {
  GenIntegerAndRoot();
  NumbersToTexts();
  Task[1] = AuxText[1];
  Task[2] = Root(AuxText[2]);
  if (Aux[2] < Aux[3]) SortInto(Task[2], Task[1], AuxText[2], AuxText[3]);
  else SortInto(Task[1], Task[2], AuxText[3], AuxText[2]);

  ShowNumberedProblem("① ");
  IndentedLine(7, AuxText[1] + "=" + Root(AuxText[3]) + " ,");
  WaitAnyKey();
  SquaresReasonAndAnswer(true);
}

// ④, second drill: one example, -√a against -√b.
void NegativeRootsExample() {
  GenNeighbourRoots();
  NumbersToTexts();
  Task[1] = "-" + Root(AuxText[1]);
  Task[2] = "-" + Root(AuxText[2]);
  Task[3] = Root(AuxText[1]);
  Task[4] = Root(AuxText[2]);
  // The larger number first: minus the smaller root.
  if (Aux[2] < Aux[1]) SortInto(Task[2], Task[1], Task[4], Task[3]);
  else SortInto(Task[1], Task[2], Task[3], Task[4]);

  ShowNumberedProblem("② ");
  IndentedLine(0, Sorted[3] + "<" + Sorted[4]);
  WaitAnyKey();
  AtMargin(60, 7, "負の数は反対になるから");
  WaitAnyKey();
  IndentedLine(5, Sorted[2] + "<" + Sorted[1]);
}

}  // namespace

void GenNeighbourRoots() {
  for (;;) {
    do {
      Aux[1] = static_cast<float>(RandomInt(2, 20));
    } while (IsPerfectSquare(Aux[1]));
    Aux[2] = Aux[1] + DrawCoin();
    if (!IsPerfectSquare(Aux[2])) return;
  }
}

void GenIntegerAndRoot() {
  Aux[1] = static_cast<float>(RandomInt(2, 9));
  Aux[3] = Aux[1] * Aux[1];
  Aux[2] = Aux[3] + DrawCoin();
}

void RootComparisonDrill() {
  StartComparisonPage("課題 次の数の大小を不等号を使って表しなさい。");
  SetRowStart();
  // The figure of each example goes after its prompt, the last one's too:
  // the general figure then stands alone beside the last rows.
  RunDrill(RootPairExample, EraseFigurePanel);

  SortInto("!aﾝ", "!bﾝ", "a", "b");
  DrawCompareSquares();
  AtMargin(80, 3, "a<b ならば ");
  Continued(5, "!aﾝ<!bﾝ ");
}

// The second drill follows the first at once and starts 80 below its last
// answer, which stays on the page; only the squares go.
void OrderOfRootsExample() {
  StartComparisonPage("例5 次の数の大小を不等号を使って表しなさい。");
  SetRowStart();
  RunDrill(IntegerVersusRootExample);

  EraseFigurePanel();
  SetRowStart();
  RunDrill(NegativeRootsExample);
}
