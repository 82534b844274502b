// Unit 2, items 7, 8 and 10: the worked answers to the textbook's questions
// 2, 3 and 4. Each working line comes on a key press; a problem's result and
// the next problem come together.
#include "lessons/lumrow/unit2.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

auto& L = LessonLayout;

void NewLine(float colour, const std::string& text, float step = 70) {
  TextLine(colour, L.LeftMargin, L.LineY + step, text);
}

// A problem: its label (pen not kept) with the expression straight after it.
void Problem(const std::string& label, float colour, const std::string& expression, float step = 70) {
  TextAt(7, L.LeftMargin, L.LineY + step, label);
  TextOn(colour, expression);
}

// A working line or result on the next key press.
void Step(float colour, const std::string& text) {
  WaitAnyKey();
  NewLine(colour, text);
}

// The same, continuing the last kept line.
void StepOn(float colour, const std::string& text) {
  WaitAnyKey();
  TextLine(colour, L.LineEndX, L.LineY, text);
}

void OpenPage(float lineY, const std::string& title) {
  Erase(0, 0, 1760, 1500);
  L.LeftMargin = 44;
  L.LineY = lineY;
  TextLine(3, L.LeftMargin, L.LineY, title);
}

}  // namespace

void ShowDistribFormulaQuestion2Answers() {
  OpenPage(30, "問2 解答");
  Problem("(1)", 0, "(2!2ﾝ+1)(!2ﾝ-2)");
  Step(0, "=2!2ﾝ*!2ﾝ+2!2ﾝ*(-2)+!2ﾝ-2");
  Step(0, "=2*2-4!2ﾝ+!2ﾝ-2");
  Step(0, "=4-3!2ﾝ-2");
  StepOn(5, "=2-3!2ﾝ");
  Problem("(2)", 0, "(!5ﾝ+2)(!5ﾝ+1)");
  Step(0, "=5+3!5ﾝ+2");
  Step(5, "=7+3!5ﾝ");
  L.LeftMargin = 748;
  L.LineY = -50;
  Problem("(3)", 0, "(!3ﾝ+!2ﾝ)^2");
  Step(0, "=3+2*!3ﾝ*!2ﾝ+2");
  Step(5, "=5+2!6ﾝ");
  Problem("(4)", 0, "(2!2ﾝ-1)\\2");
  Step(0, "=4*2-2*2!2ﾝ+1");
  Step(0, "=8-4!2ﾝ+1");
  Step(5, "=9-4!2ﾝ");
  Problem("(5)", 0, "(!7ﾝ+!2ﾝ)(!7ﾝ-!2ﾝ)");
  WaitAnyKey();
  TextAt(0, L.LeftMargin, L.LineY + 70, "=7-2");
  TextOn(5, "=5");
}

void ShowDistribFormulaQuestion3Answers() {
  OpenPage(30, "問3 解答");
  WaitAnyKey();
  NewLine(3, "(x-a)\\2=x^2-2ax+a^2 を");
  NewLine(3, "(x-a)\\2=x^2-a^2　としている。");
  NewLine(0, " (!5ﾝ-!3ﾝ)\\2");
  Step(0, "=(!5ﾝ)\\2-2*!5ﾝ*!3ﾝ+(!3ﾝ)\\2");
  Step(0, "=5-2!15ﾝ+3");
  Step(5, "=8-2!15ﾝ");
}

void ShowDistribFormulaQuestion4Answers() {
  OpenPage(15, "問4 解答");
  Problem("(1)", 3, "(!2ﾝ+1)(!2ﾝ-1)+!2ﾝ(!2ﾝ-1)");
  Step(0, "=(!2ﾝ)\\2-1^2+!2ﾝ*!2ﾝ+!2ﾝ*(-1)");
  Step(0, "=2-1+2-!2ﾝ");
  StepOn(5, "=3-!2ﾝ");
  Problem("(2)", 3, "(!6ﾝ+!3ﾝ)\\2-(!6ﾝ-!3ﾝ)\\2", 90);
  Step(0, "=(!6ﾝ)\\2+2*!6ﾝ*!3ﾝ+(!3ﾝ)\\2-{(!6ﾝ)\\2-2*!6ﾝ*!3ﾝ+(!3ﾝ)\\2}");
  Step(0, "=6+2!18ﾝ+3-(6-2!18ﾝ+3)");
  StepOn(0, "=9+2!18ﾝ-(9-2!18ﾝ)");
  Step(0, "=9+2!18ﾝ-9+2!18ﾝ");
  Step(0, "=4!18ﾝ=4*3!2ﾝ");
  StepOn(5, "=12!2ﾝ");
}
