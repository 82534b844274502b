// Unit 2, 平方根の意味: the goals, the sub-menu, and its fixed screens: the
// answers to problem 1 of page 45 (②), the rules for the radical sign (④)
// and the summary of the unit (⑤).
#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit2.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

using namespace units1to3;

void UnitMeaningOfRoots() {
  ShowMeaningGoals();
  MeaningOfRootsMenu();
}

void ShowMeaningGoals() {
  EraseWholeScreen();
  ShowGoals({{65, "1 2乗してaになる数について考えよう。"}, {65, "2 平方根を求めよう。"}});
}

void MeaningOfRootsMenu() {
  RunSubMenu(kMeaningOfRootsItems, kMeaningOfRootsBound,
             {SquareRootPractice, Problem1Answers, RootNotationPractice, RootSignRules, MeaningOfRootsSummary});
}

// The title, then after one key all three answers: each a number and its negative.
void Problem1Answers() {
  EraseWholeScreen();
  LessonLayout.LeftMargin = 132;
  LessonLayout.LineY = 30;
  RunScript({
      {kNow, 7, From::Margin, 0, 0, "問1 解答"},
      {kKey, 0, From::Margin, -88, 60, "(1) "},
      {kNow, 3, From::LineEnd, 0, 0, "4 と -4"},
      {kNow, 0, From::Margin, -88, 80, "(2) "},
      {kNow, 3, From::LineEnd, 0, 0, "7 と -7"},
      {kNow, 0, From::Margin, -88, 90, "(3) "},
      {kNow, 3, From::LineEnd, 0, 0, "ﾀ2/5ﾀ と -ﾀ2/5ﾀ"},
  });
}

// Q1: the roots of 16 and of 2. Q2: ±√16 may be written, but the answer is
// ±4. Then the four rules of the radical sign, each after a key.
void RootSignRules() {
  StartLessonScreen();
  RunScript({
      {kNow, 7, From::Label, 0, 0, "Q1 "},
      {kNow, 0, From::LineEnd, 0, 0, "次の数をいいなさい。"},
      {kKey, 0, From::Label, 0, 60, "(1)"},
      {kNow, 3, From::LineEnd, 0, 0, "16の平方根"},
      {kKey, 5, From::LineEnd, 30, 0, "@4"},
      {kKey, 0, From::LineEnd, 50, 0, "(2)"},
      {kNow, 3, From::LineEnd, 0, 0, "2の平方根"},
      {kKey, 5, From::LineEnd, 30, 0, "@!2ﾝ"},
      {kKey, 7, From::Label, 0, 70, "Q2 "},
      {kNow, 0, From::LineEnd, 0, 0, "16の平方根を"},
      {kNow, 3, From::LineEnd, 0, 0, "@!16ﾝ"},
      {kNow, 0, From::LineEnd, 0, 0, " と書けないの？"},
      {kKey, 0, From::Margin, 0, 60, "書けるが、答は "},
      {kNow, 5, From::LineEnd, 0, 0, "@!16ﾝ=@4 "},
      {kNow, 0, From::LineEnd, 0, 0, "とする。"},
      {kKey, 7, From::Label, 0, 70, "! ﾝ使用のきまり"},
      {kKey, 0, From::Margin, 0, 60, "① "},
      {kNow, 3, From::LineEnd, 0, 0, "0以上"},
      {kNow, 0, From::LineEnd, 0, 0, "の数は書ける…例 !0ﾝ,!16ﾝ,!0.6ﾝ,"},
  });
  // The last example of rule ①, a tall radical, stands 20 higher than its
  // line; the line goes on from the text before it.
  TextAt(0, LessonLayout.LineEndX, LessonLayout.LineY - 20, "#ﾀ2/3ﾀﾝ");
  RunScript({
      {kKey, 0, From::Margin, 0, 70, "② "},
      {kNow, 3, From::LineEnd, 0, 0, "式も書ける"},
      {kNow, 0, From::LineEnd, 0, 0, "…例 !2+5ﾝ=!7ﾝ,!3^2ﾝ=!9ﾝ"},
      {kKey, 0, From::Margin, 0, 70, "③ "},
      {kNow, 3, From::LineEnd, 0, 0, "今までの数は、!　ﾝを使わない"},
      {kNow, 0, From::LineEnd, 0, 0, "…例 @!16ﾝ=@4"},
      {kKey, 0, From::Margin, 0, 70, "④ "},
      {kNow, 3, From::LineEnd, 0, 0, "a>0"},
      {kNow, 0, From::LineEnd, 0, 0, "のとき"},
      {kNow, 3, From::LineEnd, 0, 0, " a"},
      {kNow, 0, From::LineEnd, 0, 0, "の平方根は…"},
      {kNow, 3, From::LineEnd, 0, 0, "@!aﾝ"},
  });
}

