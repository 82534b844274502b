// Unit 7, items ② to ④. 課2: √5 to one decimal place, from the squares of
// 2.1 … 2.9 (2.2²<5<2.3², so 2.2<√5<2.3). まとめ: the search by squares in
// steps of 1, 0.1, 0.01, …, √5 as an endless decimal, and √2, √3, √6, √7 to
// six figures. 例: the integer part of √20 from 4²<20<5². Nothing is typed.
#include <cmath>

#include "lessons/pellmere/unit7.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

}  // namespace

void FirstDecimalTask() {
  auto& squares = NumberWork.AuxArr;
  const auto& squareText = NumberWork.AuxText;
  auto& d = DrillMemory.LoopIndex;

  for (d = 1; d <= 9; d += 1) squares[d] = (2 + d / 10) * (2 + d / 10);
  NumbersToTexts();
  StartPage(EraseWholeScreen, 44, 30);
  const DrawWidthFor boxBorders(3);  // the boxes' borders, whatever the screen before left
  AtMargin(0, 0, "課2 !5ﾝの小数第1位までいいなさい。");
  WaitAnyKey();
  ShowRootBetweenUnknowns();
  L.BookmarkY = TextPen.PenY;
  WaitAnyKey();
  // The second box covers the first.
  ApproximationBox(L.LineEndX + 44, L.LineY, 11, 10, "2乗　差が");
  WaitAnyKey();
  ApproximationBox(L.LineEndX + 44, L.LineY, 11, 10, "2乗　差が0.１");
  WaitAnyKey();

  // The squares, in the right half of the window.
  L.LeftMargin = 880;
  L.LineY = -40;
  for (d = 1; d <= 9; d += 1) {
    DigitText = NumberText(d);
    AtMargin(70, 0, "2." + DigitText + "^2=" + squareText[d]);
  }
  WaitAnyKey();

  // The answer, on the left again below √5's row.
  L.LeftMargin = 44;
  L.LineY = L.BookmarkY;
  AtMargin(70, 7, "<解答>");
  WaitAnyKey();
  DrawRows({
      {FromMargin(44, 70), 0, "2.2^2<5<2.3^2 だから", kKey},
      {FromMargin(44, 70), 0, "!2.2^2ﾝ<!5ﾝ<!2.3^2ﾝ", kKey},
      {FromMargin(44, 70), 0, "2.2<!5ﾝ<2.3", kKey},
  });
  ApproximationBox(L.LeftMargin + 44, L.LineY + 70, 9, 8, "2.2");
}

void ApproximationsSummary() {
  auto& number = NumberWork.NumArr;
  auto& text = NumberWork.NumText;
  auto& i = DrillMemory.LoopIndex;

  number[1] = 2;
  number[2] = 3;
  number[3] = 6;
  number[4] = 7;
  for (i = 1; i <= 4; i += 1) number[10 + i] = std::sqrt(number[i]);
  NumbersToTexts();
  for (i = 11; i <= 14; i += 1) text[i] += "…";

  StartPage(EraseWholeScreen, 88, 30);
  DrawRows({
      {FromMargin(-44, 0), 7, "<まとめ>"},
      {FromMargin(0, 70), 0, "①　2乗、差が1,0.1,0.01,…でさがす。"},
      {FromMargin(88, 70), 3, "2^2<5<3^2 ←→　2<!5ﾝ<3", kKey},
      {FromMargin(0, 70), 0, "② !5ﾝはわり切れず、限りなく続く小数となる。"},
      {FromMargin(88, 70), 7, "!5ﾝ=2.2360679774997896964…", kKey},
      {FromMargin(0, 80), 0, "③ ! ﾝのついた数は、限りなく続く小数となる。"},
  });
  // Two roots to a row, the second 88 after the end of the first.
  for (i = 1; i <= 4; i += 1) {
    const std::string root = Root(text[i]) + "=" + text[10 + i];
    if (static_cast<int>(i) % 2 == 1)
      AtMargin(88, 70, 7, root);
    else
      Continued(88, 7, root);
  }
}

void IntegerPartExample() {
  StartPage(EraseWholeScreen, 44, 30);
  DrawRows({
      {FromMargin(0, 0), 0, "例 !20ﾝの整数部分をいいなさい。", kKey},
      {FromMargin(0, 80), 3, "考え方…2乗　差が1", kKey},
      {FromMargin(0, 70), 7, "<解答>", kKey},
      {FromMargin(44, 70), 0, "4^2=16,5^2=25 で"},
      {FromMargin(44, 70), 0, "4^2<20<5^2 だから", kKey},
      {FromMargin(44, 70), 0, "!4^2ﾝ<!20ﾝ<!5^2ﾝ", kKey},
      {FromMargin(44, 70), 0, "4<!20ﾝ<5", kKey},
  });
  ApproximationBox(L.LeftMargin + 44, L.LineY + 70, 9, 8, "4");
}
