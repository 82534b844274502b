#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/units4to7.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

// Unit 6: the worked answers to chapter problems A on page 66. The unit has
// no goals screen; its sub-menu stands on the screen the main menu erased.
// Problems 5 and 6 (the factor ladder and the square prism) are in
// unit6_problem5_prism.cpp.

namespace {

LessonLayoutRecord& L = LessonLayout;
const std::string kTitle = "章の問題A(P66)";

// A page of problem 4: the frame and the number box right of the title.
void StartProblem4Page() {
  StartAnswerPage(kTitle);
  ProblemNumberBox(L.LineEndX + 44, L.LineY, 44, "4");
}

}  // namespace

const UnitDefinition UnitChapterProblemsA = {
    .itemLine = kChapterProblemsAItems,
    .bound = kChapterProblemsABound,
    .screens = {ShowChapterAProblems1To3, ShowChapterAProblem4, ShowChapterAProblem5, SquarePrismVolumeFigure},
};

// Problems 1 to 3: five true-or-false statements (the value under test in
// colour 7, the answer in colour 5), the whole numbers between roots, and two
// comparisons. Problems 2 and 3 each come after a key press.
void ShowChapterAProblems1To3() {
  StartAnswerPage(kTitle);
  ProblemNumberBox(L.LabelColumn, L.LineY + 60, 40, "1");
  AtLabel(60, 3, "(1)");
  Continued(0, "64の平方根は");
  Continued(7, "8");
  Continued(0, "である。");
  Continued(5, "@8");
  AtLabel(60, 3, "(2)");
  Continued(0, "!(-6)^2ﾝは");
  Continued(7, "-6");
  Continued(0, "に等しい。");
  Continued(5, "6");
  AtLabel(60, 3, "(3)");
  Continued(0, "!16ﾝは");
  Continued(7, "@4");
  Continued(0, "である。");
  Continued(5, "4");
  AtLabel(60, 3, "(4)");
  Continued(0, "!7ﾝ*!7ﾝは");
  Continued(7, "7");
  Continued(0, "に等しい。");
  Continued(5, "正しい");
  AtLabel(60, 3, "(5)");
  Continued(0, "!16ﾝ-!9ﾝは");
  Continued(7, "!7ﾝ");
  Continued(0, "に等しい。");
  Continued(5, "1");
  AtMargin(60, 0, "!16ﾝ-!9ﾝ=4-3");
  WaitAnyKey();
  ProblemNumberBox(L.LabelColumn, L.LineY + 50, 40, "2");
  AtMargin(40, 0, "!0ﾝ=0,!1ﾝ=1,!4ﾝ=2");
  AtMargin(60, 0, "だから ");
  Continued(5, "2,3");
  WaitAnyKey();
  StartRightColumn(520);
  ProblemNumberBox(L.LabelColumn, L.LineY, 40, "3");
  AtLabel(50, 3, "(1)");
  Continued(0, "3 ,!11ﾝ");
  AtMargin(60, 0, "3=!9ﾝ ,9<11 だから");
  AtMargin(60, 5, "3<!11ﾝ");
  AtLabel(80, 3, "(2)");
  Continued(0, "-6 ,-!38ﾝ ,-!35ﾝ");
  AtMargin(60, 0, "6=!36ﾝ ,35<36<38 だから");
  AtMargin(60, 0, "!35ﾝ<6<!38ﾝ");
  AtMargin(60, 0, "負の数は反対になるから");
  AtMargin(60, 5, "-!38ﾝ<-6<-!35ﾝ");
}

