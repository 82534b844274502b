// Unit 3, (√a)² and √(a²): the goals, the sub-menu, and item ②, the worked
// answers to problem 3 of page 46.
#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit3.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void ShowSquareOfRootGoals() {
  EraseWholeScreen();
  ShowGoals({{65, "! ﾝを使わずに表せる場合を考えよう。"}});
}

const UnitDefinition UnitSquareOfRoot = {
    .goals = ShowSquareOfRootGoals,
    .itemLine = kSquareOfRootItems,
    .bound = kSquareOfRootBound,
    .screens = {ShowSquareOfRootExample3, ShowSquareOfRootProblem3, ShowSquareOfRootExample4},
};

// Four roots of squares, the last the square of a negative number; each
// answer after a key.
void ShowSquareOfRootProblem3() {
  EraseWholeScreen();
  LessonLayout.LabelColumn = 40;
  LessonLayout.LeftMargin = LessonLayout.LabelColumn + 81;
  LessonLayout.LineY = 30;
  DrawRows({
      {kNow, FromLabel(0, 50), 7, "問3　解答"},
      {kKey, FromLabel(0, 60), 3, "(1)"},
      {kNow, OnLine(10), 0, "!36ﾝ="},
      {kKey, OnLine(), 5, "6"},
      {kNow, FromLabel(0, 60), 3, "(2)"},
      {kNow, OnLine(10), 0, "-!81ﾝ="},
      {kKey, OnLine(), 5, "-9"},
      {kNow, FromLabel(0, 60), 3, "(3)"},
      {kNow, OnLine(10), 0, "!1ﾝ="},
      {kKey, OnLine(), 5, "1"},
      {kNow, FromLabel(0, 60), 3, "(4)"},
      {kNow, OnLine(10), 0, "!(-3)^2ﾝ="},
      {kKey, OnLine(), 0, "!9ﾝ="},
      {kNow, OnLine(), 5, "3"},
  });
}
