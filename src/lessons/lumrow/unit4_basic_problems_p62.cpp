#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/units4to7.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

// Unit 4: the worked answers to the basic problems on page 62. The unit has
// no goals screen; its sub-menu stands on the screen the main menu erased.

namespace {

LessonLayoutRecord& L = LessonLayout;
const std::string kTitle = "P62基本の問題";

}  // namespace

void UnitBasicProblemsP62() { BasicProblemsP62Menu(); }

void BasicProblemsP62Menu() {
  RunSubMenu(kBasicProblemsP62Items, kBasicProblemsP62Bound,
             {ShowBasicProblems1To3, ShowBasicProblem4, ShowBasicProblem5, ShowBasicProblem6});
}

// Problems 1 to 3: a√b as √n, √n as a√b, rationalising. Problems 2 and 3
// each come after a key press; problem 3 opens the right column.
void ShowBasicProblems1To3() {
  StartAnswerPage(kTitle);
  ProblemNumberBox(L.LabelColumn, L.LineY + 60, 40, "1");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(1)");
  TextLine(0, L.LineEndX, L.LineY, "3!2ﾝ=!3^2*2ﾝ=");
  TextLine(5, L.LineEndX, L.LineY, "!18ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(2)");
  TextLine(0, L.LineEndX, L.LineY, "5!7ﾝ=!5^2*7ﾝ=");
  TextLine(5, L.LineEndX, L.LineY, "!175ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(3)");
  TextLine(0, L.LineEndX, L.LineY, "6!5ﾝ=!6^2*5ﾝ=");
  TextLine(5, L.LineEndX, L.LineY, "!180ﾝ");
  WaitAnyKey();
  ProblemNumberBox(L.LabelColumn, L.LineY + 100, 40, "2");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(1)");
  TextLine(0, L.LineEndX, L.LineY, "!24ﾝ=");
  TextLine(5, L.LineEndX, L.LineY, "2!6ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(2)");
  TextLine(0, L.LineEndX, L.LineY, "!48ﾝ=");
  TextLine(5, L.LineEndX, L.LineY, "4!3ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(3)");
  TextLine(0, L.LineEndX, L.LineY, "!50ﾝ=");
  TextLine(5, L.LineEndX, L.LineY, "5!2ﾝ");
  WaitAnyKey();
  StartRightColumn(440);
  ProblemNumberBox(L.LabelColumn, L.LineY, 40, "3");
  TextLine(3, L.LabelColumn, L.LineY + 70, "(1)");
  TextLine(0, L.LineEndX, L.LineY, "ﾀ3/!2ﾝﾀ=ﾀ3*!2ﾝ/!2ﾝ*!2ﾝﾀ=");
  TextLine(5, L.LineEndX, L.LineY, "ﾀ3!2ﾝ/2ﾀ");
  TextLine(3, L.LabelColumn, L.LineY + 100, "(2)");
  TextLine(0, L.LineEndX, L.LineY, "ﾀ!5ﾝ/!7ﾝﾀ=ﾀ!5ﾝ*!7ﾝ/!7ﾝ*!7ﾝﾀ=");
  TextLine(5, L.LineEndX, L.LineY, "ﾀ!35ﾝ/7ﾀ");
  TextLine(3, L.LabelColumn, L.LineY + 100, "(3)");
  TextLine(0, L.LineEndX, L.LineY, "ﾀ9/2!3ﾝﾀ=ﾀ9*!3ﾝ/2!3ﾝ*!3ﾝﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 90, "=ﾀ9*!3ﾝ/2*3ﾀ=");
  TextLine(5, L.LineEndX, L.LineY, "ﾀ3!3ﾝ/2ﾀ");
}

// Problem 4: products and quotients of roots.
void ShowBasicProblem4() {
  StartAnswerPage(kTitle);
  ProblemNumberBox(L.LineEndX + 10, L.LineY, 40, "4");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(1)");
  TextLine(0, L.LineEndX, L.LineY, "!32ﾝ*!20ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=4!2ﾝ*2!5ﾝ=");
  TextLine(5, L.LineEndX, L.LineY, "8!10ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(2)");
  TextLine(0, L.LineEndX, L.LineY, "!6ﾝ*!42ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=!6ﾝ*!6ﾝ*!7ﾝ=");
  TextLine(5, L.LineEndX, L.LineY, "6!7ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(3)");
  TextLine(0, L.LineEndX, L.LineY, "2!15ﾝ*3!3ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=2*!3ﾝ*!5ﾝ*3!3ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=2*3*3*!5ﾝ=");
  TextLine(5, L.LineEndX, L.LineY, "18!5ﾝ");
  StartRightColumn(440);
  TextLine(3, L.LabelColumn, L.LineY, "(4)");
  TextLine(0, L.LineEndX, L.LineY, "!3ﾝ/!10ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 70, "=ﾀ!3ﾝ/!10ﾝﾀ=ﾀ!3ﾝ*!10ﾝ/!10ﾝ*!10ﾝﾀ=");
  TextLine(5, L.LineEndX, L.LineY, "ﾀ!30ﾝ/10ﾀ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(5)");
  TextLine(0, L.LineEndX, L.LineY, "3!5ﾝ/!32ﾝ=3!5ﾝ/4!2ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 70, "=ﾀ3!5ﾝ/4!2ﾝﾀ=ﾀ3!5ﾝ*!2ﾝ/4!2ﾝ*!2ﾝﾀ=ﾀ3!10ﾝ/4*2ﾀ=");
  TextLine(5, L.LineEndX, L.LineY, "ﾀ3!10ﾝ/8ﾀ");
  TextLine(3, L.LabelColumn, L.LineY + 90, "(6)");
  TextLine(0, L.LineEndX, L.LineY, "!50ﾝ/!6ﾝ=5!2ﾝ/!6ﾝ=ﾀ5!2ﾝ/!6ﾝﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 90, "=ﾀ5!2ﾝ*!6ﾝ/!6ﾝ*!6ﾝﾀ=ﾀ5!2ﾝ*!2ﾝ*!3ﾝ/6ﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 90, "=ﾀ5*2*!3ﾝ/6ﾀ=");
  TextLine(5, L.LineEndX, L.LineY, "ﾀ5!3ﾝ/3ﾀ");
}

// Problem 5: sums and differences of roots.
void ShowBasicProblem5() {
  StartAnswerPage(kTitle);
  ProblemNumberBox(L.LineEndX + 10, L.LineY, 40, "5");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(1)");
  TextLine(0, L.LineEndX, L.LineY, "8!2ﾝ+4!2ﾝ");
  TextLine(5, L.LineEndX, L.LineY, "=12!2ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(2)");
  TextLine(0, L.LineEndX, L.LineY, "8!3ﾝ-5!3ﾝ");
  TextLine(5, L.LineEndX, L.LineY, "=3!3ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(3)");
  TextLine(0, L.LineEndX, L.LineY, "4!5ﾝ+3!7ﾝ-2!5ﾝ+!7ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=4!5ﾝ-2!5ﾝ+3!7ﾝ+!7ﾝ");
  TextLine(5, L.LeftMargin, L.LineY + 60, "=2!5ﾝ+4!7ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(4)");
  TextLine(0, L.LineEndX, L.LineY, "4!3ﾝ-3!6ﾝ-!3ﾝ+2!6ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=4!3ﾝ-!3ﾝ-3!6ﾝ+2!6ﾝ");
  TextLine(5, L.LeftMargin, L.LineY + 60, "=3!3ﾝ-!6ﾝ");
  StartRightColumn(440);
  TextLine(3, L.LabelColumn, L.LineY, "(5)");
  TextLine(0, L.LineEndX, L.LineY, "!32ﾝ+!8ﾝ");
  TextLine(0, L.LineEndX, L.LineY, "=4!2ﾝ+2!2ﾝ=");
  TextLine(5, L.LineEndX, L.LineY, "6!2ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(6)");
  TextLine(0, L.LineEndX, L.LineY, "!45ﾝ-!80ﾝ=3!5ﾝ-4!5ﾝ=");
  TextLine(5, L.LineEndX, L.LineY, "-!5ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(7)");
  TextLine(0, L.LineEndX, L.LineY, "-!2ﾝ+5!8ﾝ+!50ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=-!2ﾝ+5*2!2ﾝ+5!2ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=-!2ﾝ+10!2ﾝ+5!2ﾝ=");
  TextLine(5, L.LineEndX, L.LineY, "14!2ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 90, "(8)");
  TextLine(0, L.LineEndX, L.LineY, "!12ﾝ-!27ﾝ+ﾀ1/!3ﾝﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 90, "=2!3ﾝ-3!3ﾝ+ﾀ!3ﾝ/!3ﾝ*!3ﾝﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 90, "=-!3ﾝ+ﾀ!3ﾝ/3ﾀ=ﾀ-3!3ﾝ+!3ﾝ/3ﾀ=");
  TextLine(5, L.LineEndX, L.LineY, "-ﾀ2!3ﾝ/3ﾀ");
}

// Problem 6: the distributive law and the product formulas.
void ShowBasicProblem6() {
  StartAnswerPage(kTitle);
  ProblemNumberBox(L.LineEndX + 10, L.LineY, 40, "6");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(1)");
  TextLine(0, L.LineEndX, L.LineY, "!5ﾝ(!10ﾝ-1)");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=!5ﾝ*!5ﾝ*!2ﾝ-!5ﾝ");
  TextLine(5, L.LeftMargin, L.LineY + 60, "=5!2ﾝ-!5ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(2)");
  TextLine(0, L.LineEndX, L.LineY, "(!7ﾝ-!3ﾝ)\\2");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=(!7ﾝ)\\2-2*!7ﾝ*!3ﾝ+(!3ﾝ)\\2");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=7-2!21ﾝ+3");
  TextLine(5, L.LeftMargin, L.LineY + 60, "=10-2!21ﾝ");
  StartRightColumn(560);
  TextLine(3, L.LabelColumn, L.LineY, "(3)");
  TextLine(0, L.LineEndX, L.LineY, "(!5ﾝ+2)(!5ﾝ-2)");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=(!5ﾝ)\\2-2^2");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=5-4=");
  TextLine(5, L.LineEndX, L.LineY, "1");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(4)");
  TextLine(0, L.LineEndX, L.LineY, "(!6ﾝ+!2ﾝ)(!6ﾝ-!2ﾝ)");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=(!6ﾝ)\\2-(!2ﾝ)\\2");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=6-2=");
  TextLine(5, L.LineEndX, L.LineY, "4");
}
