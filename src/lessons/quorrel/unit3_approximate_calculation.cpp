// Unit 3, 近似値: the entry, the goals and the sub-menu. Item 1 runs the
// approximation drills of textbook page 54 one after another; items 2 to 4
// are the worked answers to 問5, the problem with √2 and √20, and the
// answers to 問6.
#include "lessons/quorrel/quorrel.h"
#include "lessons/quorrel/unit3.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

// The aim's radical holds one full-width blank: an empty root sign.
void ShowApproximateCalculationGoals() { ShowGoals({{65, " !　ﾝのついた数の近似値を求めよう。"}}); }

// Items 1 to 4 run their screens; item 5 leaves for the main menu.
const UnitDefinition UnitApproximateCalculation = {
    .goals = ShowApproximateCalculationGoals,
    .itemLine = kApproximateCalculationItemLine,
    .bound = 5,
    .screens = {ApproximationDrills, ShowProblem5Answers, ShowTwoValuesProblem, ShowProblem6Answers},
};

// The one-root drills on whole numbers and decimals, then the two-root drills.
void ApproximationDrills() {
  EraseWholeScreen();
  OneRootIntegerDrill();
  OneRootDecimalDrill();
  TwoRootFormDrill();
  TwoRootValueDrill();
}
