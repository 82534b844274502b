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

void UnitChapterProblemsA() { ChapterProblemsAMenu(); }

void ChapterProblemsAMenu() {
  RunSubMenu(kChapterProblemsAItems, kChapterProblemsABound,
             {ShowChapterAProblems1To3, ShowChapterAProblem4, ShowChapterAProblem5, SquarePrismVolumeFigure});
}

// Problems 1 to 3: five true-or-false statements (the value under test in
// colour 7, the answer in colour 5), the whole numbers between roots, and two
// comparisons. Problems 2 and 3 each come after a key press.
void ShowChapterAProblems1To3() {
  StartAnswerPage(kTitle);
  ProblemNumberBox(L.LabelColumn, L.LineY + 60, 40, "1");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(1)");
  TextLine(0, L.LineEndX, L.LineY, "64の平方根は");
  TextLine(7, L.LineEndX, L.LineY, "8");
  TextLine(0, L.LineEndX, L.LineY, "である。");
  TextLine(5, L.LineEndX, L.LineY, "@8");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(2)");
  TextLine(0, L.LineEndX, L.LineY, "!(-6)^2ﾝは");
  TextLine(7, L.LineEndX, L.LineY, "-6");
  TextLine(0, L.LineEndX, L.LineY, "に等しい。");
  TextLine(5, L.LineEndX, L.LineY, "6");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(3)");
  TextLine(0, L.LineEndX, L.LineY, "!16ﾝは");
  TextLine(7, L.LineEndX, L.LineY, "@4");
  TextLine(0, L.LineEndX, L.LineY, "である。");
  TextLine(5, L.LineEndX, L.LineY, "4");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(4)");
  TextLine(0, L.LineEndX, L.LineY, "!7ﾝ*!7ﾝは");
  TextLine(7, L.LineEndX, L.LineY, "7");
  TextLine(0, L.LineEndX, L.LineY, "に等しい。");
  TextLine(5, L.LineEndX, L.LineY, "正しい");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(5)");
  TextLine(0, L.LineEndX, L.LineY, "!16ﾝ-!9ﾝは");
  TextLine(7, L.LineEndX, L.LineY, "!7ﾝ");
  TextLine(0, L.LineEndX, L.LineY, "に等しい。");
  TextLine(5, L.LineEndX, L.LineY, "1");
  TextLine(0, L.LeftMargin, L.LineY + 60, "!16ﾝ-!9ﾝ=4-3");
  WaitAnyKey();
  ProblemNumberBox(L.LabelColumn, L.LineY + 50, 40, "2");
  TextLine(0, L.LeftMargin, L.LineY + 40, "!0ﾝ=0,!1ﾝ=1,!4ﾝ=2");
  TextLine(0, L.LeftMargin, L.LineY + 60, "だから ");
  TextLine(5, L.LineEndX, L.LineY, "2,3");
  WaitAnyKey();
  StartRightColumn(520);
  ProblemNumberBox(L.LabelColumn, L.LineY, 40, "3");
  TextLine(3, L.LabelColumn, L.LineY + 50, "(1)");
  TextLine(0, L.LineEndX, L.LineY, "3 ,!11ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "3=!9ﾝ ,9<11 だから");
  TextLine(5, L.LeftMargin, L.LineY + 60, "3<!11ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(2)");
  TextLine(0, L.LineEndX, L.LineY, "-6 ,-!38ﾝ ,-!35ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "6=!36ﾝ ,35<36<38 だから");
  TextLine(0, L.LeftMargin, L.LineY + 60, "!35ﾝ<6<!38ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "負の数は反対になるから");
  TextLine(5, L.LeftMargin, L.LineY + 60, "-!38ﾝ<-6<-!35ﾝ");
}

// Problem 4: twelve calculations on two pages, the second after a key press.
void ShowChapterAProblem4() {
  StartProblem4Page();
  TextLine(3, L.LabelColumn, L.LineY + 60, "(1)");
  TextLine(0, L.LineEndX, L.LineY, "!7ﾝ*!56ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=!7ﾝ*!7*4*2ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=!7ﾝ*!7ﾝ*2!2ﾝ");
  TextLine(5, L.LineEndX, L.LineY, "=14!2ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(2)");
  TextLine(0, L.LineEndX, L.LineY, "!80ﾝ*!12ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=4!5ﾝ*2!3ﾝ");
  TextLine(5, L.LineEndX, L.LineY, "=8!15ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(3)");
  TextLine(0, L.LineEndX, L.LineY, "!42ﾝ/!14ﾝ=#ﾀ42/14ﾀﾝ");
  TextLine(5, L.LineEndX, L.LineY, "=!3ﾝ");
  StartRightColumn(480);
  TextLine(3, L.LabelColumn, L.LineY, "(4)");
  TextLine(0, L.LineEndX, L.LineY, "10/!15ﾝ=ﾀ10/!15ﾝﾀ=ﾀ10*!15ﾝ/!15ﾝ*!15ﾝﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 90, "=ﾀ10!15ﾝ/15ﾀ");
  TextLine(5, L.LineEndX, L.LineY, "=ﾀ2!15ﾝ/3ﾀ");
  TextLine(3, L.LabelColumn, L.LineY + 100, "(5)");
  TextLine(0, L.LineEndX, L.LineY, "2!7ﾝ+5!7ﾝ");
  TextLine(5, L.LineEndX, L.LineY, "=7!7ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(6)");
  TextLine(0, L.LineEndX, L.LineY, "5!5ﾝ+!3ﾝ-3!5ﾝ+4!3ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=5!5ﾝ-3!5ﾝ+!3ﾝ+4!3ﾝ");
  TextLine(5, L.LeftMargin, L.LineY + 60, "=2!5ﾝ+5!3ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(7)");
  TextLine(0, L.LineEndX, L.LineY, "!18ﾝ-!2ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=3!2ﾝ-!2ﾝ");
  TextLine(5, L.LineEndX, L.LineY, "=2!2ﾝ");

  WaitAnyKey();
  StartProblem4Page();
  TextLine(3, L.LabelColumn, L.LineY + 60, "(8)");
  TextLine(0, L.LineEndX, L.LineY, "!112ﾝ-!28ﾝ+!7ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=4!7ﾝ-2!7ﾝ+!7ﾝ");
  TextLine(5, L.LineEndX, L.LineY, "=3!7ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 90, "(9)");
  TextLine(0, L.LineEndX, L.LineY, "ﾀ15/!5ﾝﾀ-ﾀ!20ﾝ/4ﾀ=ﾀ15*!5ﾝ/!5ﾝ*!5ﾝﾀ-ﾀ2!5ﾝ/4ﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 90, "=ﾀ15!5ﾝ/5ﾀ-ﾀ!5ﾝ/2ﾀ=3!5ﾝ-ﾀ!5ﾝ/2ﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 90, "=ﾀ6!5ﾝ-!5ﾝ/2ﾀ");
  TextLine(5, L.LineEndX, L.LineY, "=ﾀ5!5ﾝ/2ﾀ");
  TextLine(3, L.LabelColumn, L.LineY + 100, "(10)");
  TextLine(0, L.LineEndX, L.LineY, "!3ﾝ(!12ﾝ+2!18ﾝ)");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=!3ﾝ*!12ﾝ+!3ﾝ*2!18ﾝ");
  StartRightColumn(560);
  TextLine(0, L.LeftMargin, L.LineY, "=!3ﾝ*2!3ﾝ+!3ﾝ*2*3!2ﾝ");
  TextLine(5, L.LeftMargin, L.LineY + 60, "=6+6!6ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(11)");
  TextLine(0, L.LineEndX, L.LineY, "(!5ﾝ+1)(!5ﾝ+4)");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=(!5ﾝ)\\2+5!5ﾝ+4");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=5+4+5!5ﾝ");
  TextLine(5, L.LineEndX, L.LineY, "=9+5!5ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(12)");
  TextLine(0, L.LineEndX, L.LineY, "(!6ﾝ-!2ﾝ)\\2");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=(!6ﾝ)\\2-2*!2ﾝ*!6ﾝ+(!2ﾝ)\\2");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=6-2*!2ﾝ*!2ﾝ*!3ﾝ+2");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=6-4!3ﾝ+2");
  TextLine(5, L.LeftMargin, L.LineY + 60, "=8-4!3ﾝ");
}
