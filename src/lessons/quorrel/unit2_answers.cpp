// Unit 2, items 4, 5 and 7: the page of the three rules for the form a√b,
// and the worked answers to 問3 (page 53) and 問4 (page 54). A line stands at
// the margin or 88 to its left (the problems), each its step below the line
// before it; a key press reveals the next group of lines.
#include "lessons/quorrel/unit2.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

// The next column: `gap` right of where the last line ended, from the top.
void NextColumn(float gap) {
  L.LeftMargin = L.LineEndX + gap;
  L.LineY = 30;
}

// The ladder of `number` 180 below the line, its rules 3 wide whatever the
// screen before left: at 5 they reach to the feet of the quotients above them.
void LadderBelow(float number) {
  const DrawWidthFor rules(3);
  LadderAt(number, L.LeftMargin, L.LineY + 180, 0);
}

}  // namespace

// The whole page at once; a key press adds the pointer to 問3.
void ShowSimplifyFormRules() {
  L.LeftMargin = 88;
  L.LineY = 30;
  EraseExplanationPage();
  DrawRows({
      {FromMargin(-44, 0), 7, " <a!bﾝ への変形>"},
      {FromMargin(0, 70), 3, "① 平方数を使う "},
  });
  Continued(0, "!16*2ﾝ=4!2ﾝ");
  DrawRows({
      {FromMargin(0, 70), 3, "② 素因数分解を使う　"},
      {FromMargin(88, 60), 0, "!2^2*3^2*2ﾝ=2*3*!2ﾝ=6!2ﾝ"},
      {FromMargin(0, 70), 7, "  素数でなくてもよい　"},
      {FromMargin(88, 60), 0, "!4^2*6^2*2ﾝ=4*6*!2ﾝ=24!2ﾝ"},
      {FromMargin(0, 70), 3, "③ !bﾝで、bはこれ以上変形できない自然数にする。"},
      {FromMargin(88, 60), 0, "!72ﾝ=3!8ﾝ は、3*2!2ﾝ=6!2ﾝまで変形する。", kKey},
  });
  TextLine(7, 44, 570, "教科書P53 問3　をしなさい。");
}

// Six roots in four columns; (5) and (6) show the ladder of their radicand
// below their working.
void ShowProblem3Answers() {
  StartPage(EraseLessonPage, 132, 30);
  DrawRows({
      {FromMargin(0, 0), 7, "問3 解答", kKey},
      {FromMargin(-88, 60), 0, "(1) !12ﾝ", kKey},
      {FromMargin(0, 60), 0, "=!4*3ﾝ", kKey},
      {FromMargin(0, 60), 3, "=2!3ﾝ"},
      {FromMargin(-88, 80), 0, "(2) !28ﾝ", kKey},
      {FromMargin(0, 60), 0, "=!4*7ﾝ", kKey},
      {FromMargin(0, 60), 3, "=2!7ﾝ"},
  });
  NextColumn(160);
  DrawRows({
      {FromMargin(-88, 60), 0, "(3) !27ﾝ", kKey},
      {FromMargin(0, 60), 0, "=!9*3ﾝ", kKey},
      {FromMargin(0, 60), 3, "=3!3ﾝ"},
      {FromMargin(-88, 100), 0, "(4) !200ﾝ", kKey},
      {FromMargin(0, 60), 0, "=!100*2ﾝ", kKey},
      {FromMargin(0, 60), 3, "=10!2ﾝ"},
  });
  NextColumn(132);
  DrawRows({{FromMargin(-88, 60), 0, "(5) !72ﾝ", kKey}});
  LadderBelow(72);
  WaitAnyKey();
  DrawRows({
      {FromMargin(0, 60), 0, "=2*3*!2ﾝ", kKey},
      {FromMargin(0, 60), 3, "=6!2ﾝ"},
  });
  NextColumn(132);
  DrawRows({{FromMargin(-88, 0), 0, "(6) !96ﾝ", kKey}});
  LadderBelow(96);
  WaitAnyKey();
  DrawRows({
      {FromMargin(0, 60), 0, "=2*2*!2*3ﾝ", kKey},
      {FromMargin(0, 60), 3, "=4!6ﾝ"},
  });
}

// Three columns; column 1 starts below the heading, columns 2 and 3 level
// with it.
void ShowProblem4Answers() {
  StartPage(EraseLessonPage, 132, 30);
  DrawRows({
      {FromMargin(0, 0), 7, "問4 解答", kKey},
      {FromMargin(-88, 80), 0, "(1) #ﾀ3/49ﾀﾝ", kKey},
      {FromMargin(0, 120), 0, "=ﾀ!3ﾝ/!49ﾝﾀ"},
      {FromMargin(0, 120), 3, "=ﾀ!3ﾝ/7ﾀ"},
  });
  NextColumn(220);
  DrawRows({
      {FromMargin(-88, 0), 0, "(2) !0.07ﾝ", kKey},
      {FromMargin(0, 100), 0, "=#ﾀ7/100ﾀﾝ", kKey},
      {FromMargin(0, 120), 0, "=ﾀ!7ﾝ/!100ﾝﾀ"},
      {FromMargin(0, 120), 3, "=ﾀ!7ﾝ/10ﾀ"},
  });
  NextColumn(176);
  DrawRows({
      {FromMargin(-88, 0), 0, "(3) !0.64ﾝ", kKey},
      {FromMargin(0, 100), 0, "=#ﾀ64/100ﾀﾝ"},
      {FromMargin(0, 120), 0, "=ﾀ!64ﾝ/!100ﾝﾀ", kKey},
      {FromMargin(0, 120), 0, "=ﾀ8/10ﾀ", kKey},
      {FromMargin(0, 120), 3, "=ﾀ4/5ﾀ (0.8)"},
  });
}
