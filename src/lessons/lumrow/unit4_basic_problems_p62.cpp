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

const UnitDefinition UnitBasicProblemsP62 = {
    .itemLine = kBasicProblemsP62Items,
    .bound = kBasicProblemsP62Bound,
    .screens = {ShowBasicProblems1To3, ShowBasicProblem4, ShowBasicProblem5, ShowBasicProblem6},
};

// Problems 1 to 3: a√b as √n, √n as a√b, rationalising. Problems 2 and 3
// each come after a key press; problem 3 opens the right column.
void ShowBasicProblems1To3() {
  StartAnswerPage(kTitle);
  ProblemNumberBox(L.LabelColumn, L.LineY + 60, 40, "1");
  AtLabel(60, 3, "(1)");
  Continued(0, "3!2ﾝ=!3^2*2ﾝ=");
  Continued(5, "!18ﾝ");
  AtLabel(60, 3, "(2)");
  Continued(0, "5!7ﾝ=!5^2*7ﾝ=");
  Continued(5, "!175ﾝ");
  AtLabel(60, 3, "(3)");
  Continued(0, "6!5ﾝ=!6^2*5ﾝ=");
  Continued(5, "!180ﾝ");
  WaitAnyKey();
  ProblemNumberBox(L.LabelColumn, L.LineY + 100, 40, "2");
  AtLabel(60, 3, "(1)");
  Continued(0, "!24ﾝ=");
  Continued(5, "2!6ﾝ");
  AtLabel(60, 3, "(2)");
  Continued(0, "!48ﾝ=");
  Continued(5, "4!3ﾝ");
  AtLabel(60, 3, "(3)");
  Continued(0, "!50ﾝ=");
  Continued(5, "5!2ﾝ");
  WaitAnyKey();
  StartRightColumn(440);
  ProblemNumberBox(L.LabelColumn, L.LineY, 40, "3");
  AtLabel(70, 3, "(1)");
  Continued(0, "ﾀ3/!2ﾝﾀ=ﾀ3*!2ﾝ/!2ﾝ*!2ﾝﾀ=");
  Continued(5, "ﾀ3!2ﾝ/2ﾀ");
  AtLabel(100, 3, "(2)");
  Continued(0, "ﾀ!5ﾝ/!7ﾝﾀ=ﾀ!5ﾝ*!7ﾝ/!7ﾝ*!7ﾝﾀ=");
  Continued(5, "ﾀ!35ﾝ/7ﾀ");
  AtLabel(100, 3, "(3)");
  Continued(0, "ﾀ9/2!3ﾝﾀ=ﾀ9*!3ﾝ/2!3ﾝ*!3ﾝﾀ");
  AtMargin(90, 0, "=ﾀ9*!3ﾝ/2*3ﾀ=");
  Continued(5, "ﾀ3!3ﾝ/2ﾀ");
}

// Problem 4: products and quotients of roots.
void ShowBasicProblem4() {
  StartAnswerPage(kTitle);
  ProblemNumberBox(L.LineEndX + 10, L.LineY, 40, "4");
  AtLabel(60, 3, "(1)");
  Continued(0, "!32ﾝ*!20ﾝ");
  AtMargin(60, 0, "=4!2ﾝ*2!5ﾝ=");
  Continued(5, "8!10ﾝ");
  AtLabel(80, 3, "(2)");
  Continued(0, "!6ﾝ*!42ﾝ");
  AtMargin(60, 0, "=!6ﾝ*!6ﾝ*!7ﾝ=");
  Continued(5, "6!7ﾝ");
  AtLabel(80, 3, "(3)");
  Continued(0, "2!15ﾝ*3!3ﾝ");
  AtMargin(60, 0, "=2*!3ﾝ*!5ﾝ*3!3ﾝ");
  AtMargin(60, 0, "=2*3*3*!5ﾝ=");
  Continued(5, "18!5ﾝ");
  StartRightColumn(440);
  AtLabel(0, 3, "(4)");
  Continued(0, "!3ﾝ/!10ﾝ");
  AtMargin(70, 0, "=ﾀ!3ﾝ/!10ﾝﾀ=ﾀ!3ﾝ*!10ﾝ/!10ﾝ*!10ﾝﾀ=");
  Continued(5, "ﾀ!30ﾝ/10ﾀ");
  AtLabel(80, 3, "(5)");
  Continued(0, "3!5ﾝ/!32ﾝ=3!5ﾝ/4!2ﾝ");
  AtMargin(70, 0, "=ﾀ3!5ﾝ/4!2ﾝﾀ=ﾀ3!5ﾝ*!2ﾝ/4!2ﾝ*!2ﾝﾀ=ﾀ3!10ﾝ/4*2ﾀ=");
  Continued(5, "ﾀ3!10ﾝ/8ﾀ");
  AtLabel(90, 3, "(6)");
  Continued(0, "!50ﾝ/!6ﾝ=5!2ﾝ/!6ﾝ=ﾀ5!2ﾝ/!6ﾝﾀ");
  AtMargin(90, 0, "=ﾀ5!2ﾝ*!6ﾝ/!6ﾝ*!6ﾝﾀ=ﾀ5!2ﾝ*!2ﾝ*!3ﾝ/6ﾀ");
  AtMargin(90, 0, "=ﾀ5*2*!3ﾝ/6ﾀ=");
  Continued(5, "ﾀ5!3ﾝ/3ﾀ");
}