// Problem 4: twelve calculations on two pages, the second after a key press.
void ShowChapterAProblem4() {
  StartProblem4Page();
  AtLabel(60, 3, "(1)");
  Continued(0, "!7ﾝ*!56ﾝ");
  AtMargin(60, 0, "=!7ﾝ*!7*4*2ﾝ");
  AtMargin(60, 0, "=!7ﾝ*!7ﾝ*2!2ﾝ");
  Continued(5, "=14!2ﾝ");
  AtLabel(80, 3, "(2)");
  Continued(0, "!80ﾝ*!12ﾝ");
  AtMargin(60, 0, "=4!5ﾝ*2!3ﾝ");
  Continued(5, "=8!15ﾝ");
  AtLabel(80, 3, "(3)");
  Continued(0, "!42ﾝ/!14ﾝ=#ﾀ42/14ﾀﾝ");
  Continued(5, "=!3ﾝ");
  StartRightColumn(480);
  AtLabel(0, 3, "(4)");
  Continued(0, "10/!15ﾝ=ﾀ10/!15ﾝﾀ=ﾀ10*!15ﾝ/!15ﾝ*!15ﾝﾀ");
  AtMargin(90, 0, "=ﾀ10!15ﾝ/15ﾀ");
  Continued(5, "=ﾀ2!15ﾝ/3ﾀ");
  AtLabel(100, 3, "(5)");
  Continued(0, "2!7ﾝ+5!7ﾝ");
  Continued(5, "=7!7ﾝ");
  AtLabel(80, 3, "(6)");
  Continued(0, "5!5ﾝ+!3ﾝ-3!5ﾝ+4!3ﾝ");
  AtMargin(60, 0, "=5!5ﾝ-3!5ﾝ+!3ﾝ+4!3ﾝ");
  AtMargin(60, 5, "=2!5ﾝ+5!3ﾝ");
  AtLabel(80, 3, "(7)");
  Continued(0, "!18ﾝ-!2ﾝ");
  AtMargin(60, 0, "=3!2ﾝ-!2ﾝ");
  Continued(5, "=2!2ﾝ");

  WaitAnyKey();
  StartProblem4Page();
  AtLabel(60, 3, "(8)");
  Continued(0, "!112ﾝ-!28ﾝ+!7ﾝ");
  AtMargin(60, 0, "=4!7ﾝ-2!7ﾝ+!7ﾝ");
  Continued(5, "=3!7ﾝ");
  AtLabel(90, 3, "(9)");
  Continued(0, "ﾀ15/!5ﾝﾀ-ﾀ!20ﾝ/4ﾀ=ﾀ15*!5ﾝ/!5ﾝ*!5ﾝﾀ-ﾀ2!5ﾝ/4ﾀ");
  AtMargin(90, 0, "=ﾀ15!5ﾝ/5ﾀ-ﾀ!5ﾝ/2ﾀ=3!5ﾝ-ﾀ!5ﾝ/2ﾀ");
  AtMargin(90, 0, "=ﾀ6!5ﾝ-!5ﾝ/2ﾀ");
  Continued(5, "=ﾀ5!5ﾝ/2ﾀ");
  AtLabel(100, 3, "(10)");
  Continued(0, "!3ﾝ(!12ﾝ+2!18ﾝ)");
  AtMargin(60, 0, "=!3ﾝ*!12ﾝ+!3ﾝ*2!18ﾝ");
  StartRightColumn(560);
  AtMargin(0, 0, "=!3ﾝ*2!3ﾝ+!3ﾝ*2*3!2ﾝ");
  AtMargin(60, 5, "=6+6!6ﾝ");
  AtLabel(60, 3, "(11)");
  Continued(0, "(!5ﾝ+1)(!5ﾝ+4)");
  AtMargin(60, 0, "=(!5ﾝ)\\2+5!5ﾝ+4");
  AtMargin(60, 0, "=5+4+5!5ﾝ");
  Continued(5, "=9+5!5ﾝ");
  AtLabel(80, 3, "(12)");
  Continued(0, "(!6ﾝ-!2ﾝ)\\2");
  AtMargin(60, 0, "=(!6ﾝ)\\2-2*!2ﾝ*!6ﾝ+(!2ﾝ)\\2");
  AtMargin(60, 0, "=6-2*!2ﾝ*!2ﾝ*!3ﾝ+2");
  AtMargin(60, 0, "=6-4!3ﾝ+2");
  AtMargin(60, 5, "=8-4!3ﾝ");
}
