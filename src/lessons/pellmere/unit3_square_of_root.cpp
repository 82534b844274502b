// Unit 3, (√a)² and √(a²): the goals, the sub-menu, and item ②, the worked
// answers to problem 3 of page 46.
#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit3.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

using namespace units1to3;

void UnitSquareOfRoot() {
  ShowSquareOfRootGoals();
  SquareOfRootMenu();
}

void ShowSquareOfRootGoals() {
  EraseWholeScreen();
  ShowGoals({{65, "! ﾝを使わずに表せる場合を考えよう。"}});
}

void SquareOfRootMenu() {
  RunSubMenu(kSquareOfRootItems, kSquareOfRootBound,
             {ShowSquareOfRootExample3, ShowSquareOfRootProblem3, ShowSquareOfRootExample4});
}

// Four roots of squares, the last the square of a negative number; each
// answer after a key.
void ShowSquareOfRootProblem3() {
  EraseWholeScreen();
  LessonLayout.LabelColumn = 40;
  LessonLayout.LeftMargin = LessonLayout.LabelColumn + 81;
  LessonLayout.LineY = 30;
  RunScript({
      {kNow, 7, From::Label, 0, 50, "問3　解答"},
      {kKey, 3, From::Label, 0, 60, "(1)"},
      {kNow, 0, From::LineEnd, 10, 0, "!36ﾝ="},
      {kKey, 5, From::LineEnd, 0, 0, "6"},
      {kNow, 3, From::Label, 0, 60, "(2)"},
      {kNow, 0, From::LineEnd, 10, 0, "-!81ﾝ="},
      {kKey, 5, From::LineEnd, 0, 0, "-9"},
      {kNow, 3, From::Label, 0, 60, "(3)"},
      {kNow, 0, From::LineEnd, 10, 0, "!1ﾝ="},
      {kKey, 5, From::LineEnd, 0, 0, "1"},
      {kNow, 3, From::Label, 0, 60, "(4)"},
      {kNow, 0, From::LineEnd, 10, 0, "!(-3)^2ﾝ="},
      {kKey, 0, From::LineEnd, 0, 0, "!9ﾝ="},
      {kNow, 5, From::LineEnd, 0, 0, "3"},
  });
}
