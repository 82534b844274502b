// Unit 3, items 6 to 8: the worked answers to the textbook's questions 5 and
// 6, and rationalising the denominator of 1/(√3+√2).
#include "lessons/lumrow/unit3.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

// A working step on a new row, or continuing the row where the last text ended.
void NewRow(float colour, const std::string& text) {
  TextLine(colour, LessonLayout.LeftMargin, LessonLayout.LineY + 70, text);
}
void SameRow(float colour, const std::string& text) {
  TextLine(colour, LessonLayout.LineEndX, LessonLayout.LineY, text);
}
// A problem label in colour 6 with its expression straight after it in colour 7.
void Problem(float y, const std::string& label, const std::string& expression) {
  TextAt(6, LessonLayout.LeftMargin, y, label);
  TextOn(7, expression);
}

void StartAnswerScreen(const std::string& title) {
  Erase(0, 0, 1760, 1500);
  LessonLayout.LeftMargin = 200;
  LessonLayout.LineY = 30;
  TextLine(3, 40, LessonLayout.LineY, title);
}

}  // namespace

void ShowValueOfExpressionsQuestion5Answers() {
  StartAnswerScreen("問5 解答");
  Problem(LessonLayout.LineY, "(1)", "x^2+2xy+y^2");
  WaitAnyKey();
  NewRow(0, "=(x+y)^2");
  WaitAnyKey();
  NewRow(0, "=(!2ﾝ+!3ﾝ+!2ﾝ-!3ﾝ)\\2");
  WaitAnyKey();
  NewRow(0, "=(2!2ﾝ)\\2");
  WaitAnyKey();
  SameRow(0, "=4*2");
  WaitAnyKey();
  SameRow(3, "=8");

  Problem(LessonLayout.LineY + 70, "(2)", "x^2-y^2");
  WaitAnyKey();
  NewRow(0, "=(x+y)(x-y)");
  WaitAnyKey();
  NewRow(0, "=(!2ﾝ+!3ﾝ+!2ﾝ-!3ﾝ){!2ﾝ+!3ﾝ-(!2ﾝ-!3ﾝ)｝");
  WaitAnyKey();
  NewRow(0, "=2!2ﾝ*(!2ﾝ+!3ﾝ-!2ﾝ+!3ﾝ)");
  WaitAnyKey();
  NewRow(0, "=2!2ﾝ*2!3ﾝ");
  WaitAnyKey();
  SameRow(3, "=4!6ﾝ");
}

void ShowValueOfExpressionsQuestion6Answers() {
  StartAnswerScreen("問6 解答");
  WaitAnyKey();
  Problem(LessonLayout.LineY, "(1)", "a^2-6a+9");
  WaitAnyKey();
  NewRow(0, "=(a-3)^2");
  WaitAnyKey();
  NewRow(0, "=(3+!5ﾝ-3)\\2");
  WaitAnyKey();
  NewRow(0, "=(!5ﾝ)\\2");
  WaitAnyKey();
  SameRow(3, "=5");

  Problem(LessonLayout.LineY + 70, "(2)", "a^2-4a+3");
  WaitAnyKey();
  NewRow(0, "=(a-3)(a-1)");
  WaitAnyKey();
  NewRow(0, "=(3+!5ﾝ-3)(3+!5ﾝ-1)");
  WaitAnyKey();
  NewRow(0, "=!5ﾝ*(2+!5ﾝ)");
  WaitAnyKey();
  NewRow(3, "=2!5ﾝ+5");
}

void ShowValueOfExpressionsRationalising() {
  auto& lay = LessonLayout;
  Erase(0, 0, 1320, 1300);
  lay.LeftMargin = 88;
  lay.LineY = 30;
  TextLine(7, lay.LeftMargin - 44, lay.LineY, "<やってみよう> 次の式の分母を有理化しなさい。");
  TextLine(0, lay.LeftMargin + 44, lay.LineY + 100, "ﾀ1/!3ﾝ+!2ﾝﾀ");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 120, "=ﾀ1*(!3ﾝ-!2ﾝ)/(!3ﾝ+!2ﾝ)(!3ﾝ-!2ﾝ)ﾀ");
  // The question why stands above the row it belongs to, ending near its end.
  TextAt(3, lay.LineEndX - 264, lay.LineY - 140, "  なぜ、!3ﾝ-!2ﾝをかけるのだろう？");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 120, "=ﾀ!3ﾝ-!2ﾝ/(!3ﾝ)\\2-(!2ﾝ)\\2ﾀ");
  WaitAnyKey();
  TextLine(0, lay.LeftMargin, lay.LineY + 120, "=ﾀ!3ﾝ-!2ﾝ/3-2ﾀ");
  WaitAnyKey();
  lay.LeftMargin = 792;
  lay.LineY = 180;
  TextLine(0, lay.LeftMargin, lay.LineY + 120, "=ﾀ!3ﾝ-!2ﾝ/1ﾀ");
  WaitAnyKey();
  TextLine(3, lay.LeftMargin, lay.LineY + 100, "=!3ﾝ-!2ﾝ");
  WaitAnyKey();
  TextLine(5, lay.LeftMargin - 220, lay.LineY + 100, "乗法公式４を使い、整数にするため！");
}
