// Unit 3, items 6 to 8: the worked answers to the textbook's questions 5 and
// 6, and rationalising the denominator of 1/(√3+√2). On the answer pages a
// problem's label stands at the margin and its expression straight after it;
// every working step comes on a key press.
#include "lessons/lumrow/unit3.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

void StartAnswerScreen(const std::string& title) {
  StartPage(EraseWidePage, 200, 30);
  AtColumn(40, 0, 3, title);
}

}  // namespace

void ShowValueOfExpressionsQuestion5Answers() {
  StartAnswerScreen("問5 解答");
  AtMargin(0, 6, "(1)");
  Continued(7, "x^2+2xy+y^2");
  RevealAtMargin(70, 0, "=(x+y)^2");
  RevealAtMargin(70, 0, "=(!2ﾝ+!3ﾝ+!2ﾝ-!3ﾝ)\\2");
  RevealAtMargin(70, 0, "=(2!2ﾝ)\\2");
  RevealContinued(0, "=4*2");
  RevealContinued(3, "=8");

  AtMargin(70, 6, "(2)");
  Continued(7, "x^2-y^2");
  RevealAtMargin(70, 0, "=(x+y)(x-y)");
  RevealAtMargin(70, 0, "=(!2ﾝ+!3ﾝ+!2ﾝ-!3ﾝ){!2ﾝ+!3ﾝ-(!2ﾝ-!3ﾝ)｝");
  RevealAtMargin(70, 0, "=2!2ﾝ*(!2ﾝ+!3ﾝ-!2ﾝ+!3ﾝ)");
  RevealAtMargin(70, 0, "=2!2ﾝ*2!3ﾝ");
  RevealContinued(3, "=4!6ﾝ");
}

void ShowValueOfExpressionsQuestion6Answers() {
  StartAnswerScreen("問6 解答");
  RevealAtMargin(0, 6, "(1)");
  Continued(7, "a^2-6a+9");
  RevealAtMargin(70, 0, "=(a-3)^2");
  RevealAtMargin(70, 0, "=(3+!5ﾝ-3)\\2");
  RevealAtMargin(70, 0, "=(!5ﾝ)\\2");
  RevealContinued(3, "=5");

  AtMargin(70, 6, "(2)");
  Continued(7, "a^2-4a+3");
  RevealAtMargin(70, 0, "=(a-3)(a-1)");
  RevealAtMargin(70, 0, "=(3+!5ﾝ-3)(3+!5ﾝ-1)");
  RevealAtMargin(70, 0, "=!5ﾝ*(2+!5ﾝ)");
  RevealAtMargin(70, 3, "=2!5ﾝ+5");
}

void ShowValueOfExpressionsRationalising() {
  StartPage(EraseLessonPage, 88, 30);
  AtMargin(-44, 0, 7, "<やってみよう> 次の式の分母を有理化しなさい。");
  AtMargin(44, 100, 0, "ﾀ1/!3ﾝ+!2ﾝﾀ");
  RevealAtMargin(120, 0, "=ﾀ1*(!3ﾝ-!2ﾝ)/(!3ﾝ+!2ﾝ)(!3ﾝ-!2ﾝ)ﾀ");
  // The question why stands above the row it belongs to, ending near its end.
  TextAt(OnLine(-264, -140), 3, "  なぜ、!3ﾝ-!2ﾝをかけるのだろう？");
  RevealAtMargin(120, 0, "=ﾀ!3ﾝ-!2ﾝ/(!3ﾝ)\\2-(!2ﾝ)\\2ﾀ");
  RevealAtMargin(120, 0, "=ﾀ!3ﾝ-!2ﾝ/3-2ﾀ");
  WaitAnyKey();
  L.LeftMargin = 792;
  L.LineY = 180;
  AtMargin(120, 0, "=ﾀ!3ﾝ-!2ﾝ/1ﾀ");
  RevealAtMargin(100, 3, "=!3ﾝ-!2ﾝ");
  RevealAtMargin(-220, 100, 5, "乗法公式４を使い、整数にするため！");
}