// 1 平方根: four statements, each after a key. 2 例: four examples, the
// question and the answer of each after keys of their own.
void MeaningOfRootsSummary() {
  LessonStartValues();
  EraseWholeScreen();
  RunScript({
      {kNow, 5, From::Margin, -44, 0, "1 平方根"},
      {kKey, 0, From::Margin, 0, 50, "① 2乗するとaになる数を、"},
      {kNow, 3, From::LineEnd, 0, 0, "aの平方根"},
      {kNow, 0, From::LineEnd, 0, 0, "という。"},
      {kKey, 0, From::Margin, 0, 60, "② "},
      {kNow, 3, From::LineEnd, 0, 0, "正の数a"},
      {kNow, 0, From::LineEnd, 0, 0, "の平方根は、"},
      {kNow, 5, From::LineEnd, 0, 0, "!aﾝ と-!aﾝ"},
      {kNow, 3, From::LineEnd, 0, 0, "の2つ"},
      {kNow, 0, From::LineEnd, 0, 0, "がある。"},
      {kNow, 0, From::Margin, 27, 60, "(今までの数は、! ﾝを使わないで表す。)"},
      {kKey, 0, From::Margin, 0, 60, "③ 0の平方根は、"},
      {kNow, 3, From::LineEnd, 0, 0, "0だけ"},
      {kNow, 0, From::LineEnd, 0, 0, "である。("},
      {kNow, 3, From::LineEnd, 0, 0, "!0ﾝ=0"},
      {kNow, 0, From::LineEnd, 0, 0, ")"},
      {kKey, 0, From::Margin, 0, 60, "④ !aﾝ と-!aﾝ は"},
      {kNow, 5, From::LineEnd, 0, 0, " @!aﾝ "},
      {kNow, 0, From::LineEnd, 0, 0, "と表してもよい。"},
      {kKey, 5, From::Label, 0, 80, "2 例"},
      {kKey, 0, From::Margin, 0, 60, "① "},
      {kNow, 3, From::LineEnd, 0, 0, "3"},
      {kNow, 0, From::LineEnd, 0, 0, "の平方根…"},
      {kKey, 5, From::LineEnd, 0, 0, "@!3ﾝ"},
      {kKey, 0, From::LineEnd, 60, 0, "② "},
      {kNow, 3, From::LineEnd, 0, 0, "4"},
      {kNow, 0, From::LineEnd, 0, 0, "の平方根…"},
      {kKey, 3, From::LineEnd, 0, 0, "@!4ﾝ="},
      {kNow, 5, From::LineEnd, 0, 0, "@2"},
      {kKey, 0, From::Margin, 0, 60, "③ "},
      {kNow, 3, From::LineEnd, 0, 0, "0"},
      {kNow, 0, From::LineEnd, 0, 0, "の平方根…"},
      {kKey, 5, From::LineEnd, 0, 0, "0"},
      {kKey, 0, From::LineEnd, 60, 0, "④ "},
      {kNow, 3, From::LineEnd, 0, 0, "-1"},
      {kNow, 0, From::LineEnd, 0, 0, "の平方根…"},
      {kKey, 5, From::LineEnd, 0, 0, "なし"},
  });
}
