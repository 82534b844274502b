// Unit 3, items 2 to 4: the worked answers to 問5 and 問6 of textbook page
// 54, and the problem with the two given values √2 = 1.414 and √20 = 4.472
// that leads to 問6. Each working line comes on a key press.
#include <string>

#include "lessons/quorrel/unit3.h"
#include "lessons/quorrel/unit3_answer_columns.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

// From √5 = 2.236 and √50 = 7.071.
void ShowProblem5Answers() {
  ShowAnswerColumns("問5 解答", {
                                    {"(1) !500ﾝ",
                                     {{70, "=!100*5ﾝ"}, {70, "=!100ﾝ*!5ﾝ"}, {70, "=10*!5ﾝ"}, {70, "=10*2.236"},
                                      {70, "=22.36"}}},
                                    {"(2) !5000ﾝ", {{70, "=!100*50ﾝ"}, {70, "=10*!50ﾝ"}, {70, "=10*7.071"}, {70, "=70.71"}}},
                                    {"(3) !0.05ﾝ",
                                     {{80, "=#ﾀ5/100ﾀﾝ"}, {120, "=ﾀ1/10ﾀ*!5ﾝ"}, {120, "=ﾀ1/10ﾀ*2.236"},
                                      {100, "=0.2236"}}},
                                });
}

// √180 and √0.18: the two parts side by side, each worked in its column;
// the answers are the texts of the constants 13.416 and 0.4242.
void ShowTwoValuesProblem() {
  LessonLayoutRecord& L = LessonLayout;
  StartPage(EraseWholeScreen, 44, 30);
  DrawRows({
      {FromMargin(0, 0), 0, "問題 !2ﾝ=1.414,!20ﾝ=4.472として、"},
      {FromMargin(132, 60), 0, "次の数の値を求めなさい。"},
      {FromMargin(0, 60), 3, "(1) !180ﾝ"},
  });
  const float secondColumnX = L.LineEndX + 220;
  const float labelRowY = L.LineY;
  TextLine(3, secondColumnX, labelRowY, "(2) !0.18ﾝ");
  WaitAnyKey();
  DrawRows({
      {FromMargin(0, 70), 0, "=!9*20ﾝ", kKey},
      {FromMargin(0, 70), 0, "=3!20ﾝ", kKey},
      {FromMargin(0, 70), 0, "=3*4.472", kKey},
      {FromMargin(0, 70), 3, "=" + NumberText(13.416f), kKey},
  });
  L.LeftMargin = secondColumnX;
  L.LineY = labelRowY;
  DrawRows({
      {FromMargin(0, 80), 0, "=#ﾀ18/100ﾀﾝ", kKey},
      {FromMargin(0, 100), 0, "=#ﾀ9*2/100ﾀﾝ", kKey},
      {FromMargin(0, 80), 0, "=ﾀ3/10ﾀ*!2ﾝ", kKey},
      {FromMargin(0, 80), 0, "=ﾀ3/10ﾀ*1.414", kKey},
      {FromMargin(0, 80), 3, "=0" + NumberText(0.4242f), kKey},
  });
  TextLine(7, 44, 510, "教科書P54 問6");
  TextLine(7, 44, 570, "をしなさい。");
}

// From √30 = 5.477 and √3 = 1.732.
void ShowProblem6Answers() {
  ShowAnswerColumns("問6 解答", {
                                    {"(1) !0.3ﾝ",
                                     {{80, "=#ﾀ30/100ﾀﾝ"}, {120, "=ﾀ1/10ﾀ*!30ﾝ"}, {120, "=ﾀ1/10ﾀ*5.477"},
                                      {100, "=0.5477"}}},
                                    {"(2) !12ﾝ", {{70, "=!4*3ﾝ"}, {70, "=2*!3ﾝ"}, {70, "=2*1.732"}, {70, "=3.464"}}},
                                    {"(3) !0.75ﾝ",
                                     {{80, "=#ﾀ75/100ﾀﾝ"}, {100, "=#ﾀ25*3/100ﾀﾝ"}, {80, "=ﾀ5/10ﾀ*!3ﾝ"},
                                      {80, "=ﾀ1/2ﾀ*1.732"}, {80, "=0.866"}}},
                                });
}
