// Unit 2, items 7, 8 and 10: the worked answers to the textbook's questions
// 2, 3 and 4. Each working line comes on a key press; a problem's result and
// the next problem come together. A problem's label stands at the margin and
// its expression straight after it.
#include "lessons/lumrow/unit2.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

void OpenPage(float lineY, const std::string& title) {
  StartPage(EraseWidePage, 44, lineY);
  AtMargin(0, 3, title);
}

}  // namespace

void ShowDistribFormulaQuestion2Answers() {
  OpenPage(30, "問2 解答");
  AtMargin(70, 7, "(1)");
  Continued(0, "(2!2ﾝ+1)(!2ﾝ-2)");
  RevealAtMargin(70, 0, "=2!2ﾝ*!2ﾝ+2!2ﾝ*(-2)+!2ﾝ-2");
  RevealAtMargin(70, 0, "=2*2-4!2ﾝ+!2ﾝ-2");
  RevealAtMargin(70, 0, "=4-3!2ﾝ-2");
  RevealContinued(5, "=2-3!2ﾝ");
  AtMargin(70, 7, "(2)");
  Continued(0, "(!5ﾝ+2)(!5ﾝ+1)");
  RevealAtMargin(70, 0, "=5+3!5ﾝ+2");
  RevealAtMargin(70, 5, "=7+3!5ﾝ");
  // The right column starts higher: its first label at y 20.
  L.LeftMargin = 748;
  L.LineY = -50;
  AtMargin(70, 7, "(3)");
  Continued(0, "(!3ﾝ+!2ﾝ)^2");
  RevealAtMargin(70, 0, "=3+2*!3ﾝ*!2ﾝ+2");
  RevealAtMargin(70, 5, "=5+2!6ﾝ");
  AtMargin(70, 7, "(4)");
  Continued(0, "(2!2ﾝ-1)\\2");
  RevealAtMargin(70, 0, "=4*2-2*2!2ﾝ+1");
  RevealAtMargin(70, 0, "=8-4!2ﾝ+1");
  RevealAtMargin(70, 5, "=9-4!2ﾝ");
  AtMargin(70, 7, "(5)");
  Continued(0, "(!7ﾝ+!2ﾝ)(!7ﾝ-!2ﾝ)");
  RevealAtMargin(70, 0, "=7-2");
  Continued(5, "=5");
}

void ShowDistribFormulaQuestion3Answers() {
  OpenPage(30, "問3 解答");
  RevealAtMargin(70, 3, "(x-a)\\2=x^2-2ax+a^2 を");
  AtMargin(70, 3, "(x-a)\\2=x^2-a^2　としている。");
  AtMargin(70, 0, " (!5ﾝ-!3ﾝ)\\2");
  RevealAtMargin(70, 0, "=(!5ﾝ)\\2-2*!5ﾝ*!3ﾝ+(!3ﾝ)\\2");
  RevealAtMargin(70, 0, "=5-2!15ﾝ+3");
  RevealAtMargin(70, 5, "=8-2!15ﾝ");
}

void ShowDistribFormulaQuestion4Answers() {
  OpenPage(15, "問4 解答");
  AtMargin(70, 7, "(1)");
  Continued(3, "(!2ﾝ+1)(!2ﾝ-1)+!2ﾝ(!2ﾝ-1)");
  RevealAtMargin(70, 0, "=(!2ﾝ)\\2-1^2+!2ﾝ*!2ﾝ+!2ﾝ*(-1)");
  RevealAtMargin(70, 0, "=2-1+2-!2ﾝ");
  RevealContinued(5, "=3-!2ﾝ");
  AtMargin(90, 7, "(2)");
  Continued(3, "(!6ﾝ+!3ﾝ)\\2-(!6ﾝ-!3ﾝ)\\2");
  RevealAtMargin(70, 0, "=(!6ﾝ)\\2+2*!6ﾝ*!3ﾝ+(!3ﾝ)\\2-{(!6ﾝ)\\2-2*!6ﾝ*!3ﾝ+(!3ﾝ)\\2}");
  RevealAtMargin(70, 0, "=6+2!18ﾝ+3-(6-2!18ﾝ+3)");
  RevealContinued(0, "=9+2!18ﾝ-(9-2!18ﾝ)");
  RevealAtMargin(70, 0, "=9+2!18ﾝ-9+2!18ﾝ");
  RevealAtMargin(70, 0, "=4!18ﾝ=4*3!2ﾝ");
  RevealContinued(5, "=12!2ﾝ");
}
