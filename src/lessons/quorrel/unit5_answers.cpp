// Unit 5, items 3 and 6: the worked answers to 問8 (eight products of roots,
// two pages of two columns) and to 問9 (four quotients of roots in three
// columns, the fourth worked where the first was). One line per key press;
// most answers come together with the next problem.
#include "lessons/quorrel/unit4.h"
#include "lessons/quorrel/unit5.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

}  // namespace

void ShowProblem8Answers() {
  EraseWholeScreen();
  StartColumn(88);
  AtMargin(0, 3, "問8 解答");
  RevealAtLabel(80, 0, "(1) !18ﾝ*!12ﾝ");
  RevealAtMargin(80, 0, "=3!2ﾝ*2!3ﾝ");
  RevealAtMargin(80, 3, "=6!6ﾝ");
  AtLabel(90, 0, "(2) !8ﾝ*!18ﾝ");
  RevealAtMargin(80, 0, "=2!2ﾝ*3!2ﾝ");
  RevealAtMargin(80, 0, "=2*3*2");
  RevealAtMargin(80, 3, "=12");
  StartColumn(616);
  AtLabel(0, 0, "(3) !14ﾝ*!21ﾝ");
  RevealAtMargin(80, 0, "=!7*2ﾝ*!7*3ﾝ");
  RevealAtMargin(80, 0, "=!7^2*2*3ﾝ");
  RevealAtMargin(80, 3, "=7!6ﾝ");
  AtLabel(90, 0, "(4) !6ﾝ*!30ﾝ");
  RevealAtMargin(80, 0, "=!6ﾝ*!6*5ﾝ");
  RevealAtMargin(80, 0, "=!6^2*5ﾝ");
  RevealAtMargin(80, 3, "=6!5ﾝ");
  WaitAnyKey();

  // Page 2: lines 65 apart, a new problem 75 below the answer before it.
  EraseWholeScreen();
  StartColumn(88);
  AtLabel(0, 0, "(5) 3!3ﾝ*2!6ﾝ");
  RevealAtMargin(65, 0, "=3!3ﾝ*2!3*2ﾝ");
  RevealAtMargin(65, 0, "=3*2*!3^2*2ﾝ");
  RevealAtMargin(65, 0, "=6*3!2ﾝ");
  RevealContinued(3, "=18!2ﾝ");
  AtLabel(75, 0, "(6) !45ﾝ*!85ﾝ");
  RevealAtMargin(65, 0, "=!9*5ﾝ*!5*17ﾝ");
  RevealAtMargin(65, 0, "=3!5^2*17ﾝ");
  RevealAtMargin(65, 0, "=3*5!17ﾝ");
  RevealAtMargin(65, 3, "=15!17ﾝ");
  // The right column from y 35, 75 below a line at -40.
  SetColumn(616);
  L.LineY = -40;
  AtLabel(75, 0, "(7) !80ﾝ*!15ﾝ");
  RevealAtMargin(65, 0, "=!16*5ﾝ*!5*3ﾝ");
  RevealAtMargin(65, 0, "=4!5^2*3ﾝ");
  RevealAtMargin(65, 0, "=4*5!3ﾝ");
  RevealAtMargin(65, 3, "=20!3ﾝ");
  SetColumn(704);
  AtLabel(75, 0, "(8) !18ﾝ*!54ﾝ");
  RevealAtMargin(65, 0, "=!18ﾝ*!18*3ﾝ");
  RevealAtMargin(65, 0, "=!18^2*3ﾝ");
  RevealAtMargin(65, 3, "=18!3ﾝ");
}

void ShowProblem9Answers() {
  EraseLessonPage();
  StartColumn(88);
  AtMargin(0, 3, "問9 解答");
  AtLabel(90, 0, "(1)!3ﾝ/!5ﾝ");
  RevealAtMargin(90, 0, "=ﾀ!3ﾝ/!5ﾝﾀ");
  RevealAtMargin(140, 0, "=ﾀ!3ﾝ*!5ﾝ/!5ﾝ*!5ﾝﾀ");
  RevealAtMargin(140, 3, "=ﾀ!15ﾝ/5ﾀ");
  StartColumn(484);
  AtLabel(0, 0, "(2)!12ﾝ/!5ﾝ");
  RevealAtMargin(90, 0, "=ﾀ!12ﾝ/!5ﾝﾀ");
  RevealContinued(0, "=ﾀ2!3ﾝ/!5ﾝﾀ");
  RevealAtMargin(140, 0, "=ﾀ2!3ﾝ*!5ﾝ/!5ﾝ*!5ﾝﾀ");
  RevealAtMargin(140, 3, "=ﾀ2!15ﾝ/5ﾀ");
  StartColumn(836);
  AtLabel(0, 0, "(3)7!2ﾝ/(-!63ﾝ)");
  RevealAtMargin(90, 0, "=-ﾀ7!2ﾝ/!63ﾝﾀ");
  RevealContinued(0, "=-ﾀ7!2ﾝ/3!7ﾝﾀ");
  RevealAtMargin(140, 0, "=-ﾀ7!2ﾝ*!7ﾝ/3!7ﾝ*!7ﾝﾀ");
  RevealAtMargin(140, 0, "=-ﾀ7!14ﾝ/3*7ﾀ");
  RevealAtMargin(140, 3, "=-ﾀ!14ﾝ/3ﾀ");
  WaitAnyKey();

  // (4) where the title and (1) were; (2) and (3) stay.
  Erase(0, 0, 440, 1300);
  StartColumn(88);
  AtLabel(0, 0, "(4)!80ﾝ/!15ﾝ");
  RevealAtMargin(90, 0, "=ﾀ!80ﾝ/!15ﾝﾀ");
  RevealAtMargin(90, 0, "=ﾀ4!5ﾝ/!15ﾝﾀ");
  RevealAtMargin(90, 0, "=ﾀ4!5ﾝ*!15ﾝ/!15ﾝ*!15ﾝﾀ");
  RevealAtMargin(90, 0, "=ﾀ4!5ﾝ*!5ﾝ*!3ﾝ/15ﾀ");
  RevealAtMargin(90, 0, "=ﾀ4*5*!3ﾝ/15ﾀ");
  RevealAtMargin(90, 3, "=ﾀ4!3ﾝ/3ﾀ");
}
