// Unit 4, item 4: the worked answers to 問7 (textbook page 55), six
// fractions made rational on two pages of three columns. One line per key
// press; an answer and the next part's label come together.
#include "lessons/quorrel/unit4.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

// The page erased and its heading at the top of the first column.
void StartAnswersPage() {
  EraseLessonPage();
  StartColumn(88);
  AtMargin(0, 7, "問7 解答");
}

}  // namespace

void ShowProblem7Answers() {
  StartAnswersPage();
  RevealAtLabel(90, 0, "(1) ﾀ!3ﾝ/!2ﾝﾀ");
  RevealAtMargin(120, 0, "=ﾀ!3ﾝ*!2ﾝ/!2ﾝ*!2ﾝﾀ");
  RevealAtMargin(120, 3, "=ﾀ!6ﾝ/2ﾀ");
  StartColumn(528);
  AtLabel(90, 0, "(2) ﾀ2/!5ﾝﾀ");
  RevealAtMargin(120, 0, "=ﾀ2*!5ﾝ/!5ﾝ*!5ﾝﾀ");
  RevealAtMargin(120, 3, "=ﾀ2!5ﾝ/5ﾀ");
  StartColumn(897.6f);
  AtLabel(90, 0, "(3) ﾀ3/!3ﾝﾀ");
  RevealAtMargin(120, 0, "=ﾀ3*!3ﾝ/!3ﾝ*!3ﾝﾀ");
  RevealAtMargin(120, 0, "=ﾀ3*!3ﾝ/3ﾀ");
  RevealAtMargin(120, 3, "=!3ﾝ");
  WaitAnyKey();

  StartAnswersPage();
  AtLabel(90, 0, "(4) ﾀ5/2!5ﾝﾀ");
  RevealAtMargin(120, 0, "=ﾀ5*!5ﾝ/2!5ﾝ*!5ﾝﾀ");
  RevealAtMargin(120, 0, "=ﾀ5*!5ﾝ/2*5ﾀ");
  RevealAtMargin(120, 3, "=ﾀ!5ﾝ/2ﾀ");
  // Parts (5) and (6) start on the heading's row, their lines 130 apart.
  StartColumn(528);
  AtLabel(0, 0, "(5) ﾀ10/!8ﾝﾀ");
  RevealAtMargin(130, 7, "=ﾀ10/2!2ﾝﾀ");
  RevealAtMargin(130, 7, "=ﾀ5/!2ﾝﾀ");
  RevealAtMargin(130, 0, "=ﾀ5*!2ﾝ/!2ﾝ*!2ﾝﾀ");
  RevealAtMargin(130, 3, "=ﾀ5!2ﾝ/2ﾀ");
  StartColumn(897.6f);
  RevealAtLabel(0, 0, "(6) ﾀ2!3ﾝ/!6ﾝﾀ");
  RevealAtMargin(130, 0, "=ﾀ2!3ﾝ*!6ﾝ/!6ﾝ*!6ﾝﾀ");
  RevealAtMargin(130, 0, "=ﾀ2!18ﾝ/6ﾀ");
  RevealAtMargin(130, 7, "=ﾀ2*3!2ﾝ/6ﾀ");
  RevealAtMargin(100, 3, "=!2ﾝ");
}
