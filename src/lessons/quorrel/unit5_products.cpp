// Unit 5, products of roots (textbook page 56). Item 1, 例7: two fixed
// products worked side by side, leading to the rules ① (inside with inside,
// outside with outside) and ② (write a√b first). Item 2, 例8: the drill
// √(ab)×√(ac), where the common factor a makes a square.
#include <string>

#include "lessons/quorrel/table_walk.h"
#include "lessons/quorrel/unit4.h"
#include "lessons/quorrel/unit5.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

}  // namespace

void ShowExample7() {
  StartPage(EraseWholeScreen, 44, 30);
  AtMargin(0, 0, "例7 次の計算をしなさい。");
  AtMargin(60, 0, "(1) -3!2ﾝ*5!3ﾝ");
  // (2) stands 220 right of where (1) ends; its working goes under it.
  const float secondColumn = L.LineEndX + 220;
  const float problemY = L.LineY;
  TextLine(0, secondColumn, problemY, "(2) !12ﾝ*!20ﾝ");
  RevealAtMargin(70, 0, "=-3*5*!2ﾝ*!3ﾝ");
  RevealAtMargin(70, 3, "=-15!6ﾝ");
  RevealAtMargin(90, 5, "① a!bﾝ*c!dﾝ=ac!bdﾝ ");
  // Rule ② comes back under this gloss after (2) is worked.
  const float glossX = L.LeftMargin + 88;
  AtColumn(glossX, 60, 7, "! ﾝの中どうし、外どうしかける");
  const float glossY = L.LineY;
  L.LeftMargin = secondColumn;
  L.LineY = problemY;
  RevealAtMargin(80, 0, "=2!3ﾝ*2!5ﾝ");
  RevealAtMargin(70, 3, "=4!15ﾝ");
  WaitAnyKey();
  TextLine(5, glossX - 88, glossY + 80, "② a!bﾝにしてから計算する");
}

void GenCommonFactorProduct() {
  RefillWalk(WalkList::MixedEight);
  auto& num = NumberWork.NumArr;
  num[2] = PickAndRemove(3, 7);  // b
  num[3] = PickAndRemove(2, 7);  // c
  num[1] = PickFromWalk(5);      // a
  num[4] = num[1] * num[2];
  num[5] = num[1] * num[3];
  num[6] = num[2] * num[3];
  NumbersToTexts();
  RootTexts(4, 5);
}

void Example8Drill() {
  const auto& t = NumberWork.NumText;
  const std::string &a = t[1], &b = t[2], &c = t[3], &bc = t[6];
  RunDrill([&] {
    GenCommonFactorProduct();
    StartColumn(132);
    // From 40 above the heading's line: the top strip is erased too.
    EraseFrom(0, L.LineY - 40);
    AtMargin(-88, 0, 0, "例8 次の計算をしなさい。");
    AtMargin(44, 80, 0, NumberWork.TaskText[4] + "*" + NumberWork.TaskText[5]);
    RevealAtMargin(80, 0, "=!" + a + "*" + b + "ﾝ");
    RevealContinued(0, "*!" + a + "*" + c + "ﾝ");
    RevealAtMargin(80, 0, "=!" + a + "^2*" + b + "*" + c + "ﾝ");
    RevealAtMargin(80, 3, "=" + a + Root(bc));
  });
  AtMargin(90, 5, "共通な因数をさがし、a^2をつくる！");
  WaitAnyKey();
  TextLine(0, 44, 570, "教科書P56 問8　をしなさい。");
}
