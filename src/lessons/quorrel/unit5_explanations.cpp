// Unit 5, item 5: 例9 explained (textbook page 56), √18÷(-√7) and
// 7√3÷√15 worked step by step with the rules ① to ③. Item 7: the summary
// of the unit, " <乗除まとめ>", five points on one page.
#include <string>

#include "lessons/quorrel/unit4.h"
#include "lessons/quorrel/unit5.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

// The minus sign of (1), a text of its own in colour 5, and the fraction
// after it, continued on the line.
void MinusFraction(float colour, const std::string& fraction) {
  Continued(5, "-");
  Continued(colour, fraction);
}

}  // namespace

void ShowExample9Explained() {
  StartPage(EraseWholeScreen, 108, 30);
  AtMargin(-72, 0, 0, "例9 次の計算をしなさい。");
  AtMargin(-72, 60, 3, "(1) !18ﾝ/(-!7ﾝ)");
  // (2) is worked in a column 176 right of where (1) ends, from the title's line.
  const float x2 = L.LineEndX + 176;
  const float y2 = L.LineY - 60;
  TextAt(3, x2 - 72, y2, "(2) 7!3ﾝ/!15ﾝ");
  WaitAnyKey();
  AtMargin(90, 0, "=");
  MinusFraction(0, "ﾀ!18ﾝ/!7ﾝﾀ");
  WaitAnyKey();
  Continued(0, "=");
  MinusFraction(7, "ﾀ3!2ﾝ/!7ﾝﾀ");
  WaitAnyKey();
  AtMargin(90, 0, "=");
  MinusFraction(0, "ﾀ3!2ﾝ*!7ﾝ/!7ﾝ*!7ﾝﾀ");
  WaitAnyKey();
  AtMargin(90, 3, "=");
  MinusFraction(3, "ﾀ3!14ﾝ/7ﾀ");
  RevealAtMargin(-36, 90, 5, "①-は最初に処理する");
  AtMargin(-36, 60, 5, "②a!bﾝにしてから計算する。");
  L.LeftMargin = x2;
  L.LineY = y2;
  RevealAtMargin(90, 0, "=ﾀ7!3ﾝ/!15ﾝﾀ");
  RevealAtMargin(90, 0, "=ﾀ7!3ﾝ*!15ﾝ/!15ﾝ*!15ﾝﾀ");
  RevealAtMargin(90, 7, "=ﾀ7!3ﾝ*!3ﾝ*!5ﾝ/15ﾀ");
  RevealAtMargin(90, 0, "=ﾀ7*3*!5ﾝ/15ﾀ");
  RevealAtMargin(90, 3, "=ﾀ7!5ﾝ/5ﾀ");
  RevealAtMargin(-36, 70, 5, "③共通な因数をさがし、(! ﾝ)\\2をつくる");
  WaitAnyKey();
  TextLine(0, 44, 600, "教科書P56 問9をしなさい。");
}

void ShowMulDivSummary() {
  StartPage(EraseExplanationPage, 44, 30);
  AtMargin(-44, 0, 7, " <乗除まとめ>");
  // Only the line's y is kept: the next line is placed from it.
  TextAt(FromMargin(0, 70), 3, "(1)a!bﾝ*c!dﾝ=ac!bdﾝ   ");
  L.LineY = TextPen.PenY;
  AtMargin(110, 3, "(2)!aﾝ/!bﾝ=ﾀ!aﾝ/!bﾝﾀ=#ﾀa/bﾀﾝ");
  AtMargin(110, 3, "(3)a!bﾝ にする");
  AtMargin(44, 60, 0, "①平方数 ②共通因数からa^2をつくる");
  AtMargin(60, 3, "(4)分母の有理化");
  AtMargin(44, 60, 0, "①分母の! ﾝを分母・分子にかける");
  AtMargin(44, 60, 0, "②約分を忘れない");
  StartColumn(572);
  AtMargin(60, 3, "(5)その他");
  AtMargin(44, 60, 0, "①－は最初に処理する");
  AtMargin(44, 60, 0, "②近似値は、10^2,100^2を利用する");
}
