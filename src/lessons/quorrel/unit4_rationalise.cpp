// Unit 4, 分母の有理化 (textbook page 55): the goals screen and the sub-menu.
// Items 1 and 2 share the label "①②課1"; item 3 is 課2, whose screen is
// titled Q2; item 4 shows the answers to 問7.
#include "lessons/quorrel/quorrel.h"
#include "lessons/quorrel/unit4.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

// The opening bracket is half-width, the closing one full-width.
void ShowRationaliseGoals() { ShowGoals({{65, "分母の有理化(整数にする）ができるようになろう。"}}); }

const UnitDefinition UnitRationalise = {
    .goals = ShowRationaliseGoals,
    .itemLine = kRationaliseItemLine,
    .bound = kRationaliseBound,
    .screens = {WholeOverRootDrill, RootsOverRootsDrills, Q2Drills, ShowProblem7Answers},
};
