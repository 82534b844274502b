// Unit 2, 平方根の意味: the goals, the sub-menu, and its fixed screens: the
// answers to problem 1 of page 45 (②), the rules for the radical sign (④)
// and the summary of the unit (⑤).
#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit2.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void ShowMeaningGoals() {
  EraseWholeScreen();
  ShowGoals({{65, "1 2乗してaになる数について考えよう。"}, {65, "2 平方根を求めよう。"}});
}

const UnitDefinition UnitMeaningOfRoots = {
    .goals = ShowMeaningGoals,
    .itemLine = kMeaningOfRootsItems,
    .bound = kMeaningOfRootsBound,
    .screens = {SquareRootPractice, Problem1Answers, RootNotationPractice, RootSignRules, MeaningOfRootsSummary},
};

// The title, then after one key all three answers: each a number and its negative.
void Problem1Answers() {
  StartPage(EraseWholeScreen, 132, 30);
  DrawRows({
      {kNow, FromMargin(0, 0), 7, "問1 解答"},
      {kKey, FromMargin(-88, 60), 0, "(1) "},
      {kNow, OnLine(), 3, "4 と -4"},
      {kNow, FromMargin(-88, 80), 0, "(2) "},
      {kNow, OnLine(), 3, "7 と -7"},
      {kNow, FromMargin(-88, 90), 0, "(3) "},
      {kNow, OnLine(), 3, "ﾀ2/5ﾀ と -ﾀ2/5ﾀ"},
  });
}

// Q1: the roots of 16 and of 2. Q2: ±√16 may be written, but the answer is
// ±4. Then the four rules of the radical sign, each after a key.
void RootSignRules() {
  StartLessonScreen();
  DrawRows({
      {kNow, FromLabel(0, 0), 7, "Q1 "},
      {kNow, OnLine(), 0, "次の数をいいなさい。"},
      {kKey, FromLabel(0, 60), 0, "(1)"},
      {kNow, OnLine(), 3, "16の平方根"},
      {kKey, OnLine(30), 5, "@4"},
      {kKey, OnLine(50), 0, "(2)"},
      {kNow, OnLine(), 3, "2の平方根"},
      {kKey, OnLine(30), 5, "@!2ﾝ"},
      {kKey, FromLabel(0, 70), 7, "Q2 "},
      {kNow, OnLine(), 0, "16の平方根を"},
      {kNow, OnLine(), 3, "@!16ﾝ"},
      {kNow, OnLine(), 0, " と書けないの？"},
      {kKey, FromMargin(0, 60), 0, "書けるが、答は "},
      {kNow, OnLine(), 5, "@!16ﾝ=@4 "},
      {kNow, OnLine(), 0, "とする。"},
      {kKey, FromLabel(0, 70), 7, "! ﾝ使用のきまり"},
      {kKey, FromMargin(0, 60), 0, "① "},
      {kNow, OnLine(), 3, "0以上"},
      {kNow, OnLine(), 0, "の数は書ける…例 !0ﾝ,!16ﾝ,!0.6ﾝ,"},
  });
  // The last example of rule ①, a tall radical, stands 20 higher than its
  // line; the line goes on from the text before it.
  TextAt(OnLine(0, -20), 0, "#ﾀ2/3ﾀﾝ");
  DrawRows({
      {kKey, FromMargin(0, 70), 0, "② "},
      {kNow, OnLine(), 3, "式も書ける"},
      {kNow, OnLine(), 0, "…例 !2+5ﾝ=!7ﾝ,!3^2ﾝ=!9ﾝ"},
      {kKey, FromMargin(0, 70), 0, "③ "},
      {kNow, OnLine(), 3, "今までの数は、!　ﾝを使わない"},
      {kNow, OnLine(), 0, "…例 @!16ﾝ=@4"},
      {kKey, FromMargin(0, 70), 0, "④ "},
      {kNow, OnLine(), 3, "a>0"},
      {kNow, OnLine(), 0, "のとき"},
      {kNow, OnLine(), 3, " a"},
      {kNow, OnLine(), 0, "の平方根は…"},
      {kNow, OnLine(), 3, "@!aﾝ"},
  });
}

// 1 平方根: four statements, each after a key. 2 例: four examples, the
// question and the answer of each after keys of their own.
void MeaningOfRootsSummary() {
  LessonStartValues();
  EraseWholeScreen();
  DrawRows({
      {kNow, FromMargin(-44, 0), 5, "1 平方根"},
      {kKey, FromMargin(0, 50), 0, "① 2乗するとaになる数を、"},
      {kNow, OnLine(), 3, "aの平方根"},
      {kNow, OnLine(), 0, "という。"},
      {kKey, FromMargin(0, 60), 0, "② "},
      {kNow, OnLine(), 3, "正の数a"},
      {kNow, OnLine(), 0, "の平方根は、"},
      {kNow, OnLine(), 5, "!aﾝ と-!aﾝ"},
      {kNow, OnLine(), 3, "の2つ"},
      {kNow, OnLine(), 0, "がある。"},
      {kNow, FromMargin(27, 60), 0, "(今までの数は、! ﾝを使わないで表す。)"},
      {kKey, FromMargin(0, 60), 0, "③ 0の平方根は、"},
      {kNow, OnLine(), 3, "0だけ"},
      {kNow, OnLine(), 0, "である。("},
      {kNow, OnLine(), 3, "!0ﾝ=0"},
      {kNow, OnLine(), 0, ")"},
      {kKey, FromMargin(0, 60), 0, "④ !aﾝ と-!aﾝ は"},
      {kNow, OnLine(), 5, " @!aﾝ "},
      {kNow, OnLine(), 0, "と表してもよい。"},
      {kKey, FromLabel(0, 80), 5, "2 例"},
      {kKey, FromMargin(0, 60), 0, "① "},
      {kNow, OnLine(), 3, "3"},
      {kNow, OnLine(), 0, "の平方根…"},
      {kKey, OnLine(), 5, "@!3ﾝ"},
      {kKey, OnLine(60), 0, "② "},
      {kNow, OnLine(), 3, "4"},
      {kNow, OnLine(), 0, "の平方根…"},
      {kKey, OnLine(), 3, "@!4ﾝ="},
      {kNow, OnLine(), 5, "@2"},
      {kKey, FromMargin(0, 60), 0, "③ "},
      {kNow, OnLine(), 3, "0"},
      {kNow, OnLine(), 0, "の平方根…"},
      {kKey, OnLine(), 5, "0"},
      {kKey, OnLine(60), 0, "④ "},
      {kNow, OnLine(), 3, "-1"},
      {kNow, OnLine(), 0, "の平方根…"},
      {kKey, OnLine(), 5, "なし"},
  });
}
