// Unit 3, items 1 and 2: substitution with integers, then with x = √3+2.
#include "lessons/lumrow/unit3.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

}  // namespace

void ShowSubstitutionReview() {
  auto& num = NumberWork.NumArr;
  const auto& text = NumberWork.NumText;

  StartPage(EraseLessonPage, 88, 30);
  AtMargin(0, 7, "<式の値復習>");

  num[1] = -13;              // x
  num[2] = 3;                // y
  num[3] = num[1] * num[1];  // x^2
  num[4] = num[1] * num[2];  // xy
  num[5] = num[3] + num[4];  // x^2+xy
  num[6] = num[1] + num[2];  // x+y
  NumbersToTexts();

  Continued(0, "　x=" + text[1] + ",y=" + text[2] + "のとき、");
  AtMargin(352, 60, 0, "次の式の値を求めなさい。");

  // (1) x^2+xy, left column.
  AtMargin(-44, 70, 6, "① x^2+xy");
  RevealAtMargin(-44, 70, 7, "x=" + text[1] + ",y=" + text[2] + " を代入して");
  RevealAtMargin(70, 0, "=(" + text[1] + ")^2+(" + text[1] + ")*" + text[2]);
  RevealAtMargin(70, 0, "=" + text[3] + text[4]);
  RevealAtMargin(70, 3, "=" + text[5]);

  // (2) x(x+y), right column.
  L.LeftMargin = 704;
  L.LineY = 30;
  RevealAtMargin(-44, 120, 6, "② x(x+y)");
  RevealAtMargin(140, 0, "=" + text[1] + "(" + text[1] + "+" + text[2] + ")");
  RevealAtMargin(70, 0, "=" + text[1] + "*(" + text[6] + ")");
  RevealAtMargin(70, 3, "=" + text[5]);
}

void ShowRootSubstitutionTask() {
  auto& text = NumberWork.NumText;

  StartPage(EraseLessonPage, 36, 30);
  AtMargin(0, 7, "課題");
  text[1] = "!3ﾝ+2";  // x
  text[2] = "!3ﾝ-2";  // y
  Continued(0, "　x=" + text[1] + ",");
  AtMargin(60, 0, "y=" + text[2] + "のとき、");
  AtMargin(60, 0, "次の式の値を求めなさい。");
  AtMargin(70, 6, "① x^2-xy");
  TextAt(6, 616, 30, "② x(x-y)");  // the heading of (2), shown at once

  // (1) expanded and collected, left column.
  RevealContinued(40, 7, "x,yの値を代入して");
  RevealAtMargin(60, 0, "=(" + text[1] + ")\\2-(" + text[1] + ")(" + text[2] + ")");
  RevealAtMargin(60, 0, "={(!3ﾝ)\\2+2*2*!3ﾝ+2^2}");
  RevealAtMargin(324, 50, 0, "-{(!3ﾝ)\\2-2^2}");
  RevealAtMargin(60, 0, "=(3+4!3ﾝ+4)");
  RevealContinued(0, "-(3-4)");
  RevealAtMargin(60, 0, "=(7+4!3ﾝ)");
  RevealContinued(0, "-(-1)");
  RevealAtMargin(60, 0, "=7+4!3ﾝ+1");
  RevealContinued(5, "=8+4!3ﾝ");

  // (2) from the factorised form, right column.
  L.LeftMargin = 660;
  L.LineY = 30;
  RevealAtMargin(-44, 0, 6, "② x(x-y)");
  RevealContinued(3, " 代入すると");
  AtMargin(-88, 70, 0, "=(" + text[1] + "){(" + text[1] + ")-(" + text[2] + ")｝");
  RevealAtMargin(70, 0, "=(" + text[1] + ")(" + text[1] + "-!3ﾝ+2)");
  RevealAtMargin(70, 0, "=(" + text[1] + ")*4");
  RevealContinued(5, "=4!3ﾝ+8");
}
