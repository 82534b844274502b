// Unit 3, items 1 and 2: substitution with integers, then with x = √3+2.
#include "lessons/lumrow/unit3.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void ShowSubstitutionReview() {
  auto& lay = LessonLayout;
  auto& num = NumberWork.NumArr;
  const auto& text = NumberWork.NumText;

  Erase(0, 0, 1320, 1300);
  lay.LeftMargin = 88;
  lay.LineY = 30;
  TextLine(7, lay.LeftMargin, lay.LineY, "<式の値復習>");

  num[1] = -13;              // x
  num[2] = 3;                // y
  num[3] = num[1] * num[1];  // x^2
  num[4] = num[1] * num[2];  // xy
  num[5] = num[3] + num[4];  // x^2+xy
  num[6] = num[1] + num[2];  // x+y
  NumbersToTexts();

  TextLine(0, lay.LineEndX, lay.LineY, "　x=" + text[1] + ",y=" + text[2] + "のとき、");
  TextLine(0, lay.LeftMargin + 352, lay.LineY + 60, "次の式の値を求めなさい。");

  // (1) x^2+xy, left column.
  TextLine(6, lay.LeftMargin - 44, lay.LineY + 70, "① x^2+xy");
  WaitAnyKey();
  TextLine(7, lay.LeftMargin - 44, lay.LineY + 70, "x=" + text[1] + ",y=" + text[2] + " を代入して");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 70, "=(" + text[1] + ")^2+(" + text[1] + ")*" + text[2]);
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 70, "=" + text[3] + text[4]);
  WaitAnyKey();
  TextLine(3, lay.LeftMargin, lay.LineY + 70, "=" + text[5]);

  // (2) x(x+y), right column.
  lay.LeftMargin = 704;
  lay.LineY = 30;
  WaitAnyKey();
  TextLine(6, lay.LeftMargin - 44, lay.LineY + 140 - 20, "② x(x+y)");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 140, "=" + text[1] + "(" + text[1] + "+" + text[2] + ")");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 70, "=" + text[1] + "*(" + text[6] + ")");
  WaitAnyKey();
  TextLine(3, lay.LeftMargin, lay.LineY + 70, "=" + text[5]);
}

void ShowRootSubstitutionTask() {
  auto& lay = LessonLayout;
  auto& text = NumberWork.NumText;

  Erase(0, 0, 1320, 1300);
  lay.LeftMargin = 36;
  lay.LineY = 30;
  TextLine(7, lay.LeftMargin, lay.LineY, "課題");
  text[1] = "!3ﾝ+2";  // x
  text[2] = "!3ﾝ-2";  // y
  TextLine(0, lay.LineEndX, lay.LineY, "　x=" + text[1] + ",");
  TextLine(0, lay.LeftMargin, lay.LineY + 60, "y=" + text[2] + "のとき、");
  TextLine(0, lay.LeftMargin, lay.LineY + 60, "次の式の値を求めなさい。");
  TextLine(6, lay.LeftMargin, lay.LineY + 70, "① x^2-xy");
  TextAt(6, 616, 30, "② x(x-y)");  // the heading of (2), shown at once

  // (1) expanded and collected, left column.
  WaitAnyKey();
  TextLine(7, lay.LineEndX + 40, lay.LineY, "x,yの値を代入して");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 60, "=(" + text[1] + ")\\2-(" + text[1] + ")(" + text[2] + ")");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 60, "={(!3ﾝ)\\2+2*2*!3ﾝ+2^2}");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin + 324, lay.LineY + 50, "-{(!3ﾝ)\\2-2^2}");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 60, "=(3+4!3ﾝ+4)");
  WaitAnyKey();
  TextLine(0, lay.LineEndX, lay.LineY, "-(3-4)");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 60, "=(7+4!3ﾝ)");
  WaitAnyKey();
  TextLine(0, lay.LineEndX, lay.LineY, "-(-1)");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 60, "=7+4!3ﾝ+1");
  WaitAnyKey();
  TextLine(5, lay.LineEndX, lay.LineY, "=8+4!3ﾝ");

  // (2) from the factorised form, right column.
  lay.LeftMargin = 660;
  lay.LineY = 30;
  WaitAnyKey();
  TextLine(6, lay.LeftMargin - 44, lay.LineY, "② x(x-y)");
  WaitAnyKey();
  TextLine(3, lay.LineEndX, lay.LineY, " 代入すると");
  TextLine(0, lay.LeftMargin - 88, lay.LineY + 70,
           "=(" + text[1] + "){(" + text[1] + ")-(" + text[2] + ")｝");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 70, "=(" + text[1] + ")(" + text[1] + "-!3ﾝ+2)");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 70, "=(" + text[1] + ")*4");
  WaitAnyKey();
  TextLine(5, lay.LineEndX, lay.LineY, "=4!3ﾝ+8");
}
