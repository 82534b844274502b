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

// Every answer screen: erase the whole screen, draw the title box at the left
// margin and the problem's number `gap` to its right.
void StartProblemPage(float gap, const std::string& number) {
  Erase(0, 0, 1760, 1800);
  L.LineY = 30;
  AnswerTitleBox(L.LeftMargin, L.LineY, "章の問題B(P67)");
  ProblemNumberBox(L.LineEndX + gap, L.LineY, 44, number);
}

}  // namespace

void UnitChapterProblemsB() { ChapterProblemsBMenu(); }

// The line offers five items but admits 6, which RunSubMenu sends to item 1.
void ChapterProblemsBMenu() {
  RunSubMenu(kChapterProblemsBItems, kChapterProblemsBBound,
             {ShowChapterBProblem1, ShowChapterBProblem2, ShowChapterBProblem3, ShowChapterBProblem4});
}

// Problem 1: five calculations in two columns; (2), (4) and (5) each come
// after a key press.
void ShowChapterBProblem1() {
  L.LabelColumn = 40;
  L.LeftMargin = L.LabelColumn + 54;
  StartProblemPage(20, "1");
  TextLine(3, L.LabelColumn, L.LineY + 60, "(1)");
  TextLine(0, L.LineEndX, L.LineY, "!75ﾝ/5!2ﾝ*!6ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=5!3ﾝ/5!2ﾝ*!6ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 90, "=ﾀ5!3ﾝ*!3ﾝ*!2ﾝ/5!2ﾝﾀ");
  TextLine(5, L.LineEndX, L.LineY, "=3");
  WaitAnyKey();
  TextLine(3, L.LabelColumn, L.LineY + 80, "(2)");
  TextLine(0, L.LineEndX, L.LineY, "2!5ﾝ-!15ﾝ*!3ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=2!5ﾝ-!5ﾝ*!3ﾝ*!3ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=2!5ﾝ-3!5ﾝ");
  TextLine(5, L.LineEndX, L.LineY, "=-!5ﾝ");
  TextLine(3, L.LabelColumn, L.LineY + 80, "(3)");
  TextLine(0, L.LineEndX, L.LineY, "ﾀ8/!2ﾝﾀ-2!6ﾝ*!12ﾝ");
  L.LabelColumn = 480;
  L.LeftMargin = L.LabelColumn + 54;
  L.LineY = 30;
  TextLine(0, L.LeftMargin, L.LineY, "=ﾀ8!2ﾝ/2ﾀ-2!6ﾝ*!6ﾝ*!2ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 80, "=4!2ﾝ-2*6!2ﾝ");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=4!2ﾝ-12!2ﾝ");
  TextLine(5, L.LineEndX, L.LineY, "=-8!2ﾝ");
  WaitAnyKey();
  TextLine(3, L.LabelColumn, L.LineY + 80, "(4)");
  TextLine(0, L.LineEndX, L.LineY, "(!5ﾝ+1)^2-ﾀ10/!5ﾝﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 90, "=5+2!5ﾝ+1-ﾀ10!5ﾝ/5ﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 80, "=6+2!5ﾝ-2!5ﾝ");
  TextLine(5, L.LineEndX, L.LineY, "=6");
  WaitAnyKey();
  TextLine(3, L.LabelColumn, L.LineY + 60, "(5)");
  TextLine(0, L.LineEndX, L.LineY, "(!3ﾝ-!2ﾝ)^2-(!7ﾝ-!3ﾝ)(!7ﾝ+!3ﾝ)");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=3-2*!3ﾝ*!2ﾝ+2-(7-3)");
  TextLine(0, L.LeftMargin, L.LineY + 60, "=5-2!6ﾝ-4");
  TextLine(5, L.LineEndX, L.LineY, "=1-2!6ﾝ");
}

// Problem 2: rationalising two denominators, (2) in the right column after a
// key press.
void ShowChapterBProblem2() {
  L.LeftMargin = 44;
  StartProblemPage(44, "2");
  TextLine(3, L.LeftMargin - 22, L.LineY + 100, "(1)");
  TextLine(0, L.LineEndX + 22, L.LineY, "ﾀ!15ﾝ/!7ﾝ*!5ﾝﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 120, "=ﾀ!3ﾝ*!5ﾝ*!7ﾝ*!5ﾝ/!7ﾝ*!5ﾝ*!7ﾝ*!5ﾝﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 120, "=ﾀ5!21ﾝ/7*5ﾀ");
  TextLine(5, L.LeftMargin, L.LineY + 120, "=ﾀ!21ﾝ/7ﾀ");
  WaitAnyKey();
  L.LeftMargin = 660;
  L.LineY = 30;
  TextLine(3, L.LeftMargin - 22, L.LineY + 20, "(2)");
  TextLine(0, L.LineEndX + 22, L.LineY, "ﾀ!6ﾝ+!10ﾝ/!2ﾝﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 120, "=ﾀ!2ﾝ(!6ﾝ+!10ﾝ)/2ﾀ");
  TextLine(0, L.LeftMargin, L.LineY + 120, "=ﾀ!2ﾝ(!2ﾝ*!3ﾝ+!2ﾝ*!5ﾝ)/2ﾀ");
  TextLine(0, L.LeftMargin - 264, L.LineY + 120, "=ﾀ!2ﾝ*!2ﾝ(!3ﾝ+!5ﾝ)/2ﾀ");
  TextLine(0, L.LineEndX, L.LineY, "=ﾀ2(!3ﾝ+!5ﾝ)/2ﾀ");
  TextLine(5, L.LeftMargin, L.LineY + 120, "=!3ﾝ+!5ﾝ");
}

// Problem 3: the natural numbers between 3.7² and 4², and the a with √(14 - a)
// whole. 3.7² is worked out here and shown as its number text.
void ShowChapterBProblem3() {
  L.LeftMargin = 44;
  StartProblemPage(44, "3");
  TextLine(3, L.LeftMargin - 22, L.LineY + 80, "(1)");
  NumberWork.NumArr[1] = std::pow(3.7f, 2.0f);
  NumbersToTexts();
  TextLine(0, L.LineEndX + 22, L.LineY, "3.7^2=" + NumberWork.NumText[1] + ",4^2=16 だから");
  TextLine(0, L.LeftMargin, L.LineY + 80, NumberWork.NumText[1] + "より大きく、16より小さい自然数をさがせばよい。");
  TextLine(5, L.LeftMargin, L.LineY + 80, "答　14,15");
  WaitAnyKey();
  TextLine(3, L.LeftMargin - 22, L.LineY + 80, "(2)");
  TextLine(0, L.LineEndX + 22, L.LineY, "14以下で、14-a が平方数になればよいから、");
  TextLine(0, L.LeftMargin, L.LineY + 80, "14-a=9,14-a=4,14-a=1,14-a=0");
  TextLine(5, L.LeftMargin, L.LineY + 80, "答　5,10,13,14");
}

// Problem 4: a(a + 4) for the decimal part a of √7, its equals signs in one column.
void ShowChapterBProblem4() {
  L.LeftMargin = 44;
  StartProblemPage(44, "4");
  TextLine(0, L.LeftMargin, L.LineY + 70, "2^2<7<3^2 だから !7ﾝの整数部分は2となり、");
  TextLine(0, L.LeftMargin, L.LineY + 80, "!7ﾝ=2+a　と表せ、a=!7ﾝ-2");
  TextLine(0, L.LeftMargin, L.LineY + 80, "a(a+4)");
  NumberWork.RowX[1] = TextPen.PenX;
  TextLine(0, NumberWork.RowX[1], L.LineY, "=(!7ﾝ-2)(!7ﾝ-2+4)");
  TextLine(0, NumberWork.RowX[1], L.LineY + 80, "=(!7ﾝ-2)(!7ﾝ+2)");
  TextLine(0, NumberWork.RowX[1], L.LineY + 80, "=7-4");
  TextLine(5, NumberWork.RowX[1], L.LineY + 80, "=3");
}
