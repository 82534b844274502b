// Unit 4, 課2 (textbook page 55, the screen titled Q2): simplify the root in
// the denominator, then rationalise. (1) kb/√(k²a) in the left column,
// (2) √b/√(ab) in the right one; six lines each, one per key press. The tip
// to write a root as a√b stands between them; the pointer to 問7 ends the
// screen.
#include <string>

#include "lessons/quorrel/table_walk.h"
#include "lessons/quorrel/unit4.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void GenScaledRadicand() {
  RefillWalk(WalkList::SevenPrimes);
  auto& aux = NumberWork.AuxArr;
  aux[2] = PickAndRemove(3, 3);  // b
  aux[1] = PickAndRemove(3, 3);  // a
  aux[3] = static_cast<float>(RandomInt(2, 5));  // k, which may equal a or b
  aux[4] = aux[3] * aux[3];
  aux[5] = aux[4] * aux[1];
  aux[6] = aux[3] * aux[2];
  NumbersToTexts();
}

void GenProductRadicand() {
  RefillWalk(WalkList::SevenPrimes);
  auto& aux = NumberWork.AuxArr;
  aux[1] = PickAndRemove(4, 3);  // a
  aux[2] = PickAndRemove(3, 3);  // b
  aux[4] = aux[1] * aux[2];
  aux[5] = aux[2];
  aux[6] = aux[2] * aux[4];
  aux[7] = aux[2] * aux[2];
  NumbersToTexts();
}

namespace {

auto& L = LessonLayout;
const auto& t = NumberWork.AuxText;

// One drill of the screen: each example erases the drill's own region from
// (RowX(1), RowY(1)) down, then shows its question 44 left of the column
// and reveals its five lines.
void RunQ2Drill(void (*generate)(), void (*workLines)()) {
  RunDrill([&] {
    Erase(NumberWork.RowX[1], NumberWork.RowY[1], 1320, 1300);
    generate();
    workLines();
  });
}

// (1): kb/√(k²a) = kb/√(k²×a) = kb/(k√a) = b/√a = b×√a/(√a×√a) = b√a/a.
void ScaledRadicandLines() {
  const std::string &a = t[1], &b = t[2], &k = t[3], &k2 = t[4], &k2a = t[5], &kb = t[6];
  TextLine(0, L.LeftMargin - 44, NumberWork.RowY[1] + 10, "(1) ﾀ" + kb + "/!" + k2a + "ﾝﾀ");
  RevealAtMargin(90, 0, "=ﾀ" + kb + "/!" + k2 + "*" + a + "ﾝﾀ");
  RevealAtMargin(90, 7, "=ﾀ" + kb + "/" + k + "!" + a + "ﾝﾀ");
  RevealAtMargin(90, 0, "=ﾀ" + b + "/!" + a + "ﾝﾀ");
  RevealAtMargin(90, 0, "=ﾀ" + b + "*!" + a + "ﾝ/!" + a + "ﾝ*!" + a + "ﾝﾀ");
  RevealAtMargin(100, 3, "=ﾀ" + b + "!" + a + "ﾝ/" + a + "ﾀ");
}

// (2): √b/√(ab) = √b×√(ab)/(√(ab)×√(ab)) = √(ab²)/(ab) = √(b²×a)/(ab) = b√a/(ab) = √a/a.
void ProductRadicandLines() {
  const std::string &a = t[1], &b = t[2], &ab = t[4], &ab2 = t[6], &b2 = t[7];
  TextLine(0, L.LeftMargin - 44, NumberWork.RowY[1] + 20, "(2) ﾀ!" + b + "ﾝ/!" + ab + "ﾝﾀ");
  RevealAtMargin(90, 0, "=ﾀ!" + b + "ﾝ*!" + ab + "ﾝ/!" + ab + "ﾝ*!" + ab + "ﾝﾀ");
  RevealAtMargin(90, 0, "=ﾀ!" + ab2 + "ﾝ/" + ab + "ﾀ");
  RevealAtMargin(90, 0, "=ﾀ!" + b2 + "*" + a + "ﾝ/" + ab + "ﾀ");
  RevealAtMargin(90, 7, "=ﾀ" + b + "!" + a + "ﾝ/" + ab + "ﾀ");
  RevealAtMargin(100, 3, "=ﾀ!" + a + "ﾝ/" + a + "ﾀ");
}

}  // namespace

void Q2Drills() {
  StartPage(EraseLessonPage, 88, 30);
  TextLine(3, L.LeftMargin, L.LineY, "Q2 次の数の分母を有理化しなさい。");
  NumberWork.RowX[1] = 0;
  NumberWork.RowY[1] = L.LineY + 50;
  RunQ2Drill(GenScaledRadicand, ScaledRadicandLines);

  // On the row of the fifth line of the last example of (1).
  TextLine(5, L.LeftMargin + 220, L.LineY - 100, "a!bﾝ になおす！");
  WaitAnyKey();

  NumberWork.RowX[1] = 680;
  L.LeftMargin = NumberWork.RowX[1];
  RunQ2Drill(GenProductRadicand, ProductRadicandLines);

  // Beside the answer of (2), on its row and inside the page that the next
  // item erases: under both columns there is no room between the answer of
  // (1) and the item line's band, which would cut it when it is next cleared.
  TextLine(6, 800, 560, "教科書P55 問7　をしなさい。");
}
