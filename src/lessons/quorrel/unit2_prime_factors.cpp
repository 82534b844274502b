// Unit 2, item 3: worked example 3③ of textbook page 53, √N with
// N = a²×b²×c written as ab√c. Each example shows √N, an empty answer box
// and the short-division ladder of N as a hint; a key press shows ab√c.
// The last example is then worked out by prime factorisation: the ladder is
// built again one division at a time and the squares are taken out.
#include <string>

#include "lessons/quorrel/drill_boxes.h"
#include "lessons/quorrel/table_walk.h"
#include "lessons/quorrel/unit2.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

void PrimeFactorExample() {
  const auto& text = NumberWork.NumText;
  GenPrimeFactorExample();
  StartPage(EraseLessonArea, 44, 30);
  AtMargin(0, 0, "例3③ a!bﾝ の形にしなさい。");
  AtMargin(132, 80, 0, Root(text[5]) + "=");
  DrillBoxAt(1, L.LineEndX + 10, L.LineY, 220, kRootBoxHeight, 5, 13, "");
  LadderAt(NumberWork.NumArr[5], 880, 100, 0);
  WaitAnyKey();
  FillDrillBox(1, 220, kRootBoxHeight, 5, 13, text[4] + Root(text[3]));
}

}  // namespace

// a is 2 or 3, b one of the next two left (2, 3 or 5, never a); c is drawn
// from the whole list again (2 to 11) and may repeat a or b.
void GenPrimeFactorExample() {
  auto& num = NumberWork.NumArr;
  auto& text = NumberWork.NumText;
  RefillWalk(WalkList::EightPrimes);
  num[1] = PickAndRemove(2, 7);
  num[2] = PickFromWalk(2);
  RefillWalk(WalkList::EightPrimes);
  num[3] = PickFromWalk(5);
  num[4] = num[1] * num[2];
  num[5] = num[4] * num[4] * num[3];
  NumbersToTexts();
  text[11] = text[1] + "^2";
  text[12] = text[2] + "^2";
}

void PrimeFactorDrill() {
  const auto& text = NumberWork.NumText;
  EraseWholeScreen();
  const DrawWidthFor boxBorders(kBoxBorderWidth);
  RunDrill(PrimeFactorExample);
  // The last example worked out, its factors in the order they were drawn.
  Erase(880, 100, 1320, 1300);
  TextAt(OnLine(88), 5, "素因数分解を使う！");
  RevealAtMargin(176, 80, 0, Root(text[5]));
  WaitAnyKey();
  LadderAt(NumberWork.NumArr[5], 880, 180, 1);
  RevealAtMargin(132, 70, 0, "=!" + text[11] + "*" + text[12] + "*" + text[3] + "ﾝ");
  RevealAtMargin(132, 70, 0, "=" + text[1] + "*" + text[2] + "*!" + text[3] + "ﾝ");
  RevealAtMargin(132, 70, 3, "=" + text[4] + Root(text[3]));
}