// Problem 5: sums and differences of roots.
void ShowBasicProblem5() {
  StartAnswerPage(kTitle);
  ProblemNumberBox(L.LineEndX + 10, L.LineY, 40, "5");
  AtLabel(60, 3, "(1)");
  Continued(0, "8!2ﾝ+4!2ﾝ");
  Continued(5, "=12!2ﾝ");
  AtLabel(80, 3, "(2)");
  Continued(0, "8!3ﾝ-5!3ﾝ");
  Continued(5, "=3!3ﾝ");
  AtLabel(80, 3, "(3)");
  Continued(0, "4!5ﾝ+3!7ﾝ-2!5ﾝ+!7ﾝ");
  AtMargin(60, 0, "=4!5ﾝ-2!5ﾝ+3!7ﾝ+!7ﾝ");
  AtMargin(60, 5, "=2!5ﾝ+4!7ﾝ");
  AtLabel(80, 3, "(4)");
  Continued(0, "4!3ﾝ-3!6ﾝ-!3ﾝ+2!6ﾝ");
  AtMargin(60, 0, "=4!3ﾝ-!3ﾝ-3!6ﾝ+2!6ﾝ");
  AtMargin(60, 5, "=3!3ﾝ-!6ﾝ");
  StartRightColumn(440);
  AtLabel(0, 3, "(5)");
  Continued(0, "!32ﾝ+!8ﾝ");
  Continued(0, "=4!2ﾝ+2!2ﾝ=");
  Continued(5, "6!2ﾝ");
  AtLabel(80, 3, "(6)");
  Continued(0, "!45ﾝ-!80ﾝ=3!5ﾝ-4!5ﾝ=");
  Continued(5, "-!5ﾝ");
  AtLabel(80, 3, "(7)");
  Continued(0, "-!2ﾝ+5!8ﾝ+!50ﾝ");
  AtMargin(60, 0, "=-!2ﾝ+5*2!2ﾝ+5!2ﾝ");
  AtMargin(60, 0, "=-!2ﾝ+10!2ﾝ+5!2ﾝ=");
  Continued(5, "14!2ﾝ");
  AtLabel(90, 3, "(8)");
  Continued(0, "!12ﾝ-!27ﾝ+ﾀ1/!3ﾝﾀ");
  AtMargin(90, 0, "=2!3ﾝ-3!3ﾝ+ﾀ!3ﾝ/!3ﾝ*!3ﾝﾀ");
  AtMargin(90, 0, "=-!3ﾝ+ﾀ!3ﾝ/3ﾀ=ﾀ-3!3ﾝ+!3ﾝ/3ﾀ=");
  Continued(5, "-ﾀ2!3ﾝ/3ﾀ");
}

// Problem 6: the distributive law and the product formulas.
void ShowBasicProblem6() {
  StartAnswerPage(kTitle);
  ProblemNumberBox(L.LineEndX + 10, L.LineY, 40, "6");
  AtLabel(60, 3, "(1)");
  Continued(0, "!5ﾝ(!10ﾝ-1)");
  AtMargin(60, 0, "=!5ﾝ*!5ﾝ*!2ﾝ-!5ﾝ");
  AtMargin(60, 5, "=5!2ﾝ-!5ﾝ");
  AtLabel(80, 3, "(2)");
  Continued(0, "(!7ﾝ-!3ﾝ)\\2");
  AtMargin(60, 0, "=(!7ﾝ)\\2-2*!7ﾝ*!3ﾝ+(!3ﾝ)\\2");
  AtMargin(60, 0, "=7-2!21ﾝ+3");
  AtMargin(60, 5, "=10-2!21ﾝ");
  StartRightColumn(560);
  AtLabel(0, 3, "(3)");
  Continued(0, "(!5ﾝ+2)(!5ﾝ-2)");
  AtMargin(60, 0, "=(!5ﾝ)\\2-2^2");
  AtMargin(60, 0, "=5-4=");
  Continued(5, "1");
  AtLabel(80, 3, "(4)");
  Continued(0, "(!6ﾝ+!2ﾝ)(!6ﾝ-!2ﾝ)");
  AtMargin(60, 0, "=(!6ﾝ)\\2-(!2ﾝ)\\2");
  AtMargin(60, 0, "=6-2=");
  Continued(5, "4");
}
