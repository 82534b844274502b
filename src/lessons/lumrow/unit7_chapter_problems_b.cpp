#include <cmath>

#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/units4to7.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

// Unit 7: the worked answers to chapter problems B on page 67. The unit has
// no goals screen; its sub-menu stands on the screen the main menu erased.

namespace {

LessonLayoutRecord& L = LessonLayout;

// Every answer screen: a whole-screen answer page, the problem's number
// `gap` right of the title.
void StartProblemPage(float gap, const std::string& number) {
  StartWholeScreenAnswerPage("章の問題B(P67)", gap, number);
}

}  // namespace

// The line offers five items but admits 6, which RunSubMenu sends to item 1.
const UnitDefinition UnitChapterProblemsB = {
    .itemLine = kChapterProblemsBItems,
    .bound = kChapterProblemsBBound,
    .screens = {ShowChapterBProblem1, ShowChapterBProblem2, ShowChapterBProblem3, ShowChapterBProblem4},
};

// Problem 1: five calculations in two columns; (2), (4) and (5) each come
// after a key press.
void ShowChapterBProblem1() {
  L.LabelColumn = 40;
  L.LeftMargin = L.LabelColumn + 54;
  StartProblemPage(20, "1");
  AtLabel(60, 3, "(1)");
  Continued(0, "!75ﾝ/5!2ﾝ*!6ﾝ");
  AtMargin(60, 0, "=5!3ﾝ/5!2ﾝ*!6ﾝ");
  AtMargin(90, 0, "=ﾀ5!3ﾝ*!3ﾝ*!2ﾝ/5!2ﾝﾀ");
  Continued(5, "=3");
  RevealAtLabel(80, 3, "(2)");
  Continued(0, "2!5ﾝ-!15ﾝ*!3ﾝ");
  AtMargin(60, 0, "=2!5ﾝ-!5ﾝ*!3ﾝ*!3ﾝ");
  AtMargin(60, 0, "=2!5ﾝ-3!5ﾝ");
  Continued(5, "=-!5ﾝ");
  AtLabel(80, 3, "(3)");
  Continued(0, "ﾀ8/!2ﾝﾀ-2!6ﾝ*!12ﾝ");
  L.LabelColumn = 480;
  L.LeftMargin = L.LabelColumn + 54;
  L.LineY = 30;
  AtMargin(0, 0, "=ﾀ8!2ﾝ/2ﾀ-2!6ﾝ*!6ﾝ*!2ﾝ");
  AtMargin(80, 0, "=4!2ﾝ-2*6!2ﾝ");
  AtMargin(60, 0, "=4!2ﾝ-12!2ﾝ");
  Continued(5, "=-8!2ﾝ");
  RevealAtLabel(80, 3, "(4)");
  Continued(0, "(!5ﾝ+1)^2-ﾀ10/!5ﾝﾀ");
  AtMargin(90, 0, "=5+2!5ﾝ+1-ﾀ10!5ﾝ/5ﾀ");
  AtMargin(80, 0, "=6+2!5ﾝ-2!5ﾝ");
  Continued(5, "=6");
  RevealAtLabel(60, 3, "(5)");
  Continued(0, "(!3ﾝ-!2ﾝ)^2-(!7ﾝ-!3ﾝ)(!7ﾝ+!3ﾝ)");
  AtMargin(60, 0, "=3-2*!3ﾝ*!2ﾝ+2-(7-3)");
  AtMargin(60, 0, "=5-2!6ﾝ-4");
  Continued(5, "=1-2!6ﾝ");
}

// Problem 2: rationalising two denominators, (2) in the right column after a
// key press.
void ShowChapterBProblem2() {
  L.LeftMargin = 44;
  StartProblemPage(44, "2");
  AtMargin(-22, 100, 3, "(1)");
  Continued(22, 0, "ﾀ!15ﾝ/!7ﾝ*!5ﾝﾀ");
  AtMargin(120, 0, "=ﾀ!3ﾝ*!5ﾝ*!7ﾝ*!5ﾝ/!7ﾝ*!5ﾝ*!7ﾝ*!5ﾝﾀ");
  AtMargin(120, 0, "=ﾀ5!21ﾝ/7*5ﾀ");
  AtMargin(120, 5, "=ﾀ!21ﾝ/7ﾀ");
  WaitAnyKey();
  L.LeftMargin = 660;
  L.LineY = 30;
  AtMargin(-22, 20, 3, "(2)");
  Continued(22, 0, "ﾀ!6ﾝ+!10ﾝ/!2ﾝﾀ");
  AtMargin(120, 0, "=ﾀ!2ﾝ(!6ﾝ+!10ﾝ)/2ﾀ");
  AtMargin(120, 0, "=ﾀ!2ﾝ(!2ﾝ*!3ﾝ+!2ﾝ*!5ﾝ)/2ﾀ");
  AtMargin(-264, 120, 0, "=ﾀ!2ﾝ*!2ﾝ(!3ﾝ+!5ﾝ)/2ﾀ");
  Continued(0, "=ﾀ2(!3ﾝ+!5ﾝ)/2ﾀ");
  AtMargin(120, 5, "=!3ﾝ+!5ﾝ");
}

// Problem 3: the natural numbers between 3.7² and 4², and the a with √(14 - a)
// whole. 3.7² is worked out here and shown as its number text.
void ShowChapterBProblem3() {
  L.LeftMargin = 44;
  StartProblemPage(44, "3");
  AtMargin(-22, 80, 3, "(1)");
  NumberWork.NumArr[1] = std::pow(3.7f, 2.0f);
  NumbersToTexts();
  Continued(22, 0, "3.7^2=" + NumberWork.NumText[1] + ",4^2=16 だから");
  AtMargin(80, 0, NumberWork.NumText[1] + "より大きく、16より小さい自然数をさがせばよい。");
  AtMargin(80, 5, "答　14,15");
  RevealAtMargin(-22, 80, 3, "(2)");
  Continued(22, 0, "14以下で、14-a が平方数になればよいから、");
  AtMargin(80, 0, "14-a=9,14-a=4,14-a=1,14-a=0");
  AtMargin(80, 5, "答　5,10,13,14");
}

// Problem 4: a(a + 4) for the decimal part a of √7, its equals signs in one column.
void ShowChapterBProblem4() {
  L.LeftMargin = 44;
  StartProblemPage(44, "4");
  AtMargin(70, 0, "2^2<7<3^2 だから !7ﾝの整数部分は2となり、");
  AtMargin(80, 0, "!7ﾝ=2+a　と表せ、a=!7ﾝ-2");
  AtMargin(80, 0, "a(a+4)");
  NumberWork.RowX[1] = TextPen.PenX;
  AtColumn(NumberWork.RowX[1], 0, 0, "=(!7ﾝ-2)(!7ﾝ-2+4)");
  AtColumn(NumberWork.RowX[1], 80, 0, "=(!7ﾝ-2)(!7ﾝ+2)");
  AtColumn(NumberWork.RowX[1], 80, 0, "=7-4");
  AtColumn(NumberWork.RowX[1], 80, 5, "=3");
}
