// Unit 5, item ⑦ (循環小数): the question on page 49 in two pages. Page 1
// writes 3/4 and 1/7 as decimals, names finite, infinite and recurring
// decimals and shows the dots over a recurring part; page 2 says which
// decimals are rational, works 0.3535… = 35/99, points to question 8 and
// sorts 4/3 and 1/8 by their decimals.
//
// The four decimals are built from the number texts, which have no 0 before
// the point and at most six significant digits: 1/7 gives .142857, so the
// digits that follow it read on as the recurring part.
#include <string>

#include "lessons/pellmere/unit5.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

const auto& NumText = NumberWork.NumText;

// The page of each half: the window erased, pen 5, headings at x 30 and
// texts at x 70.
void StartDecimalsPage() {
  EraseWholeScreen();
  FE_SETDRAWWIDTH(5);
  L.LabelColumn = 30;
  L.LeftMargin = 70;
  L.LineY = 30;
}

// The texts of two values, from NumbersToTexts.
void DecimalTextsOf(float first, float second) {
  NumberWork.NumArr[1] = first;
  NumberWork.NumArr[2] = second;
  NumbersToTexts();
}

// The recurring dot: the notation this screen exists to teach, so a mark
// that a learner sees at once, a disc 12 across in 13, which stands apart
// from the black digits (6.6:1) and reads on the white (3.19:1). Its ink
// reaches its radius and half the pen.
constexpr float kDotInkRadius = 6;
constexpr float kDotColour = 13;

void RecurringDot(float x, float y) {
  const float radius = kDotInkRadius - static_cast<float>(FE_GETDRAWWIDTH()) / 2;
  PsCIRCLE(x, y, radius, kDotColour, 0, 0, 1, kDotColour);
}

// 0.35 and 0.142857 with a dot over the first and the last digit of each
// recurring part, centred on the digit's cell (24 across) 4 above the
// digits' line, clear of the digits' tops and of the line above; the dot
// itself then stands in the sentence, in the middle of the line, in the
// room of a full-width character.
void ShowRecurringDots() {
  constexpr float kDigitsY = 520, kDotsY = kDigitsY - 4, kDigitMiddle = 12;
  constexpr float kFullWidth = 34, kLineMiddle = 24;
  TextLine(0, L.LeftMargin, kDigitsY, "循環小数は、0.");
  const float a = L.LineEndX;
  // Over the 3 and the 5 of 35 and the 1 after "0.1" begins (3, 5 and ","
  // 27 on each, "0" 27, the point 8), then over the 7 that ends the part.
  for (float digitX : {a, a + 27, a + 116}) RecurringDot(digitX + kDigitMiddle, kDotsY);
  TextLine(0, a, kDigitsY, "35,0.14285");
  const float b = L.LineEndX;
  RecurringDot(b + kDigitMiddle, kDotsY);
  TextLine(0, b, kDigitsY, "7 のように数字の上に");
  RecurringDot(L.LineEndX + kFullWidth / 2, kDigitsY + kLineMiddle);
  L.LineEndX += kFullWidth;
  Continued(0, "を付けて表す");
}

void ShowDecimalsPage1() {
  StartDecimalsPage();
  DecimalTextsOf(0.75f, 1.0f / 7);
  DrawRows({
      {kNow, FromLabel(0, 0), 7, "<P49Q>"},
      {kNow, OnLine(20), 0, "ﾀ3/4ﾀ,ﾀ1/7ﾀ を小数で表そう。"},
      {kKey, FromMargin(0, 80), 0, "ﾀ3/4ﾀ=0" + NumText[1]},
      {kKey, FromMargin(0, 80), 0, "ﾀ1/7ﾀ=0" + NumText[2] + "1428571…"},
      {kKey, FromLabel(0, 80), 7, "<有限小数、無限小数、循環小数>"},
      {kKey, FromLabel(0, 60), 3, "有限小数"},
      {kNow, OnLine(), 0, "…0.75のようにわり切れる小数"},
      {kKey, FromLabel(0, 60), 3, "無限小数"},
      {kNow, OnLine(), 0, "…!5ﾝ=2.2360679…のように限りなく続く小数"},
      {kKey, FromLabel(0, 70), 3, "循環小数"},
      {kNow, OnLine(), 0, "…0.35353535…のように決まった数字がくり返される小数"},
  });
  WaitAnyKey();
  ShowRecurringDots();
}

// The working of 0.3535… = 35/99 stands in two columns: x and 100x on the
// left, their difference at the top of a second column 40 right of the end
// of the x line.
void ShowDecimalsPage2() {
  auto& rowX = NumberWork.RowX;
  auto& rowY = NumberWork.RowY;
  StartDecimalsPage();
  DrawRows({
      {kNow, FromLabel(0, 0), 7, "<小数と有理数・無理数>"},
      {kKey, FromLabel(0, 60), 3, "有理数"},
      {kNow, OnLine(), 0, "…有限小数と循環小数"},
      {kKey, FromLabel(0, 60), 3, "無理数"},
      {kNow, OnLine(), 0, "…循環しない無限小数"},
  });
  rowY[1] = 30;
  RevealAtLabel(81, 60, 0, "x=0.35353535…　①とすると");
  rowX[1] = L.LineEndX + 40;
  DrawRows({
      {kNow, FromLabel(0, 50), 0, "100x="},
      {kKey, OnLine(), 0, "35.35353535…　②"},
  });
  rowY[2] = L.LineY;
  DrawRows({
      {kKey, AtPoint(rowX[1], rowY[1] + 50), 0, "②－①　を計算して"},
      {kNow, NewRowAt(rowX[1], 50), 0, "99x="},
      {kNow, OnLine(), 0, "35"},
      {kKey, NewRowAt(rowX[1], 70), 3, "x=ﾀ35/99ﾀ"},
  });

  L.LabelColumn = 40;
  L.LeftMargin = 80;
  DecimalTextsOf(4.0f / 3, 0.125f);
  DrawRows({
      {kKey, AtPoint(L.LabelColumn, rowY[2] + 60), 7, "問8 をしなさい。"},
      {kKey, FromMargin(0, 80), 0, "ﾀ4/3ﾀ=" + NumText[1] + "…"},
      {kKey, OnLine(40), 0, "だから "},
      {kNow, OnLine(), 5, "循環小数"},
      {kKey, FromMargin(0, 80), 0, "ﾀ1/8ﾀ=0" + NumText[2]},
      {kKey, OnLine(40), 0, "だから "},
      {kNow, OnLine(), 5, "有限小数"},
  });
}

}  // namespace

// Page 1 waits twice after its last line before page 2 is drawn.
void ShowRecurringDecimals() {
  ShowDecimalsPage1();
  WaitAnyKey();
  WaitAnyKey();
  ShowDecimalsPage2();
}
